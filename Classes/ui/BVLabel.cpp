/*
 * Builds the interface's labels and decorates finished ones. The boxed overloads of create all end
 * in the first, which picks the font and sets the box, alignment and shrinking; the short one
 * without a box leaves the label at its text's own size. setOutline and showDeleteLineForNumbers
 * add child nodes from the label's current size and text, so they come after its content is set.
 */
#include "ui/BVLabel.h"

#include <cmath>

#include "engine/render/DrawNode.h"

using namespace stage;

namespace {

constexpr int kDeleteLineTag = 1200;
constexpr float kDeleteLineHeight = 0.6f;
// A short number fills only the start of its box, so its line is measured by the digit.
constexpr std::size_t kShortNumber = 5;
constexpr float kDigitWidth = 18;

}  // namespace

Label* BVLabel::create(LabelType type, HAlign hAlign, float fontSize, float x, float y, float width, float height,
                       const std::string& text) {
    // Every type but SYSTEM_FONT and NUMBER_FONT gets the clock font, and fontSize counts for the
    // system font alone.
    Label* label = type == SYSTEM_FONT
                       ? make<Label>(text, fontSize)
                       : Label::withBitmapFont(type == NUMBER_FONT ? "number_common.fnt" : "number_clock.fnt", text);
    label->setDimensions({width, height});
    label->setAlignment(hAlign, VAlign::centre);
    label->setOverflow(Label::Overflow::shrink);
    label->setAnchor(anchor::kTopLeft);
    label->setPosition({x, y});
    return label;
}

Label* BVLabel::create(LabelType type, HAlign hAlign, float fontSize, float x, float y, float width, float height,
                       Node* parent, const std::string& text) {
    Label* label = create(type, hAlign, fontSize, x, y, width, height, text);
    parent->addChild(label);
    return label;
}

Label* BVLabel::create(LabelType type, float fontSize, float x, float y, float width, float height, Node* parent,
                       const std::string& text) {
    return create(type, HAlign::centre, fontSize, x, y, width, height, parent, text);
}

Label* BVLabel::create(float fontSize, float x, float y, Node* parent, const std::string& text) {
    auto* label = make<Label>(text, fontSize);
    label->setPosition({x, y});
    parent->addChild(label);
    return label;
}

void BVLabel::setOutline(Label* label, Color color, float width) {
    constexpr Vec2 kDirections[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    const Size size = label->size();
    for (const Vec2 direction : kDirections) {
        // With the bottom-left anchor set below, an unshifted copy would cover the label exactly,
        // so the position is the pure shift: at width 2 the first copy lies 2 right and 2 up.
        Label* copy = create(SYSTEM_FONT, label->hAlign(), label->fontSize(), direction.x * width, direction.y * width,
                             size.width, size.height, label, label->text());
        copy->setAnchor(anchor::kBottomLeft);
        copy->setZOrder(-1);
        copy->setVAlign(label->vAlign());
        copy->setBold(label->isBold());
        copy->setTextColor(color);
    }
}

void BVLabel::showDeleteLineForNumbers(Label* label, Color color, float width) {
    // Lets a repeated call replace the line instead of stacking a second one.
    label->removeChildByTag(kDeleteLineTag);
    const std::size_t digits = label->text().size();
    // "1234" gives 4 * 18 = 72, while six characters take the label's full width.
    const float length = std::trunc(digits > kShortNumber ? label->size().width : kDigitWidth * digits);
    const float y = kDeleteLineHeight * label->size().height;
    auto* line = make<DrawNode>(width);
    line->addLine({0, y}, {length, y}, color);
    label->addChild(line, 0, kDeleteLineTag);
}
