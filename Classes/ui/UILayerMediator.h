// Routes the scene's and the model's events to the HUD and its panels. It lives as long as the process.
#pragma once

#include <string>

#include "core/Events.h"
#include "core/events/Payloads.h"

class BVGameModel;
class UIMain;

class UILayerMediator {
public:
    static UILayerMediator* create(UIMain* hud);

private:
    explicit UILayerMediator(UIMain* hud);

    // ---- Counters, messages and the gauge (UILayerMediator.cpp) ----
    void listenToCounters();
    void listenToDrops();
    void listenToMessages();
    void listenToTurbo();
    void onCashChanged();
    void onRenqiChanged();
    void onMpgTicketChanged();
    void onCustomerNumChanged();
    void onAddExclamation(VWCustomer* customer);
    void onShakeStart();
    void onShakeStop();
    void onShakeOnce();
    void onTurboPercent();
    void onTurboActive();
    void onTurboDeactive();
    void onUnlocked(const std::string& step);

    // ---- What opens a panel or a dialog (UILayerMediatorPanels.cpp) ----
    void listenForPanels();
    void onSceneClickFoodMachine(VWFoodMachine* object);
    void onSceneClickSlot(VWMachineSlot* slot);
    void onSceneClickCheckout(VWCheckout* checkout);
    void onSceneClickNewCheckout();
    void onSceneClickCustomer(VWCustomer* customer);
    void onSceneClickDecoration(VWDecoration* decoration);
    void onSceneClickTeleportBooth();
    void onShowCustomerSpec(BVCustomerResVO* entry);
    void onShowUpgrade();
    void onOfflineProfile();
    void onTvManDialog();
    void onMissionDialog();

    UIMain* hud_;
    BVGameModel* model_;
    Listeners listeners_;
};
