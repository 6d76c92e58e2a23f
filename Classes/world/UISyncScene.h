// The overlay that lies on the map and moves with it: the drops, one bubble at most for each world object, and the
// tutorial's guide square. It shares the map's coordinates.
#pragma once

#include <string>
#include <unordered_map>

#include "core/events/Payloads.h"
#include "engine/scene/Node.h"
#include "world/DropType.h"

class UIDrop;
class UIGuideSquare;
class UIHeadChat;

class UISyncScene : public stage::Layer {
public:
    static UISyncScene* getInstance();

    // Once, when the scene is complete.
    void delayInit();

    // ---- Drops (UISyncSceneDrops.cpp) ----
    void drop(eDropType kind, int amount, float x, float y, float delay = 0, bool accountantTip = false);
    // Collects every drop under the point; true when there was one.
    bool touchDrop(stage::Vec2 point);
    void pickupOne(UIDrop* drop);
    void pickupAll();
    std::vector<UIDrop*> drops() const;

    // ---- Bubbles and the guide square (UISyncScene.cpp) ----
    void clearAllChats();
    // Null when the object has no bubble.
    UIHeadChat* chatOf(const VWObject* object) const;

    // The square shows no text.
    void showGuideSquare(const stage::Rect& area, const std::string& text = {});
    void showGuideSquare(VWObject* object, const std::string& text = {});
    // Over the sickness bubble; nothing unless the object is a customer.
    void showGuideSquareForSickCus(VWObject* object, const std::string& text = {});
    void hideGuideSquare();

private:
    enum ZOrder { kChatZ = 3, kDropZ = 4, kGuideSquareZ = 6 };

    void initDropRenqi();
    void onAutoPickupAll() { pickupAll(); }
    // Starts its flight and removes it. Crediting a ticket is left to the caller.
    void collect(UIDrop& drop, bool chargesTurbo);

    void initHeadChat();
    UIHeadChat* addChat(VWObject* object);
    // Null for the first bubble of a sauce machine, which waits for its clock.
    UIHeadChat* foodChatFor(VWObject* object);
    void onShowHeadChat(HeadChatVO* chat);
    void onShowHeadFood(HeadFoodVO* food);
    void onCustomerShowHeadFood(CustomerHeadFoodVO* order);
    void onHideHeadChat(VWObject* object);
    void onUpdateHeadTime(BubbleTimeVO* time);
    UIGuideSquare* guideSquare();

    stage::Node* dropContainer_ = nullptr;
    std::unordered_map<const VWObject*, UIHeadChat*> chats_;
    std::unordered_map<int, UIHeadChat*> clocks_;  // by sauce machine id
    UIGuideSquare* guideSquare_ = nullptr;
    Listeners listeners_;
};
