/*
 * Builds the tooltip of one sauce: init makes the labels, setSauce fills them, fits the height to
 * the description and adds the buffs. The order in showAt matters, because setPosition works from
 * the frame's height and the scale, so both must be settled before it is called.
 */
#include "panels/restaurant/UISauceDescriptionDialog.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/scene/Director.h"
#include "model/BVGameModel.h"
#include "ui/Layout.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr float kWidth = 360;
constexpr float kReach = 350;
constexpr float kShownScale = 1.2f;
constexpr int kAboveEverything = 999999;

// Counts characters rather than bytes by skipping UTF-8 continuation bytes, which have the form
// 10xxxxxx. A Chinese character of three bytes therefore counts as one.
float countCharacters(const std::string& utf8) {
    return static_cast<float>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

UISauceDescriptionDialog* UISauceDescriptionDialog::showAt(const Node* picture, const std::string& sauceId) {
    auto* tooltip = make_auto<UISauceDescriptionDialog>();
    tooltip->setScale(kShownScale);
    tooltip->setSauce(sauceId);
    // A node's position is in its parent's coordinates, so it is the parent that converts it to
    // the world's.
    tooltip->setPosition(picture->parent()->toWorld(picture->position()));
    UIMain::getInstance()->addChild(tooltip, kAboveEverything);
    return tooltip;
}

bool UISauceDescriptionDialog::init() {
    UIDescriptionDialog::init();
    setProfilePictureInnerPosition({10, -10});
    setProfileBGSize({80, 80});
    name_ = ui::addLabel(this, {.size = 24, .box = {130, -10, 220, 30}, .align = HAlign::left, .bold = true});
    level_ = ui::addLabel(this, {.size = 14, .box = {37, -70, 50, 20}, .align = HAlign::right});
    description_ = ui::addLabel(this, {.size = 18,
                                       .box = {10, -100, 340, 500},
                                       .align = HAlign::left,
                                       .vAlign = VAlign::top,
                                       .color = {205, 205, 205}});
    return true;
}

void UISauceDescriptionDialog::setSauce(const std::string& sauceId) {
    // An empty id leaves the labels as they were, but the height is still fitted and the buffs are
    // still looked up.
    if (!sauceId.empty()) {
        name_->setText(tr(sauceId));
        setProfilePicture(sauceId + "_x2");
        // The last digit of a sauce's name counts its level from 0.
        level_->setText(stage::format("Lv%d", sauceId.back() - '0' + 1));
        description_->setText(tr(sauceId + "_desc"));
    }
    fitToDescription();
    for (const SauceFact& buff : BVGameModel::getInstance()->getBuffListBySauceName(sauceId)) addBuff(buff.buffName);
}

void UISauceDescriptionDialog::fitToDescription() {
    constexpr float kOneLineHeight = 135;
    constexpr float kCharactersPerLine = 30;
    constexpr float kLineHeight = 18;
    // The height is an estimate in fractions of a line, not a measurement. A text of 90 characters
    // has 90 / 30 - 1 = 2 further lines and gives 135 + 36 plus the foot; one of 30 or fewer stays
    // at 135 plus the foot.
    const float moreLines = std::max(countCharacters(description_->text()) / kCharactersPerLine - 1, 0.f);
    const float foot = UTLanguage::isZH() ? 40 : 30;
    setSize({kWidth, kOneLineHeight + moreLines * kLineHeight + foot});
}

void UISauceDescriptionDialog::addBuff(const std::string& buffName) {
    ui::addSprite(this, {.frame = buffName, .at = {95, -8}, .anchor = anchor::kTopLeft, .scale = 0.7f});
    ui::addLabel(this, {.key = buffName + "_desc",
                        .size = 18,
                        .box = {100, -40, 220, 60},
                        .align = HAlign::left,
                        .vAlign = VAlign::top,
                        .color = {153, 229, 80}});
}

void UISauceDescriptionDialog::setPosition(Vec2 point) {
    const float height = frame_->size().height;
    const Size screen = visibleSize();
    // Moves up only if both the shift and the scaled height fit. With a height of 200, a scale of
    // 1.2 and a screen 700 high, a point at 100 needs 100 + 200 + 240 = 540 and moves to 300.
    if (point.y + height + height * scale() < screen.height) point.y += height;
    // At a scale of 1.2 the reach is 420, so on a screen 1000 wide a point at 600 would end at
    // 1020 and is moved left to 180.
    if (point.x + kReach * scale() >= screen.width) point.x -= kReach * scale();
    Node::setPosition(point);
}
