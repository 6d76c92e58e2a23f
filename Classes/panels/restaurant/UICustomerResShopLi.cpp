/*
 * Builds a card in one of three forms on top of the frame and two disabled buttons that init puts
 * there. setVO fills it with a candidate, hangs a washing machine in front if the candidate's
 * index falls within the bought slots, and keeps the countdown current through a listener.
 * setEmpty adds only the blank figures and a waiting picture. setLocked shows the machine in grey
 * under a lock, with the price of the next slot, and turns a tap into a purchase. The event
 * handlers read fields that these forms fill, so init comes first and one form follows.
 */
#include "panels/restaurant/UICustomerResShopLi.h"

#include <algorithm>

#include "BVResUtil.h"
#include "core/DurationText.h"
#include "core/Palette.h"
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "core/events/HudEvents.h"
#include "engine/actions/Actions.h"
#include "engine/events/Input.h"
#include "engine/render/Animation.h"
#include "engine/render/ClipNode.h"
#include "engine/widgets/Button.h"
#include "features/BVIAPModel.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/CustomerViews.h"
#include "panels/restaurant/FoodPictures.h"
#include "panels/shop/StartPurchase.h"
#include "world/SpriteShaders.h"

using namespace stage;

namespace {

constexpr Size kCard{320, 446};
// One place for each food, in an arc around the body. addFoods walks this array with a bare
// pointer, so a candidate may want five foods at most.
constexpr Vec2 kFoodPlaces[] = {{49, -164}, {64, -77}, {162, -43}, {263, -76}, {273, -164}};
// Wider than the card's 320, so that the machine frames it: drawn from x = -12, it reaches 338 and
// stands out on both sides.
constexpr float kWashingMachineWidth = 350;
// A finger that moves further is scrolling the shelf.
constexpr float kLongestTap = 3;

constexpr Color kTagInk{27, 22, 84};
constexpr Color kTagShadow{189, 251, 177};
constexpr Color kEmptyInk{70, 37, 103};
constexpr Color kOfferInk{248, 255, 175};

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

Shader* getGrayShaderProgram() {
    return Shader::load("gl/gray.fsh", "gray.fsh");
}

}  // namespace

bool UICustomerResShopLi::init() {
    ui::addFrame(this, {.box = {{}, kCard}});
    detailsButton_ =
        ui::addButton(this, {.type = BTN_GREEN, .centre = {162, -312}, .size = {313, 85}, .caption = "等级详情"},
                      [this] { onClickSpec(); });
    dismissButton_ =
        ui::addButton(this, {.type = BTN_YELLOW_CASH, .centre = {162, -400}, .size = {313, 85}, .caption = "植入按钮"},
                      [this] { onClickExpel(); });
    // Both handlers pass candidate_ on, which is null until setVO. The other two forms leave the
    // buttons disabled.
    detailsButton_->setEnabled(false);
    dismissButton_->setEnabled(false);
    ui::addSprite(this, {.frame = "needs", .at = {162, -106}});
    return true;
}

void UICustomerResShopLi::addFigures() {
    ui::addLabel(this, {.key = "消费额", .box = {10, -230, 188, 30}, .align = HAlign::left});
    ui::addSprite(this, {.frame = "icon_cash", .at = {215, -246}, .scale = 0.6f});
    earnings_ = ui::addLabel(this, {.type = BVLabel::NUMBER_FONT, .box = {240, -236, 73, 30}, .align = HAlign::left});
    time_ = ui::addLabel(
        this,
        {.text = "99:99", .size = 28, .box = {10, 0, 136, 50}, .align = HAlign::left, .color = palette::kWarning});
}

// The entry is kept as a pointer and read again on later clicks, so it must outlive the card. The
// index is the place in the recruit list, not the position on the shelf, where a locked slot may
// come first.
void UICustomerResShopLi::setVO(BVCustomerResVO* entry, int index) {
    // Set before anything else, because addFoods, addWashingTag and refreshLeftTime read these two
    // fields.
    candidate_ = entry;
    index_ = index;
    showWalkingBody(ui::addSprite(this, {.at = {160, -164}, .scale = 2}), *entry->detailed, entry->vipType);
    addFigures();
    addFoods();
    earnings_->setText(stage::format("+%d", entry->tip + entry->detailed->orderEarn));
    detailsButton_->setEnabled(true);
    dismissButton_->setEnabled(true);
    dismissButton_->setVal(entry->buyPrice);
    if (entry->vipType != vip::kNone) addVipButton();
    // The first recruits take the slots: with two slots, indexes 0 and 1 are being washed and
    // index 2 only waits.
    if (index < model().getBrainwashingSlotCount()) {
        addWashingDrum(addWashingMachine(nullptr));
        addWashingTag();
    }
    listeners_.on(N_PANEL_UPDATE_REFRESH_TIME, [this] { refreshLeftTime(); });
    // Called once by hand, or the label would show its 99:99 until the next update event. It needs
    // time_, which addFigures has made.
    refreshLeftTime();
}

void UICustomerResShopLi::addFoods() {
    const Vec2* place = kFoodPlaces;
    for (const int foodId : candidate_->detailed->reqs) {
        addFoodIcon(this, foodId, {.at = *place, .scale = 1.2f});
        markIfUnavailable(this, foodId, *place++, 2.5f);
    }
}

void UICustomerResShopLi::addVipButton() {
    Button* button = Button::fromFrames("vip_00", "vip_pressed");
    button->setPosition({288, -28});
    button->setOnClick([this] { onClickVipSpec(); });
    addChild(button);
}

// Stacks the machine's frame and one layer for each washing level at the same corner, and returns
// the frame. A shader is laid on every layer and also keeps the layers still; with null they run
// their animations forever.
Sprite* UICustomerResShopLi::addWashingMachine(Shader* idleLook) {
    const auto addLayer = [&](const std::string& frame) {
        Sprite* layer = ui::addSprite(this, {.frame = frame, .at = {-12, 12}, .anchor = anchor::kTopLeft});
        // Nearest filtering keeps the pixels sharp when the picture is enlarged. A frame that was
        // not found may have no texture.
        if (layer->texture()) layer->texture()->setFilter(Texture::Filter::nearest);
        layer->setShader(idleLook);
        return layer;
    };
    Sprite* machine = addLayer("washing_frame");
    // Scales by width alone: a frame 175 wide gets 350 / 175 = 2. The test avoids a division by
    // zero when the picture has no size. The level layers copy this scale rather than work out
    // their own, so that they stay in line with the frame.
    if (machine->size().width > 0) machine->setScale(kWashingMachineWidth / machine->size().width);
    // The number of levels is not stored anywhere here; the first level without a frame ends the
    // loop, so levels must follow one another without a gap from 0.
    for (int level = 0; BVResUtil::getWashingAnimFirst(level) != BVResUtil::kNoFrame; ++level) {
        Sprite* layer = addLayer(BVResUtil::getWashingAnimFirst(level));
        layer->setScale(machine->scale());
        if (!idleLook) layer->run(act::forever(act::animate(BVResUtil::getWashingAnim(level))));
    }
    return machine;
}

// Shows a turning background only through the window's shape. The clip is a child of the machine
// and so takes on its scale, which is why the window uses the machine's unscaled size.
void UICustomerResShopLi::addWashingDrum(Sprite* machine) {
    NineSlice* window = NineSlice::fromFrame("washing_frame_mash");
    window->setSize(machine->size());
    window->setAnchor(anchor::kBottomLeft);
    auto* clip = make<ClipNode>(window, 0.f);
    machine->addChild(clip);
    ui::addSprite(clip, {.frame = "washing_frame_bg", .at = machine->size().centre()})
        ->run(act::forever(act::rotateBy(5, 360)));
}

void UICustomerResShopLi::addWashingTag() {
    // A VIP's mark has the corner, so its tag stands beside that.
    const float right = candidate_->vipType == vip::kNone ? 319 : 260;
    // Made with no size, since the width depends on the translated caption. It is anchored at the
    // top right, so it then grows to the left and keeps clear of the corner.
    Node* tag = ui::addFrame(this, {.frame = "green_frame", .box = {right, -5, 0, 0}, .anchor = anchor::kTopRight});
    Label* caption = ui::addLabel(
        tag, {.key = "brain_washing", .size = 21, .anchor = anchor::kCentre, .color = kTagInk, .bold = true});
    caption->setShadow(kTagShadow, {1.5, 0});
    // The caption has to exist before it can be measured. One 100 wide gives a tag of 110, and
    // centring leaves 5 on either side.
    tag->setSize({caption->size().width + 10, 30});
    caption->setPosition(tag->size().centre());
}

// A washed recruit counts down to the end of its washing, the others to their refresh. The slot
// count is read anew each time, so the choice follows the model even after the card was built.
void UICustomerResShopLi::refreshLeftTime() {
    const int seconds = index_ < model().getBrainwashingSlotCount()
                            ? model().getBrainwashingLeftTimeByIndex(index_)
                            : model().getCustomerResShopRefreshCDByIndex(index_);
    time_->setText(minutesText(seconds));
}

void UICustomerResShopLi::onClickSpec() {
    emit(N_UI_CUSTOMER_SPEC, candidate_);
}

void UICustomerResShopLi::onClickExpel() {
    model().customerExpel(candidate_);
}

void UICustomerResShopLi::onClickVipSpec() {
    emit(N_ALERT_BOX, model().getVipCustomerDesc(candidate_->vipType));
}

void UICustomerResShopLi::setEmpty() {
    addFigures();
    ui::addSprite(this, {.frame = "waiting", .anchor = anchor::kTopLeft});
    ui::addLabel(this, {.key = "booth_empty_li", .box = {50, -200, 214, 40}, .color = kEmptyInk});
}

void UICustomerResShopLi::setLocked() {
    addWashingMachine(getGrayShaderProgram());
    ui::addFrame(this, {.frame = "indicatorBG", .box = {{}, kCard}})->setOpacity(100);
    lock_ = ui::addSprite(this, {.frame = "solt_lock", .at = {160, -100}, .scale = 3});

    const auto addOffer = [this](const std::string& text, float y) {
        ui::addLabel(
            this, {.text = text, .size = 28, .box = {160, y, 300, 60}, .anchor = anchor::kCentre, .color = kOfferInk})
            ->setShadow(color::kBlack, {4, -4});
    };
    addOffer(tr("解锁新的洗脑位置提示"), -210);
    BVIAPModel* store = BVIAPModel::getInstance();
    // Slots are sold in order, and the number already owned is the index of the next: with one
    // bought, product 1 is offered.
    const auto* product = store->getIAPBWSlotByIndex(model().getBrainwashingSlotCount());
    // Without a product the card keeps its lock and hint but gets no price and no touch listener,
    // so it cannot be tapped.
    if (!product) return;
    productId_ = product->iapId;
    // The store's text is made for a button of two lines, and here there is room for one.
    std::string price = store->getProductInfo(productId_);
    std::ranges::replace(price, '\n', ' ');
    addOffer(price, -170);
    listenToTouch(this, {.began = [this](Touch& touch) { return onPurchaseBtnTouchBegin(touch); },
                         .ended = [this](Touch& touch) { onPurchaseBtnTouchEnded(touch); },
                         .cancelled = [this](Touch&) { lock_->setFrame("solt_lock"); }});
}

// Takes the touch only if it lies on a part of the card that the scroll view shows. The card hangs
// from its top-left corner, so its local y runs from -446 to 0 and the rectangle starts at
// -kCard.height.
bool UICustomerResShopLi::onPurchaseBtnTouchBegin(const Touch& touch) {
    const Rect card{0, -kCard.height, kCard.width, kCard.height};
    if (isClippedAt(touch.position) || !card.contains(toLocal(touch.position))) return false;
    lock_->setFrame("solt_lock_pressed");
    return true;
}

void UICustomerResShopLi::onPurchaseBtnTouchEnded(const Touch& touch) {
    lock_->setFrame("solt_lock");
    // Measured in a straight line from where the touch began: a shift of (2, 2) is about 2.8 and
    // buys, one of (3, 4) is 5 and counts as a scroll.
    if ((touch.position - touch.start).length() <= kLongestTap) onClickBuyBtn();
}

void UICustomerResShopLi::onClickBuyBtn() {
    startPurchase(productId_);
}
