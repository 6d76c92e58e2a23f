/*
 * Lays out the HUD's menu buttons and the population counter, and ties each button to what it
 * opens. Clicks are handled by free functions that reach the panel stack through `UIMain`, except
 * for sharing, which needs this node to schedule its delayed step. `init` builds the nodes that
 * the other methods rely on, so it must run before `setPopulation` or `flyDropCapacity`. Two
 * events are handled as well: one stops the actions of the discount button, the other opens a
 * report panel with the results it carries.
 */
#include "ui/UIBottomMenu.h"

#include <cmath>

#include "BVResUtil.h"
#include "boardgame/UIMonopolyGameReportPanel.h"
#include "core/BVTimer.h"
#include "core/Bridge.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/FeatureEvents.h"
#include "core/events/HudEvents.h"
#include "engine/actions/Actions.h"
#include "engine/base/Format.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "features/BVTaskModel.h"
#include "model/BVGameModel.h"
#include "model/SaveFiles.h"
#include "panels/restaurant/UIPopulationStatusPanel.h"
#include "panels/shop/UIClaimGiftCodePanel.h"
#include "panels/shop/UIMenuPanel.h"
#include "panels/shop/UINewIAPPanel.h"
#include "ui/HudParts.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr float kButtonPitch = 82;
constexpr float kShareDelay = 0.3f;
// The platform does not say whether the player has shared, so the task counts after this long.
constexpr float kShareTaskDelay = 10;

// The click sound belongs to the opening itself, so a caller whose condition fails stays silent
// too.
template <class Panel>
void openWithClick() {
    BVResUtil::playSfx("btn.wav");
    UIMain::getInstance()->showPanelOnStack(make_auto<Panel>());
}

void onShopBtnClick() {
    if (UIMain::getInstance()->canMainUITrigger()) openWithClick<UINewIAPPanel>();
}

void onSettingBtnClick() {
    openWithClick<UIMenuPanel>();
}

void onClaimGiftBtnClick() {
    UIMain::getInstance()->showPanelOnStack(make_auto<UIClaimGiftCodePanel>());
}

// The numbers are each edition's own.
std::string supportContact() {
    // An empty QQ number ends the lookup, even if a phone number is set. The phone line is added
    // on the condition that the flavor is "ironvale" and the number is not empty.
    const std::string qq = settings().getString("support.qq");
    if (qq.empty()) return tr("help_no_support");
    const std::string phone = settings().getString("support.phone");
    const bool hasPhoneLine = Bridge::getFlavor() == "ironvale" && !phone.empty();
    return "客服QQ：" + qq + (hasPhoneLine ? "\n客服电话：" + phone : "");
}

void onHelpBtnClick() {
    UIMain::getInstance()->showAlertBox(supportContact());
}

void onPopulationClick() {
    if (BVGameModel::getInstance()->getCustomerNum() > 0) openWithClick<UIPopulationStatusPanel>();
}

}  // namespace

bool UIBottomMenu::init() {
    discountButton_ = addMenuButton(1, "shop", "shop_pressed", onShopBtnClick);
    addMenuButton(2, "option", "option_pressed", onSettingBtnClick);
    addMenuButton(3, "share", "share_down", [this] { onShareButtonClick(); });
    addMenuButton(4, "giftButton", "giftButton_pressed", onClaimGiftBtnClick);
    addMenuButton(5, "helpBtn", "helpBtnPressed", onHelpBtnClick);
    addPopulationCounter();

    // The field is read when the event arrives, so after `showDiscount` it is the replacement's
    // actions that stop, not the shop button's.
    listeners_.on(UI_OPEN_IAP_PANEL, [this] { discountButton_->stopAllActions(); });
    listeners_.on(N_MPG_GAME_EXIT, [](const std::unordered_map<std::string, int>& results) {
        UIMain::getInstance()->showPanelOnStack(make_auto<UIMonopolyGameReportPanel>(results));
    });
    return true;
}

Node* UIBottomMenu::addMenuButton(int row, const char* frame, const char* pressedFrame, std::function<void()> onClick) {
    Button* button = Button::fromFrames(frame, pressedFrame);
    button->setOnClick(std::move(onClick));
    // Rows count from 1 in steps of 82, so the shop button hangs at 82 and the help button at 410.
    // The x is cut to a whole number: a width of 1000.5 gives 918, not 918.5.
    return ui::hang(this, button, {std::trunc(visibleSize().width - kButtonPitch), row * kButtonPitch});
}

void UIBottomMenu::addPopulationCounter() {
    BTN("frame_population", {}, onPopulationClick, this)->setAnchor(anchor::kBottomLeft);
    // Kept in a field because `flyDropCapacity` uses it as the target of its flight.
    populationIcon_ = ui::addSprite(this, {.frame = "icon_population", .at = {10, 40}, .anchor = anchor::kTopLeft});
    populationLabel_ = ui::addCounter(this, "000", {75, 42}, 150, HAlign::left);
}

void UIBottomMenu::setPopulation(int customers, int capacity) {
    populationLabel_->setText(stage::format("%d/%d", customers, capacity));
}

void UIBottomMenu::flyDropCapacity(const DropVO* drop) {
    // Taking off this node's position turns the drop's place into one relative to the node: a drop
    // at {500, 300} with the node at {0, 40} starts at {500, 260}.
    Sprite* flyer =
        ui::addSprite(this, {.frame = "icon_population", .at = Vec2{drop->x, drop->y} - position(), .scale = 1.2f});
    // The flyer removes itself after the flight; otherwise every drop would leave an icon behind.
    flyer->run(act::sequence(
        {ui::flightInto(populationIcon_, flyer, {.seconds = 2.1f, .settleSeconds = 0.6f}), act::removeSelf()}));
}

void UIBottomMenu::onShareButtonClick() {
    // The picture has to be captured and saved before the delayed share is handed its path. The
    // callback holds its own copy of the path, since it runs after this method has returned.
    const std::string path = files::writablePath() + save::kSharedPictureName;
    auto* picture = make<RenderTexture>(visibleSize());
    picture->capture(*director().runningScene());
    picture->save(path);
    scheduleOnce("delay_0.3_seconds", kShareDelay, [path] { Bridge::nativeShare(path); });
    // Runs on `BVTimer` and captures nothing, so it does not depend on this node still existing
    // ten seconds later.
    BVTimer::after(kShareTaskDelay, "onShareButtonClick", [] { BVTaskModel::getInstance()->shareScreen(); });
}
