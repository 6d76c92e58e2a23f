/*
 * Turns sheets into frames and remembers them twice, by frame name and by sheet. A sheet is read
 * completely before the cache changes, so one that fails leaves no trace. Frames hold their
 * textures by reference, so forgetting a sheet does not take the picture from a sprite that shows
 * it.
 */
#include "engine/render/SpriteFrame.h"

#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/PropertyList.h"

namespace stage {
namespace {

using Frames = std::vector<Ref<SpriteFrame>>;

// A name in `frames` leads to the frame loaded last, while `sheets` also keeps those it displaced.
// Unloading relies on this to bring them back.
struct Cache {
    std::unordered_map<std::string, Ref<SpriteFrame>> frames;
    std::unordered_map<std::string, Frames> sheets;
};

Cache& cache() {
    static auto* instance = new Cache;
    return *instance;
}

}  // namespace

// Stands outside the unnamed namespace because SpriteFrame declares it a friend, which lets it
// fill in private fields.
class SheetReader {
public:
    // Keeps a reference to the file name, so the reader must not outlive that string.
    explicit SheetReader(const std::string& file) : file_(file), sheet_(loadPropertyList(file)) {}

    std::optional<Frames> read() const {
        if (sheet_.isNull()) return std::nullopt;
        // The scale must be positive because every measure is divided by it.
        if (sheet_["frames"].type() != Value::Type::map || scale() <= 0) {
            reportBadAsset("file", file_, "is not a sprite sheet");
            return std::nullopt;
        }
        Frames frames;
        for (const auto& [name, entry] : sheet_["frames"].asMap()) {
            Texture* texture = pageOf(entry);
            // One page that cannot be loaded rejects the whole sheet.
            if (!texture) return std::nullopt;
            frames.emplace_back(frame(name, entry, texture));
        }
        return frames;
    }

private:
    float scale() const { return sheet_["scale"].isNull() ? 1 : sheet_["scale"].asFloat(); }

    Texture* pageOf(const Value& entry) const {
        // A frame's own page wins over the sheet's. Its name is taken relative to the sheet:
        // "page.png" named in "ui/menu.plist" is "ui/page.png".
        const std::string page = (entry["texture"].isNull() ? sheet_ : entry)["texture"].asString();
        return Texture::load(std::filesystem::path(file_).replace_filename(page), scale(),
                             sheet_["neverReduced"].asBool() ? Texture::Mipmaps::no : Texture::Mipmaps::yes);
    }

    SpriteFrame* frame(const std::string& name, const Value& entry, Texture* texture) const {
        const auto points = [&, scale = scale()](const char* key) { return entry[key].asFloat() / scale; };
        const Size trimmed{points("w"), points("h")};
        SpriteFrame* frame = SpriteFrame::fromTexture(texture, {Vec2{points("x"), points("y")}, trimmed});
        frame->name_ = name;
        frame->size_ = {points("sourceW"), points("sourceH")};
        // Turns a distance from the top into one from the bottom, so size_ must be set first. At
        // scale 2, sourceH 100, top 10 and h 40 give 50 - 5 - 20 = 25 points.
        frame->visibleRect_ = {Vec2{points("left"), frame->size_.height - points("top") - trimmed.height}, trimmed};
        return frame;
    }

    const std::string& file_;
    const Value sheet_;
};

bool SpriteFrame::loadSheet(const std::string& file) {
    if (cache().sheets.contains(file)) return true;
    std::optional<Frames> frames = SheetReader(file).read();
    if (!frames) return false;
    for (SpriteFrame* frame : *frames) cache().frames[frame->name_] = frame;
    // Moving empties the list, so the names are entered before this.
    cache().sheets[file] = std::move(*frames);
    return true;
}

void SpriteFrame::unloadSheet(const std::string& file) {
    // Taking the entry out keeps its frames alive through the loop and leaves only the other
    // sheets to search afterwards.
    const auto sheet = cache().sheets.extract(file);
    if (!sheet) return;
    for (SpriteFrame* frame : sheet.mapped()) {
        cache().frames.erase(frame->name_);
        Texture::unload(frame->texture());
    }
    // A name that another sheet holds too stays known.
    for (const auto& [other, frames] : cache().sheets) {
        // try_emplace fills only the names that are now free, so a frame still in the cache is not
        // replaced.
        for (SpriteFrame* frame : frames) cache().frames.try_emplace(frame->name_, frame);
    }
}

void SpriteFrame::evictSheet(const std::string& file) {
    const auto sheet = cache().sheets.find(file);
    if (sheet == cache().sheets.end()) return;
    // Frames often share a page; evicting it again does nothing.
    for (SpriteFrame* frame : sheet->second) frame->texture()->evict();
}

SpriteFrame* SpriteFrame::find(const std::string& name) {
    const auto found = cache().frames.find(name);
    return found == cache().frames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrame::named(const std::string& name) {
    SpriteFrame* frame = find(name);
    if (!frame) reportBadAsset("frame", name);
    return frame;
}

// The frame does not enter the cache of names, so find does not know it by this file.
SpriteFrame* SpriteFrame::fromFile(const std::string& file) {
    Texture* texture = Texture::load(file);
    if (!texture) return nullptr;
    SpriteFrame* frame = fromTexture(texture, {Vec2{}, texture->size()});
    frame->name_ = file;
    return frame;
}

SpriteFrame* SpriteFrame::fromTexture(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    auto* frame = make<SpriteFrame>();
    frame->texture_ = texture;
    frame->textureRect_ = rect;
    frame->size_ = rect.size();
    // Starts out untrimmed; the sheet reader then overwrites the size and this rectangle.
    frame->visibleRect_ = {Vec2{}, rect.size()};
    return frame;
}

}  // namespace stage
