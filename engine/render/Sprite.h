// A node that shows one frame. It takes the frame's size, and stretches the picture when given another size.
#pragma once

#include <string>

#include "engine/render/Shader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace stage {

class Sprite : public Node {
public:
    // None of these returns null: a missing picture is reported and gives a sprite that shows nothing.
    static Sprite* fromFrame(const std::string& name);
    static Sprite* fromFrame(SpriteFrame* frame);
    static Sprite* fromFile(const std::string& file);
    static Sprite* fromTexture(Texture* texture);
    // `rect` is in design points from the texture's top left. Such sprites can abut without a seam.
    static Sprite* fromTexture(Texture* texture, const Rect& rect);

    Sprite();

    // Null shows nothing.
    virtual void setFrame(SpriteFrame* frame);
    void setFrame(const std::string& name);
    SpriteFrame* frame() const { return frame_.get(); }
    // Empty when there is no frame.
    const std::string& frameName() const;

    // Shows the whole texture.
    void setTexture(Texture* texture);
    Texture* texture() const;
    void setTextureRect(const Rect& rect);

    // Flips mirror the picture alone, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // Null is the plain look.
    void setShader(Shader* shader) { shader_ = shader; }
    Shader* shader() const { return shader_.get(); }

    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    // Where a rectangle of the content lies once the flips are applied; its size is then negative.
    Rect flipped(Rect rect) const;

private:
    Ref<SpriteFrame> frame_;
    Ref<Shader> shader_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool isCutOut_ = false;
};

}  // namespace stage
