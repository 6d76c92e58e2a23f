// A sprite that fills its size by stretching its centre and edges while its corners keep their size.
#pragma once

#include "engine/render/Sprite.h"

namespace stage {

class NineSlice : public Sprite {
public:
    // `capInsets` is the centre rectangle, in design points from the picture's top left; empty is the middle third.
    static NineSlice* fromFrame(const std::string& name, const Rect& capInsets = {});
    static NineSlice* fromFrame(SpriteFrame* frame, const Rect& capInsets = {});
    static NineSlice* fromFile(const std::string& file, const Rect& capInsets = {});

    // Keeps the cap insets and, once it has one, the size.
    void setFrame(SpriteFrame* frame) override;
    using Sprite::setFrame;

    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    const Rect& capInsets() const { return capInsets_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Rect capInsets_;
};

}  // namespace stage
