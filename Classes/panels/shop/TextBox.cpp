/*
 * Builds a text box from a layout and adds it to the parent, returning it so that the caller can
 * read it later.
 */
#include "panels/shop/TextBox.h"

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "engine/render/NineSlice.h"

using namespace stage;

namespace {

NineSlice* greyField() {
    NineSlice* field = NineSlice::fromFile("input.png");
    field->setColor(color::kGrey);
    return field;
}

}  // namespace

UIPlaceHolder* ui::addTextBox(Node* parent, const TextBoxLayout& layout) {
    // Without a frame name the background is input.png tinted grey; a named frame gets no tint
    // here.
    NineSlice* background = layout.frame.empty() ? greyField() : BVResUtil::getS9Sprite(layout.frame);
    auto* box = make_auto<UIPlaceHolder>(layout.size, background);
    box->setPosition(layout.centre);
    box->setMasked(layout.masked);
    box->setText(layout.text);
    box->setPlaceholder(layout.placeholder);
    parent->addChild(box);
    return box;
}
