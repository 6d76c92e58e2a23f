/*
 * Builds a card for one variant of a decoration, with its picture above and buttons below that
 * depend on whether it is for sale, owned or in use. A variant for sale has a cash button, whose
 * price follows the number of customers, and a second button for the other currency; both buy and
 * then use it. An owned one can be used here or, unless it is a floor, everywhere after a
 * confirmation. show stores the ids first, since the picture, the prices and the clicks all depend
 * on them.
 */
#include "panels/restaurant/UIDecorationLi.h"

#include <algorithm>

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "core/events/RestaurantEvents.h"
#include "model/BVGameModel.h"
#include "ui/Layout.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr Vec2 kLowerButton{113, -352};
constexpr Size kButtonSize{212, 80};
// The largest scale allowed; small pictures are enlarged to this and no further.
constexpr float kPictureScale = 2;
constexpr float kPictureMargin = 12;

}  // namespace

void UIDecorationLi::show(const BVDecorationVO* decoration, int mutantId, eDecoLiType type) {
    resId_ = decoration->resId;
    mutantId_ = mutantId;
    const bool isFloor = resId_ == BVDecorationVO::kFloorResId;

    ui::addFrame(this, {.box = {0, 0, kWidth, 400}});
    // The frame takes the room the buttons leave. It ends 3 below its height, so 200 reaches -203,
    // just above the cash button, whose top is at -247 + 40 = -207. A floor has a single low
    // button and gets 300.
    addPicture(type == DECO_NOT_OWNED ? 200 : isFloor ? 300 : 220);
    if (type == DECO_NOT_OWNED) return addBuyButtons();
    addUseButtons(type == DECO_IN_PLACE, isFloor);
}

// What is centred is the visible part of the picture, made smaller where it would not fit.
void UIDecorationLi::addPicture(float frameHeight) {
    const Size frame{215, frameHeight};
    const Vec2 centre{112, -3 - frame.height / 2};
    ui::addFrame(this, {.frame = "mainframe_2", .box = {centre, frame}, .anchor = anchor::kCentre});

    // The variant's number is padded to two digits: variant 3 of a resource gives a name ending in
    // _m03_f00.
    Sprite* picture = ui::addSprite(this, {.frame = format("%s_m%02d_f00", resId_, mutantId_)});
    const Rect visible = BVResUtil::calcFrameBoundingBox(picture);
    // The smallest of three limits wins. In a frame of 215 by 200, a visible part of 100 by 50
    // allows 191 / 100 = 1.91 across and 176 / 50 = 3.52 down, so the scale is 1.91 and not 2.
    picture->setScale(std::min({kPictureScale, (frame.width - 2 * kPictureMargin) / visible.width,
                                (frame.height - 2 * kPictureMargin) / visible.height}));
    // The visible part's centre is measured in the unscaled picture, so it is scaled before it is
    // taken off. With a centre of (10, -5) and a scale of 2, the picture moves by (-20, 10).
    picture->setPosition(centre - visible.centre() * picture->scale());
}

void UIDecorationLi::addUseButtons(bool inPlace, bool isFloor) {
    ui::addButton(
        this, {.type = BTN_BLUE, .centre = kLowerButton, .size = kButtonSize, .caption = inPlace ? "正使用" : "使用"},
        [this] { onBtnClick(false); })
        ->setEnabled(!inPlace);
    // A floor offers no use everywhere, and its taller picture covers the place of that button.
    if (isFloor) return;
    ui::addButton(this, {.type = BTN_BLUE, .centre = {113, -270}, .size = kButtonSize, .caption = "全部使用"},
                  [this] { onApplyAllBtnClick(); });
}

void UIDecorationLi::addBuyButtons() {
    cashButton_ = ui::addButton(
        this, {.type = BTN_YELLOW_CASH, .centre = {113, -247}, .size = kButtonSize, .caption = "购买按钮"},
        [this] { onBtnClick(false); });
    renqiButton_ = ui::addButton(
        this, {.type = BTN_YELLOW_OIL, .centre = kLowerButton, .size = kButtonSize, .caption = "购买按钮"},
        [this] { onBtnClick(true); });
    // Set once, unlike the cash price, which onCustomerNumChanged sets again on each event.
    renqiButton_->setVal(BVGameModel::getInstance()->getDecorationPriceOil(resId_, mutantId_));
    ui::addLabel(this, {.key = "或", .size = 20, .box = {34, -285, 160, 28}})->setOutline({40, 40, 40}, 2);

    // One kind of VIP lowers the cash price.
    listeners_.on(N_MODEL_CUSTOMER_NUM_CHANGED, [this] { onCustomerNumChanged(); });
    // Gives the first price without waiting for an event; the cash button must exist by now.
    onCustomerNumChanged();
}

void UIDecorationLi::onCustomerNumChanged() {
    cashButton_->setVal(BVGameModel::getInstance()->getDecorationPriceCash(resId_, mutantId_));
}

// Buys the variant first, unless it is owned.
void UIDecorationLi::onBtnClick(bool withRenqi) {
    BVGameModel* model = BVGameModel::getInstance();
    if (!model->isDecoBought(resId_, mutantId_)) {
        // A purchase that fails ends here, so the variant is not put to use.
        if (!model->decoBuy(resId_, mutantId_, withRenqi)) return;
        // Only the second buy button passes true, so renqiButton_ is set whenever this runs.
        if (withRenqi) BVResUtil::attachRmbSpentParticle(renqiButton_);
    }
    onUse(mutantId_);
}

void UIDecorationLi::onApplyAllBtnClick() {
    // The question may outlast the card, so the answer is tied to the card's life and does not
    // reach one that is gone.
    UIMain::getInstance()->showConfirm(tr("全部使用二次确认"), whileAlive(this, [this](bool confirmed) {
                                           if (!confirmed) return;
                                           emit(N_CLICK_APPLY_TO_ALL_DEC, this);
                                           emit(N_CLICK_APPLY_TO_ALL_DEC_PANEL, this);
                                       }));
}
