// One picture within a texture, possibly trimmed of its transparent margin, and the cache that knows frames by name.
//
// A sheet is a property list { texture: "NAME.png", scale: pixels per design point, frames: { name: frame } }.
// A frame holds whole pixels: x, y, w, h (the trimmed picture, from the texture's top left), left, top (its place in
// the untrimmed picture), sourceW, sourceH (the untrimmed size) and, in a sheet of several pages, its own texture.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Texture.h"

namespace stage {

class SpriteFrame : public Object {
public:
    // Adds the sheet's frames to the cache. False, after one log line, when it is missing or malformed.
    static bool loadSheet(const std::string& file);
    // Forgets the sheet's names; sprites and animations keep the frames they hold.
    static void unloadSheet(const std::string& file);
    // The frames stay, but their pages leave the graphics card until they are next drawn.
    static void evictSheet(const std::string& file);

    // For a frame that may well be absent: null, and nothing is reported.
    static SpriteFrame* find(const std::string& name);
    // For a frame that ought to be there: null is reported as a missing asset.
    static SpriteFrame* named(const std::string& name);
    // A whole picture file, named after it. Null when the file is missing.
    static SpriteFrame* fromFile(const std::string& file);
    // `rect` is in design points from the texture's top left.
    static SpriteFrame* fromTexture(Texture* texture, const Rect& rect);

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_.get(); }
    // The trimmed picture in the texture: design points from the top left.
    const Rect& textureRect() const { return textureRect_; }
    // The untrimmed size.
    Size size() const { return size_; }
    // The trimmed picture within the untrimmed one: design points from the bottom left.
    const Rect& visibleRect() const { return visibleRect_; }

private:
    friend class SheetReader;

    std::string name_;
    Ref<Texture> texture_;
    Rect textureRect_;
    Size size_;
    Rect visibleRect_;
};

}  // namespace stage
