/*
 * Shows the results of an absence as rows of text, then plays a timed show around the income and
 * finally sends the cash flying. Everything is drawn from the profile copied in init. The income
 * label starts at the base income and the bonus label at the rest; if the manager is owned,
 * countUp moves the rest across step by step. The timers set in init put entrance, counting and
 * payout in order, and closing the panel early brings the payout forward.
 */
#include "panels/shop/UIOfflineReport.h"

#include <utility>

#include "BVResUtil.h"
#include "core/CustomActions.h"
#include "core/IapTables.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/events/Input.h"
#include "engine/render/Animation.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "panels/shop/FlyingCash.h"
#include "panels/shop/UINewIAPPanel.h"
#include "panels/shop/UIProfileLi.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr const char* kManager = "lobbymanager";

constexpr Vec2 kIncomeCorner{340, -470};
constexpr float kIncomeScale = 0.8f;
constexpr float kEntranceSeconds = 1.8f;
constexpr float kCountUpSeconds = 3;
constexpr int kCountUpSteps = 60;

bool ownsManager() {
    return BVGameModel::getInstance()->doesOwnNpc(kManager);
}

// The product is picked while the shop is still off the stack, so it opens on the manager's offer.
void offerManager() {
    auto* shop = make_auto<UINewIAPPanel>();
    shop->showIapItemById(std::string(iap::kNpc4));
    UIMain::getInstance()->showPanelOnStack(shop);
}

Label* addNumber(Node* parent, Vec2 position, Vec2 anchor, float scale) {
    Label* label = Label::withBitmapFont("number_common_big.fnt");
    label->setAnchor(anchor);
    label->setPosition(position);
    label->setScale(scale);
    // Starts invisible; showIncomes fades the number in later.
    label->setOpacity(0);
    parent->addChild(label);
    return label;
}

}  // namespace

bool UIOfflineReport::init() {
    if (!UIPanelBase::init(735, 565)) return false;
    profile_ = BVGameModel::getInstance()->offline;
    // The model hears the full amount before the show begins, and releaseIncome later uses the
    // same figure from the same copy.
    BVGameModel::getInstance()->promiseCash(profile_.offlineIncome);
    setTitle("profile_UI");
    addRows();
    showNpcRelated();
    showIncomes();

    if (ownsManager()) scheduleOnce("npcIncreasingDelay", kEntranceSeconds, [this] { showNpcIncreasing(); });
    // Without the manager the payout comes after 1.8 s; with him it waits 3 s more, for the
    // counting to end.
    scheduleOnce("incomeReleaseDelay", kEntranceSeconds + (ownsManager() ? kCountUpSeconds : 0),
                 [this] { releaseIncome(); });
    return true;
}

void UIOfflineReport::addRows() {
    float y = -110;
    const auto addRow = [&](const std::string& icon, float iconScale, const std::string& text) {
        auto* row = make_auto<UIProfileLi>();
        row->setContent(icon, text, iconScale);
        ui::hang(this, row, {0, y});
        y -= 60;
    };
    const std::string& firstMachine = BVGameModel::getInstance()->tables.machineKindList.front()->resId;

    // The total includes the hospital's part, so the restaurant's is what remains: 1000 in all
    // with 300 from the hospital shows 700 and 300.
    addRow("icon_cash", 0.5f,
           tr("profile_offline_earns_restaurant", profile_.offlineIncome - profile_.offlineHospitalIncome) + "   " +
               tr("profile_offline_earns_hostipal", profile_.offlineHospitalIncome));
    addRow("icon_population", 0.8f, tr("病人被治好词条", profile_.offlineCured));
    addRow(BVResUtil::getFoodMachineInitFrame(firstMachine), 0.3f,
           tr("profile_num_offline_finished_machines%d", profile_.offlineMachinesDone));
    addRow("icon_population", 0.8f, tr("离线招募顾客提示", profile_.offlineRecruits));
    addRow("waterSauce_00", 1.2f,
           tr("profile_sauce_consumption", profile_.offlineSaucesUsed) + " " +
               tr("profile_sauce_production", profile_.offlineSaucesMade));
}

void UIOfflineReport::showNpcRelated() {
    manager_ = addSprite({.frame = BVResUtil::getBuffNpcFrame_x2(kManager),
                          .at = {-350, -378},
                          .anchor = anchor::kTopLeft,
                          .scale = 0.9f});
    manager_->setOpacity(0);
    if (ownsManager()) {
        manager_->run(act::forever(act::animate(BVResUtil::getBuffNpcAnim_x2(kManager))));
    } else {
        manager_->setColor({160, 160, 160});
        manager_->setShader(Shader::load("gl/gray.fsh", "gray.fsh"));
    }
    // Ownership is asked at each touch, so the offer stops once the model reports the manager as
    // owned. The touch is converted to panel coordinates because boundingBox is measured in those
    // of the parent.
    const auto isOnOffer = [this](Touch& touch) {
        return !ownsManager() && manager_->boundingBox().contains(toLocal(touch.position));
    };
    listenToTouch(manager_, {.began = isOnOffer, .ended = [](Touch&) { offerManager(); }});

    income_ = addNumber(this, kIncomeCorner, anchor::kBottomRight, 3);
    bonus_ = addNumber(this, {335, -480}, anchor::kTopRight, 0.4f);
    showSplit(profile_.offlineBaseIncome);
}

// The two numbers add up to offlineIncome at each step, whatever has been counted so far.
void UIOfflineReport::showSplit(int counted) {
    income_->setText(std::to_string(counted));
    bonus_->setText(format("+%d", profile_.offlineIncome - counted));
}

void UIOfflineReport::showIncomes() {
    // The income shrinks from scale 3 to 0.8 as it fades in. The bonus and the manager follow at
    // 0.8 s and are fully visible at 1.6 s, before the entrance time of 1.8 s is over.
    income_->run(act::parallel({act::fadeIn(0.4f), make_auto<ScaleToWithAcce>(kIncomeScale, 0.4f)}));
    scheduleOnce("npcIncomeDelay", 0.8f, [this] {
        bonus_->run(act::fadeIn(0.8f));
        manager_->run(act::fadeIn(0.8f));
    });
}

void UIOfflineReport::showNpcIncreasing() {
    // The repeat count leaves out the first run, hence the minus one. The 60 steps take about 0.5
    // + 60 * 0.04 = 2.9 s, just within kCountUpSeconds; change these values together.
    scheduler().schedule(this, "npcAnimation", {.interval = 0.04f, .repeat = kCountUpSteps - 1, .delay = 0.5f},
                         [this] { countUp(); });
}

void UIOfflineReport::countUp() {
    const std::int64_t share = profile_.offlineIncome - profile_.offlineBaseIncome;
    // Multiplying before dividing, in 64 bits, makes the last step land exactly on the total. With
    // a base of 1000 and an income of 1600, step 1 gives 1000 + 600 * 1 / 60 = 1010 and step 60
    // gives 1600.
    const int counted = profile_.offlineBaseIncome + static_cast<int>(share * ++steps_ / kCountUpSteps);
    showSplit(counted);
    // With a bonus above zero this is first true at step 60, and it puts the hopping number back
    // in its corner. With no bonus it holds from step 1, so the number stays still and silent.
    if (counted == profile_.offlineIncome) return income_->setPosition(kIncomeCorner);

    const bool high = steps_ % 2 == 1;
    income_->setY(kIncomeCorner.y + (high ? 10 : 3));
    if (high) BVResUtil::playSfx("coin.mp3");
}

void UIOfflineReport::releaseIncome() {
    // Both the timer and the closing of the panel end up here; the exchange lets the first caller
    // through and stops later ones. An income below 1 launches nothing.
    if (std::exchange(released_, true) || profile_.offlineIncome < 1) return;
    flyCash("OFFLINE_INCOME_REWARD_DELAY", toWorld(kIncomeCorner + Vec2{-100, 20}), profile_.offlineIncome, true);
    BVResUtil::playSfx("cooked.mp3");
}
