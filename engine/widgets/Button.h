// A widget with a picture for each state and an optional title. It starts at the size of its normal picture and
// stretches the picture to any other size.
#pragma once

#include <string>

#include "engine/render/NineSlice.h"
#include "engine/widgets/Widget.h"

namespace stage {

class Label;

class Button : public Widget {
public:
    // A state without a picture of its own shows the normal one.
    static Button* fromFrames(const std::string& normal, const std::string& pressed = {},
                              const std::string& disabled = {});
    static Button* fromFile(const std::string& file);
    // No picture; as large as the title.
    static Button* withTitle(Label* title);

    Button();

    // Also takes the size of the new normal picture.
    void setFrames(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    // Stretches the pictures as nine-slices; see NineSlice for the cap insets.
    void setNineSlice(const Rect& capInsets = {});
    // The child that shows the current picture, for a shader or a flip.
    Sprite* picture() const { return picture_.get(); }

    // The title is centred on the button, or set against its right edge when it is itself aligned right.
    void setTitle(Label* title);
    Label* title() const { return title_; }

    void setSize(Size size) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    void refreshLook() override;

private:
    void setPictures(SpriteFrame* normal, SpriteFrame* pressed, SpriteFrame* disabled);
    void usePicture(Sprite* picture);
    void placeTitle();

    Ref<SpriteFrame> normal_;
    Ref<SpriteFrame> pressed_;
    Ref<SpriteFrame> disabled_;
    Ref<Sprite> picture_;
    Ref<Label> title_;
};

}  // namespace stage
