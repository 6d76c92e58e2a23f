/*
 * Shows the progress towards the next level and turns two buttons into an event and another panel.
 * init builds the widgets and showUpgradeSituation fills them, so it needs init to have run. The
 * upgrade is not carried out here: the button emits N_UI_UPGRADE_COMMIT and closes the panel.
 */
#include "panels/restaurant/UIUpgrade.h"

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/RestaurantEvents.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UIDecorationPanel.h"
#include "ui/BVProgressBar.h"
#include "ui/UIMain.h"
#include "world/VWDecoration.h"

using namespace stage;

namespace {

constexpr int kEfficiencyPercentPerLevel = 10;
constexpr Color kTipColor{60, 210, 192};

}  // namespace

bool UIUpgrade::init() {
    UIPanelBase::init(610, 350);
    setTitle("店面升级扩建");
    description_ = addLabel({.size = 28, .box = {-285, -132, 570, 60}});
    bar_ = make_auto<BVProgressBar>(Vec2(-219, -75), Size(505, 56), this);
    progress_ = addLabel({.size = 28, .box = {-219, -73, 450, 56}, .bold = true});
    addLabel({.text = tr("升级效率提示", kEfficiencyPercentPerLevel),
              .size = 22,
              .box = {-285, -185, 570, 60},
              .color = kTipColor});
    upgradeButton_ =
        addButton({.type = BTN_YELLOW_CASH, .centre = {120, -290}, .size = {200, 80}, .caption = "升级按钮"},
                  [this] { onUpgradeBtnClick(); });
    addButton({.centre = {-120, -290}, .size = {200, 80}, .caption = "更换地板按钮"},
              [this] { onChangeFloorBtnClick(); });
    return true;
}

void UIUpgrade::showUpgradeSituation(const BVUpgradeSituationVO* situation) {
    description_->setText(situation->text);
    // Without a level there is no price to read and the button keeps the one it had. Whether it
    // can be tapped depends on canUpgrade alone.
    if (situation->level) upgradeButton_->setVal(situation->level->buildPrice);
    upgradeButton_->setEnabled(situation->canUpgrade);
    bar_->setRatio(situation->ratio);
    // With 3 done of 8 needed this reads "3/8". The bar does not work from these two numbers but
    // takes the ratio given with them.
    progress_->setText(format("%d/%d", situation->done, situation->needed));
}

void UIUpgrade::onUpgradeBtnClick() {
    emit(N_UI_UPGRADE_COMMIT);
    closeMe();
}

void UIUpgrade::onChangeFloorBtnClick() {
    auto* floors = make_auto<UIDecorationPanel>();
    // This node never enters the world; it only tells the panel which floors there are.
    floors->show(make_auto<VWDecoration>(BVGameModel::getInstance()->getCurrentFloorVO()));
    // The panel of floors is ready before this one closes, and the last step uses only the local
    // pointer, no member.
    closeMe();
    UIMain::getInstance()->showPanelOnStack(floors);
}
