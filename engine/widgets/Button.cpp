/*
 * Shows a button through one child sprite whose frame is swapped to suit the enabled and pressed
 * states, with an optional title in front of it. Both refreshLook and setSize stretch the sprite
 * to the button's size, and setSize also places the title again. The sprite itself can be replaced
 * by a nine-slice without losing the frames.
 */
#include "engine/widgets/Button.h"

#include "engine/text/Label.h"

namespace stage {
namespace {

// Behind whatever the game puts on the button.
constexpr int kPictureZ = -2;
// Above the picture, yet still behind children at z-order 0.
constexpr int kTitleZ = -1;

SpriteFrame* optionalFrame(const std::string& name) {
    return name.empty() ? nullptr : SpriteFrame::named(name);
}

}  // namespace

Button* Button::fromFrames(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* button = make<Button>();
    button->setFrames(normal, pressed, disabled);
    return button;
}

Button* Button::fromFile(const std::string& file) {
    auto* button = make<Button>();
    button->setPictures(SpriteFrame::fromFile(file), nullptr, nullptr);
    return button;
}

Button* Button::withTitle(Label* title) {
    auto* button = make<Button>();
    button->setTitle(title);
    button->setSize(title->size());
    return button;
}

Button::Button() {
    setCascadeOpacity(true);
    // Gives the button a sprite from the start, since setSize and refreshLook use picture_ without
    // a null check.
    usePicture(make<Sprite>());
}

void Button::setFrames(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    setPictures(optionalFrame(normal), optionalFrame(pressed), optionalFrame(disabled));
}

void Button::setNineSlice(const Rect& capInsets) {
    // Built from the normal frame, so the frames should be set first. What was set on the former
    // picture(), such as a flip, is not carried over.
    usePicture(NineSlice::fromFrame(normal_.get(), capInsets));
}

void Button::setTitle(Label* title) {
    if (title_) title_->removeFromParent();
    title_ = title;
    addChild(title, kTitleZ);
    placeTitle();
}

void Button::setSize(Size size) {
    Widget::setSize(size);
    picture_->setSize(size);
    placeTitle();
}

void Button::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Copied at every visit, so a colour change shows at the next draw.
    picture_->setColor(color());
    Widget::visit(renderer, parentToWorld);
}

void Button::refreshLook() {
    // Disabled wins over pressed.
    SpriteFrame* special = !isEnabled() ? disabled_.get() : isPressed() ? pressed_.get() : nullptr;
    picture_->setFrame(special ? special : normal_.get());
    // Sized after the frame changes, so that a state picture of other dimensions still fills the
    // button.
    picture_->setSize(size());
}

void Button::setPictures(SpriteFrame* normal, SpriteFrame* pressed, SpriteFrame* disabled) {
    normal_ = normal;
    pressed_ = pressed;
    disabled_ = disabled;
    // Without a normal picture the button keeps the size it has.
    if (normal) setSize(normal->size());
    refreshLook();
}

void Button::usePicture(Sprite* picture) {
    if (picture_) picture_->removeFromParent();
    picture_ = picture;
    picture->setAnchor(anchor::kBottomLeft);
    addChild(picture, kPictureZ);
    // The qualified call runs this class's version even where a subclass overrides it; the
    // constructor comes through here too.
    Button::refreshLook();
}

void Button::placeTitle() {
    if (!title_) return;
    // Serves as both anchor and fraction of the width: on a button 200 wide, a right-aligned title
    // has its right edge at 200, another its centre at 100.
    const float side = title_->hAlign() == HAlign::right ? 1 : 0.5f;
    title_->setAnchor({side, 0.5f});
    title_->setPosition({size().width * side, size().height / 2});
}

}  // namespace stage
