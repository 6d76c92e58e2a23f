/*
 * Shows a medical cart's present level with its treatment bar on the left, and on the right the
 * next level with an upgrade button or the countdown of an upgrade under way. init builds both
 * halves once from the cart's state at that moment. The upgrade and finish buttons only call the
 * model, and the panel closes on the model's events instead of redrawing. While it is open, an
 * arriving customer starts the treatment bar.
 */
#include "panels/restaurant/UIMedicalCartInfoPanel.h"

#include "core/DurationText.h"
#include "core/Lifetime.h"
#include "core/Palette.h"
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/MachineViews.h"
#include "panels/restaurant/TimeBar.h"
#include "panels/restaurant/UIBuildCountdown.h"
#include "ui/BVProgressBar.h"
#include "ui/UICommonProgressBar.h"
#include "ui/UIMain.h"
#include "world/UISyncScene.h"

using namespace stage;

namespace {

constexpr float kLeftCentre = -198.5;
constexpr float kRightCentre = 198.5;
constexpr float kStripWidth = 318;
constexpr float kButtonY = -496;
constexpr Size kButtonSize{326, 81};
constexpr float kPictureY = -130;
constexpr float kPictureScale = 0.9f;
// It treats every sickness.
constexpr int kFirstAidKind = 1;

// Asked for at each use and not stored, so the bar and the treatment time follow the present owner
// state.
bool treatmentsAreHalved() {
    return BVGameModel::getInstance()->doesOwnNpc("lobbymanager");
}

}  // namespace

bool UIMedicalCartInfoPanel::init(BVMedicalCartVO* cart) {
    initForCart(cart, {767, 554}, "医疗车面板标题");
    initFrames();
    initLeft();
    initRight();
    // The right half is chosen from buildState once, so the panel has to close when an upgrade
    // starts or finishes, or it would go on showing the old state.
    closeOn(N_MODEL_UPGRADE_MEDICAL_CART);
    closeOn(N_MODEL_FINISH_UPGRADE_MEDICAL_CART);
    addCustomeListener(N_MEDICAL_CART_RECEIVE_SICK_CUSTOMER, this, &UIMedicalCartInfoPanel::onReceiveCustomer);
    UISyncScene::getInstance()->hideGuideSquare();
    return true;
}

void UIMedicalCartInfoPanel::initFrames() {
    for (const float centre : {kLeftCentre, kRightCentre}) {
        addFrame({.box = {centre, -82, 338, 364}, .anchor = anchor::kTop});
    }
    ui::addNextLevelArrow(this);
}

// Draws what both halves have in common around a given centre, so that the two levels line up row
// by row for comparison.
void UIMedicalCartInfoPanel::addLevel(const BVMedicalCartDetail& detail, float centre) {
    addHeading(nameOf(detail), centre);
    addPicture(detail, {centre, kPictureY}, kPictureScale);
    addFrame({.frame = "mainframe_2", .box = {centre, -370, kStripWidth, 70}, .anchor = anchor::kTop});

    // The captions start 10 inside the strip's left edge: for the left half that is -198.5 - 159 +
    // 10 = -347.5.
    const float left = centre - kStripWidth / 2 + 10;
    for (const auto& [caption, y] : {std::pair{"治疗费用", -375}, {"治疗时长", -405}}) {
        addLabel({.key = caption,
                  .size = 26,
                  .box = {left, y, 130, 30},
                  .align = HAlign::right,
                  .color = palette::kAccent,
                  .bold = true})
            ->setOutline(color::kBlack, kAccentOutline);
    }
    addSprite({.frame = "icon_cash", .at = {centre - 8, -390}, .anchor = anchor::kLeft, .scale = 0.6f});
    addLabel({.text = std::to_string(detail.securePrice),
              .type = BVLabel::NUMBER_FONT,
              .box = {centre + 36, -377, 115, 26},
              .align = HAlign::left});
    addLabel({.text = hoursText(detail.secureTime),
              .size = 26,
              .box = {centre - 6, -405, 130, 30},
              .align = HAlign::left,
              .color = palette::kWarning});
}

// ---- This level ----

void UIMedicalCartInfoPanel::initLeft() {
    addLevel(*cart_->detail, kLeftCentre);
    addTreatmentBar();
    addButton({.type = BTN_GREEN, .centre = {kLeftCentre, kButtonY}, .size = kButtonSize, .caption = "详情按钮"},
              [this] { onMachineInfoClick(); });
}

void UIMedicalCartInfoPanel::addTreatmentBar() {
    const TimeBar timeBar = addTimeBar(this, {-308, -319, 269, 46}, "治疗耗时", true);
    timeBar.bar->setRatio(0);
    treatment_ = timeBar.countdown;
    // The half that the lobby manager saves shows as already done.
    treatment_->onRatio = [bar = timeBar.bar](float ratio) {
        // While treatments are halved, the countdown's 0 to 1 is squeezed into the upper half of
        // the bar: 0 shows as 0.5, 0.5 as 0.75 and 1 as full.
        bar->setRatio(treatmentsAreHalved() ? (1 + ratio) / 2 : ratio);
    };
}

void UIMedicalCartInfoPanel::onReceiveCustomer(const std::vector<std::int64_t>& cartAndTime) {
    // The event is not tied to one cart, so those for others are dropped here. The list holds the
    // cart's id first and the start time second, and at throws if either is missing.
    if (cartAndTime.at(0) != cart_->id) return;
    const std::int64_t start = cartAndTime.at(1);
    // With a start of 1000 and a secureTime of 600 the treatment ends at 1600, or at 1300 when
    // halved. The same test shifts the bar in addTreatmentBar, so the two have to change together.
    treatment_->setProgressData(start, start + cart_->detail->secureTime / (treatmentsAreHalved() ? 2 : 1));
}

void UIMedicalCartInfoPanel::onMachineInfoClick() const {
    const std::string name = nameOf(*cart_->detail);
    // This kind gets a text of its own without a sickness name, and secureType is not read for it.
    if (kindOf(cart_->id) == kFirstAidKind) return UIMain::getInstance()->showAlertBox(tr("急诊室的病症提示", name));
    // Only the first number is used, so a list of 3 and 5 names sickness 3. An empty list would
    // make at throw, so the other kinds need at least one number.
    const int sickness = parseNumberList(cart_->detail->secureType).at(0);
    UIMain::getInstance()->showAlertBox(tr("其余科室病症提示", name, tr(format("sick_name_%d", sickness))));
}

// ---- The next level ----

void UIMedicalCartInfoPanel::initRight() {
    // Null means the top level: the right half then repeats the present picture, without costs or
    // times, under a heading that says so.
    const BVMedicalCartDetail* next = BVGameModel::getInstance()->getUpgradeDetailed(cart_);
    if (next) {
        addLevel(*next, kRightCentre);
    } else {
        addHeading(tr("已经升到顶级"), kRightCentre);
        addPicture(*cart_->detail, {kRightCentre, kPictureY}, kPictureScale);
    }
    // The countdown needs the next level's duration, so it takes both a next level and a running
    // upgrade; otherwise the button is shown.
    if (next && cart_->buildState == CartState::Upgrading) return addUpgradeCountdown(*next);
    addUpgradeButton(next);
}

void UIMedicalCartInfoPanel::addUpgradeButton(const BVMedicalCartDetail* next) {
    // Without a next level there is no price to show, so the button has the plain type, gets no
    // value and is disabled.
    BVButton* upgrade = addButton({.type = next ? BTN_YELLOW_CASH : BTN_YELLOW,
                                   .centre = {kRightCentre, kButtonY},
                                   .size = kButtonSize,
                                   .caption = "升级按钮"},
                                  [this] { onUpgrateClick(); });
    if (next) upgrade->setVal(next->buildPrice);
    upgrade->setEnabled(next != nullptr);
}

void UIMedicalCartInfoPanel::addUpgradeCountdown(const BVMedicalCartDetail& next) {
    // Has the centre and size of the upgrade button, whose place it takes, so the half looks the
    // same in both states.
    constexpr BuildCountdownLayout kLayout{.bar = {90, -319, 269, 46},
                                           .caption = "升级耗时",
                                           .buttonCentre = {kRightCentre, kButtonY},
                                           .buttonSize = kButtonSize,
                                           .paidType = BTN_GREEN_OIL,
                                           .paidCaption = "完成按钮"};
    // No pointer is kept, as no other method here touches the countdown. The start comes from the
    // cart but the duration from the next level, since that is the one being built.
    make_auto<UIBuildCountdown>(
        this, kLayout, [this] { onOilFinishClick(); }, [this] { onFinishClick(); })
        ->start(cart_->buildStartTime, next.buildDuration);
}

void UIMedicalCartInfoPanel::onUpgrateClick() const {
    BVGameModel::getInstance()->upgradeMedicalCart(cart_);
}

void UIMedicalCartInfoPanel::onOilFinishClick() const {
    BVGameModel::getInstance()->finishUpgradeMedicalCartOil(cart_);
}

void UIMedicalCartInfoPanel::onFinishClick() const {
    // Like the other two calls into the model, this neither closes nor redraws the panel; that is
    // left to the events registered in init.
    BVGameModel::getInstance()->finishUpgradeMedicalCart(cart_);
}
