// The root of the HUD: everything above the restaurant's map. Panels, dialogs, alerts and floating texts all reach the
// screen through it. Each section below is one topic with a source file of its own. It takes texts, not keys.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Events.h"
#include "core/events/Payloads.h"
#include "engine/scene/Node.h"

namespace stage {
class Button;
class Label;
class Sprite;
}  // namespace stage

class UIBottomMenu;
class UICustomerInfoView;
class UIExclamation;
class UIHappinessBar;
class UIIndicator;
class UILeftPanel;
class UIPanelStack;
class UITop;

class UIMain : public stage::Layer {
    // ---- The bars (UIMain.cpp) ----
public:
    enum BottomMenuType { BOTTOM_NONE = 0, BOTTOM_MAIN = 1 };

    static UIMain* getInstance();

    UITop* topBar() const { return topBar_; }
    UIBottomMenu* bottomMenu() const;
    UIHappinessBar* happinessBar() const { return happinessBar_; }

    void switchBottomType(BottomMenuType type);
    void showMainMenu() { switchBottomType(BOTTOM_MAIN); }
    void hideSideBars() { setSideBarsVisible(false); }
    void showSideBars() { setSideBarsVisible(true); }
    void setRealNameBtnShow(bool show);
    // Slides the panel in, or out when it is in.
    void showLeftPanel();
    void refreshLeftPanel();

    // The mark points at the tile while that is off screen.
    void addExclamation(stage::Vec2 tile);
    void removeExclamation(UIExclamation* mark);
    void clearAllExclamation();

private:
    enum ZOrder { kBottomMenuZ = 1, kTopBarZ, kGaugeZ, kExclamationZ, kPanelsZ = 6, kDialogZ, kMessageZ = 9 };

    void init();
    void addBars();
    void addLeftPanel();
    void listen();
    void setSideBarsVisible(bool visible);

    Listeners listeners_;
    UITop* topBar_ = nullptr;
    stage::Ref<stage::Node> bottomMenu_;
    UIHappinessBar* happinessBar_ = nullptr;
    UILeftPanel* leftPanel_ = nullptr;
    UICustomerInfoView* customerInfoView_ = nullptr;
    std::vector<UIExclamation*> exclamations_;

    // ---- Panels, the dialog slot, the busy indicator and the back key (UIMainPanels.cpp) ----
public:
    void showPanelOnStack(IStackablePanel* panel);
    void popPanel();
    void popAllPanels();
    UIPanelStack* panelStack() const { return panelStack_; }
    bool hasPanelInStack() const;
    bool isPopUpPanelShowing() const { return hasPanelInStack(); }
    bool isRealNamePanelOnTop() const;

    void showDialog(stage::Node* dialog) { addChild(dialog, kDialogZ, kDialogTag); }
    // Does what the dialog's own button does, once the tutorial's welcome is over.
    void releaseShowingDialog();
    bool isDialogShowing() const { return childByTag(kDialogTag) != nullptr; }
    bool canMainUITrigger() const { return !isDialogShowing() && !hasPanelInStack(); }

    UIIndicator* indicator() const { return indicator_; }
    void showIndicator();
    void hideIndicator();

    void showIncomeStaticPanel();
    void onTouchWareHouse();

private:
    static constexpr int kDialogTag = kDialogZ;

    void addPanelStack();
    void onPopPanelPressed();
    void onKeyPressed(int key);
    void onShowDailyClaimStatusPenel(BVDailyRewardVO* reward);

    UIPanelStack* panelStack_ = nullptr;
    UIIndicator* indicator_ = nullptr;

    // ---- Messages and shakes (UIMainMessages.cpp) ----
public:
    void showAlertBox(const std::string& text);
    void showConfirm(const std::string& text, std::function<void(bool)> callback);
    // Neither the back key nor the mask closes this one.
    void showConfirmLocked(const std::string& text, std::function<void(bool)> callback);
    // The offers for missing cash and missing renqi.
    void showGoldAlertDialog(int shortfall);
    void showGreenEssenceAlertDialog(int shortfall);
    void showAlertLabel(const std::string& text);

    // A line that crosses the screen from right to left.
    void showTextBarrage(const std::string& text);
    void showTextBarrageWithShake(const std::string& text);
    void showTextBarrageWithProfileImage(const std::string& text, stage::Sprite* portrait);

    void startShake();
    void stopShake();
    void shakeOnce();
    bool isShaking() const { return shaking_; }

private:
    void onEnter() override { covered_ = false; }
    void onExit() override { covered_ = true; }
    stage::Label* launchBarrage(const std::string& text, float fontSize);
    void onTextBarrageEvent(const std::vector<std::string>& textAndFrame);
    void runShake(bool forever);
    void settleShake();

    bool shaking_ = false;
    // Under another scene, passing messages would all wait and then show at once.
    bool covered_ = false;

    // ---- The mission button (UIMainMissionButton.cpp) ----
public:
    void onMissionButtonClick();
    void onNewTaskArragement();
    void onTaskFinished();

    // Kept by the mini-task panel.
    bool taskPanelOpen = false;

private:
    void addMissionButton();
    void replaceMissionButton(stage::Button* button);
    void refreshMissionButton();
    void onRaiseStarted();
    void onRaiseFinished();

    stage::Button* missionButton_ = nullptr;
    bool restaurantRising_ = false;

    // ---- The controls for swapping machines (UIMainEditMode.cpp) ----
public:
    void showEditModeUI(bool on);
    void setEditButtonsVisiable(bool visible);
    void setMachineExchangingPrice(std::int64_t price);

private:
    void addEditControls();

    bool editMode_ = false;
};
