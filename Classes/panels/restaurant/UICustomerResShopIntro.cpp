/*
 * Shows the state of the recruiting booth and sells what speeds it up. init places the widgets
 * first, because the refresh methods write into them, and then starts the booth's animation and a
 * one-second tick. The tick rereads the waiting time from the model and arranges the buttons by
 * whether an advertisement is ready. Clicks lead to a question or an advertisement, and only its
 * outcome changes the model; no state of the booth is kept here apart from the widgets.
 */
#include "panels/restaurant/UICustomerResShopIntro.h"

#include <algorithm>
#include <cmath>

#include "BVResUtil.h"
#include "core/AdManager.h"
#include "core/DurationText.h"
#include "core/Lifetime.h"
#include "core/Palette.h"
#include "core/UTLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "features/BVAdBoostModel.h"
#include "model/BVGameModel.h"
#include "model/rule.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr int kMostBoughtPlaces = 30;
// What is left of a recruit's waiting time after each place bought.
constexpr double kWaitFactorPerPlace = 0.97;
constexpr int kBoothChatRole = 401;
constexpr int kBoothAdIndex = 1;
constexpr float kButtonY = -396;
constexpr float kButtonHeight = 84;

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

// The cap holds for all figures shown here, since price, percentage and number of places are
// worked out from this count.
int boughtPlaces() {
    return std::min(model().customerResShopExtraCapacity, kMostBoughtPlaces);
}

int speedUpPercent(int bought) {
    // One place gives 3, two give 6 (5.91 rounded up) and thirty give 60. The cast to float
    // matters: in double, 1 - 0.97 comes out slightly above 0.03, and rounding up would turn the
    // first 3 into 4.
    return static_cast<int>(std::ceil((1 - static_cast<float>(std::pow(kWaitFactorPerPlace, bought))) * 100));
}

// The shortest wait of all slots counts, as that slot delivers next. With no slots the starting
// value of 999999 is returned.
int secondsToNextRecruit() {
    int seconds = 999999;
    for (int slot = 0; slot < model().getBrainwashingSlotCount(); ++slot) {
        seconds = std::min(seconds, model().getBrainwashingLeftTimeByIndex(slot));
    }
    return seconds;
}

}  // namespace

int UICustomerResShopIntro::placeCount() {
    return model().getCustomerResShopCapacity() + boughtPlaces();
}

bool UICustomerResShopIntro::init() {
    ui::addFrame(this, {.box = {0, 0, 656, 447}});
    ui::addFrame(this, {.frame = "mainframe_2", .box = {12, -12, 222, 268}});
    ui::addFrame(this, {.frame = "mainframe_2", .box = {328, -315, 631, 50}, .anchor = anchor::kCentre});
    ui::addLabel(this, {.text = model().pickChatByRole(kBoothChatRole), .box = {248, -48, 390, 226}});
    booth_ = ui::addSprite(
        this, {.frame = "telephonebooth_idle", .at = {123.5, -269}, .anchor = anchor::kBottom, .scale = 1.2f});
    addButtons();
    addFigures();
    boothSprArise();
    refreshBrainWashingEfficient();
    scheduleEvery("validateRefreshBtn", 1, [this] { validateRefreshBtn(); });
    return true;
}

void UICustomerResShopIntro::addButtons() {
    const auto add = [this](BVButton::eBVBtnType type, const char* caption, std::function<void()> onClick) {
        return ui::addButton(this,
                             {.type = type, .centre = {0, kButtonY}, .size = {307, kButtonHeight}, .caption = caption},
                             std::move(onClick));
    };
    expandButton_ = add(BTN_YELLOW_OIL, "扩建传送亭", [this] { onClickUnlock(); });
    finishButton_ = add(BTN_YELLOW_OIL, "立即完成洗脑", [this] { onClickRefresh(); });
    finishButton_->setVal(BVGameModel::kFinishBrainwashingPrice);
    adButton_ = add(BTN_YELLOW_TV, "立即完成洗脑", [this] { onClickAdRefresh(); });
}

void UICustomerResShopIntro::addFigures() {
    speedUp_ =
        ui::addLabel(this, {.size = 40, .box = {20, -290, 100, 50}, .align = HAlign::left, .color = palette::kWarning});
    ui::addLabel(this, {.key = "洗脑效率增加标识", .size = 30, .box = {120, -290, 170, 50}, .align = HAlign::left});
    ui::addLabel(this, {.key = "刷新客源剩时", .size = 30, .box = {292, -290, 234, 50}, .align = HAlign::right});
    countdown_ = ui::addLabel(this, {.size = 40, .box = {517, -290, 136, 50}, .color = palette::kWarning});
    ui::addLabel(this, {.key = "电话亭槽位数量提示",
                        .box = {600, -5, 350, 60},
                        .align = HAlign::right,
                        .anchor = anchor::kTopRight,
                        .color = palette::kAccent});
    places_ = ui::addLabel(this, {.type = BVLabel::NUMBER_FONT, .box = {605, -8, 350, 60}, .align = HAlign::left});
}

void UICustomerResShopIntro::boothSprArise() {
    // The endless working animation would otherwise run on beside the arrival when the booth is
    // made to rise again.
    booth_->stopAllActions();
    // The loop is started by a callback at the end of the sequence, so it can't begin before the
    // booth has risen.
    booth_->run(act::sequence({act::animate(BVResUtil::getBoothAriseAnim()), act::call([this] { onBoothArised(); })}));
}

void UICustomerResShopIntro::onBoothArised() {
    booth_->run(act::forever(act::animate(BVResUtil::getBoothWorkingAnim())));
}

void UICustomerResShopIntro::refreshBrainWashingEfficient() {
    speedUp_->setText(stage::format("-%d%%", speedUpPercent(boughtPlaces())));
    places_->setText(std::to_string(placeCount()));
}

void UICustomerResShopIntro::validateUnlockBtn() {
    expandButton_->setVal(rule::requireRenQi4CustomerResCapacity(boughtPlaces()));
}

void UICustomerResShopIntro::validateRefreshBtn() {
    const bool adReady = AdManager::IsRewardReady();
    // With an advertisement ready, three buttons 204 wide stand 209 apart, which leaves gaps of 5.
    // Otherwise two of 307 stand at 166 and 493 with a gap of 20. The buttons are made at x 0, so
    // they reach their places only through this.
    const auto place = [adReady](BVButton* button, float xOfThree, float xOfTwo) {
        button->setPreferredSize({adReady ? 204 : 307, kButtonHeight});
        button->setX(adReady ? xOfThree : xOfTwo);
    };
    place(expandButton_, 116, 166);
    place(adButton_, 325, 410);
    place(finishButton_, 534, 493);
    adButton_->setVisible(adReady);

    const bool isWaiting = model().isAbleToFinishBrainWashingImmidiately();
    // Both ways of finishing are closed while the model has nothing to finish, so that neither oil
    // nor an advertisement is spent for nothing.
    finishButton_->setEnabled(isWaiting);
    adButton_->setEnabled(isWaiting);
    const int seconds = secondsToNextRecruit();
    countdown_->setText(minutesText(seconds));
}

void UICustomerResShopIntro::onClickRefresh() {
    UIMain::getInstance()->showConfirm(tr("立即完成洗脑饥饿素", BVGameModel::kFinishBrainwashingPrice),
                                       [](bool confirmed) {
                                           if (confirmed) model().finishBrainWashingImmidiatelyByOil();
                                       });
}

void UICustomerResShopIntro::onClickAdRefresh() {
    BVAdBoostModel::getInstance()->watchBegin(kBoothAdIndex, [] { model().finishBrainWashingImmidiately(); });
}

void UICustomerResShopIntro::onClickUnlock() {
    const int bought = boughtPlaces();
    if (bought == kMostBoughtPlaces) return UIMain::getInstance()->showAlertBox(tr("增加到最高级别"));
    // The price is that of the next place, but the percentage is the total after buying it: with
    // one place bought the question names 6, not the 3 added.
    const std::string question =
        tr("是否使用%d油来解锁客源1", rule::requireRenQi4CustomerResCapacity(bought), speedUpPercent(bought + 1));
    UIMain::getInstance()->showConfirm(question, whileAlive(this, [this](bool confirmed) {
                                           if (confirmed) buyPlace();
                                       }));
}

void UICustomerResShopIntro::buyPlace() {
    const int before = boughtPlaces();
    model().buyCustomerResShopCapacity(1);
    // The count is compared because the purchase reports no result here. If it did not go up, no
    // payment is shown.
    if (boughtPlaces() > before) BVResUtil::attachRmbSpentParticle(expandButton_);
}
