// The game scene: the restaurant's map, the objects on it by their ids, the camera and the player's touches. Each
// section below is one topic with a source file of its own.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Events.h"
#include "engine/scene/Node.h"
#include "world/Acts.h"

namespace stage {
class InputListener;
class Touch;
}  // namespace stage

struct BVCustomerVO;
struct BVFoodMachineVO;
struct BVLineVO;
class BVTiledMap;
class SceneEffectWrapper;
class UISyncScene;
class VWBuffNpc;
class VWCheckout;
class VWCustomer;
class VWDecoration;
class VWFoodMachine;
class VWMachineSlot;
class VWMedicalCart;
class VWNewCheckout;
class VWObject;
class VWPantry;
class VWWareHouse;

class BVScene : public stage::Layer {
    // ---- The layers, and the restaurant as a whole (BVScene.cpp) ----
public:
    static BVScene* getInstance();

    // The scene that holds this layer, and that the application runs.
    stage::Scene* engineScene() const { return engineScene_; }
    BVTiledMap* map() const { return map_; }
    UISyncScene* overlay() const { return overlay_; }
    SceneEffectWrapper* effectWrapper() const { return effectWrapper_; }

    void hideRestaurant() { setRestaurantVisible(false); }
    void showRestaurant() { setRestaurantVisible(true); }
    void raiseRestaurant();
    // Plays the shrinking only; `whenShrunk` is to rebuild the level and raise it.
    void shrinkAndRaiseRestaurant(std::function<void()> whenShrunk);
    void retextureFloor(const std::string& fileName);
    void loadMiniGame(int skip, int entryValue, int level);

private:
    void init();
    void setRestaurantVisible(bool visible);
    void finishRaise();

    stage::Ref<stage::Scene> engineScene_;
    SceneEffectWrapper* effectWrapper_ = nullptr;
    BVTiledMap* map_ = nullptr;
    UISyncScene* overlay_ = nullptr;
    stage::Node* risingFloor_ = nullptr;  // only during a raise
    Listeners listeners_;

    // ---- The world objects (BVSceneObjects.cpp). A lookup answers null for what is not in the world. ----
public:
    VWCheckout* addLine(BVLineVO* line);
    VWCheckout* getCheckout(int lineX) const;
    VWPantry* addLinePantry(int lineX);
    VWPantry* getPantry(int lineX) const;
    // Puts the sign for the next line at that line's place; a negative line removes it.
    void addOrDelNewLine(int lineX);

    VWMachineSlot* addSlot(int lineX, int slotY);
    void delSlot(int lineX, int slotY);
    VWMachineSlot* getMachineSlot(int lineX, int slotY) const;

    VWFoodMachine* addMachine(BVFoodMachineVO* record);
    void delMachine(const BVFoodMachineVO* record);
    void delMachineNoAnimi(const BVFoodMachineVO* record);
    // Makes every machine of the model anew, at the place that its record gives.
    void showMachinesAfresh();
    VWFoodMachine* getMachineById(int id) const;
    // Machines that come to the line later take the same look.
    void changeMachineIntoCrazyModeByLineX(bool crazy, int lineX);

    VWCustomer* addCustomer(BVCustomerVO* record);
    void delCustomer(const BVCustomerVO* record);
    VWCustomer* getCustomerById(int id) const;
    void customerSick(const BVCustomerVO* record);
    void customerExplode(const BVCustomerVO* record);
    void recoverAllShadows();

    void addBuffNpc(const std::string& role, bool enabled);
    void updateBuffNpcDialog(bool show, const std::string& role);
    static std::string getNPCDialog(const std::string& role);

    void initHostipalDisplay();
    VWMedicalCart* getMedicalCartById(int id) const;
    // The kind stays the same when an upgrade changes the id.
    VWMedicalCart* getMedicalCartByKind(int kind) const;
    void removeHospitalRelated();

    void replaceAllTypeDec(int variant, const std::string& resId);
    VWDecoration* getRandomDec() const;
    VWWareHouse* getWareHouse() const;
    void unlockWareHouse();
    void launchAVehicle(eDirection direction, stage::Vec2 from, stage::Vec2 to);

    // Forgets the objects; their nodes go with the map.
    void removeAllSceneItems();

    const std::map<int, VWFoodMachine*>& machines() const { return machines_; }
    const std::map<int, VWCheckout*>& checkouts() const { return checkouts_; }
    const std::map<int, VWCustomer*>& customers() const { return customers_; }

private:
    std::map<int, VWFoodMachine*> machines_;      // by machine id
    std::map<int, VWCheckout*> checkouts_;        // by line
    std::map<int, VWPantry*> pantries_;           // by line
    std::map<int, VWCustomer*> customers_;        // by customer id
    std::map<int, VWMachineSlot*> slots_;         // by rule::calcSlotId
    std::map<int, VWMedicalCart*> medicalCarts_;  // by kind
    std::map<std::string, VWBuffNpc*> buffNpcs_;  // by role
    VWNewCheckout* newCheckout_ = nullptr;
    std::set<int> crazyLines_;

    // ---- Camera, shakes and the tutorial's pointers (BVSceneCamera.cpp) ----
public:
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 5.0f;

    // The camera follows the object until it is given null or the player touches the world.
    void focusAtTarget(VWObject* target);
    VWObject* cameraTarget() const { return cameraTarget_; }
    void focusAtTile(float x, float y, bool animated);
    // For a machine, slot or checkout that stands at that tile.
    void focusAtBuilding(stage::Vec2 tile, bool animated);
    void focusAtCenter(bool animated);
    // Brings the object into the lower left of the screen, which a tutorial dialog leaves free.
    void focusBesideDialog(VWObject& object);
    bool focusAtFirstCustomer();
    void focusAtTelephone();
    // Comes down from the whole map onto the first line; the world hears no touches meanwhile.
    void landAtCenter(float seconds);
    // About the map's origin. What keeps its size on the screen hears of it.
    void setZoom(float scale);
    void verifyMapPosition(stage::Vec2& position) const;
    void verifyAndSetMapPosition(float x, float y);
    void update(float seconds) override;

    void startShake();
    void stopShake();
    void shakeOnce();
    bool isShaking() const { return shaking_; }

    void guideSendCustomerToHospital();
    void guideMpgGameGate();

private:
    // The map position that shows a point of the map in the middle of the screen.
    static stage::Vec2 centredOn(stage::Vec2 point, float scale);
    stage::Vec2 withinBounds(stage::Vec2 position, float scale) const;
    float wholeMapScale() const;
    stage::Vec2 firstLineTile() const;
    void flyTo(stage::Vec2 position, float scale, float seconds, const std::function<float(float)>& curve);
    void flyToWholeMap(float seconds);

    stage::Ref<VWObject> cameraTarget_;
    bool shaking_ = false;

    // ---- Pan, pinch and long press (BVSceneTouch.cpp) ----
private:
    using Touches = std::vector<stage::Touch*>;

    struct Finger {
        stage::Ref<stage::Touch> touch;
        bool moved = false;
        bool longPressed = false;
    };
    struct Gesture {
        std::map<int, Finger> fingers;  // by touch id
        bool panning = false;
        bool zoomed = false;
        stage::Vec2 panStart;
        stage::Vec2 panStartMap;
        stage::Vec2 zoomAnchor;
        float zoomStartDistance = 0;
        float zoomStartScale = 1;
    };

    void listenToTouches();
    void setTouchEnabled(bool enabled);
    void onExit() override;
    void forgetFingers();
    static bool isCoveredByHud();
    void onTouchesBegan(const Touches& touches);
    void onTouchesMoved(const Touches& touches);
    void onTouchesEnded(const Touches& touches);
    stage::Vec2 fingerPosition(int index) const;
    void scrollBegin();
    void scrollMove(stage::Vec2 point);
    void zoomBegin(stage::Vec2 first, stage::Vec2 second);
    void zoomMove(stage::Vec2 first, stage::Vec2 second);
    void startLongPressTimer(int touchId);
    void clearTimerList();
    void onLongPress(stage::Vec2 point);

    stage::Ref<stage::InputListener> touchListener_;
    Gesture gesture_;
    std::vector<long> longPressTimers_;

    // ---- What a tap hits (BVSceneTaps.cpp). Points are the map's; true means that the tap is used up. ----
private:
    void onClick(stage::Vec2 point);
    bool tapMachine(stage::Vec2 point);
    bool tapSlot(stage::Vec2 point);
    bool tapCustomer(stage::Vec2 point);
    bool tapLine(stage::Vec2 point);
    bool tapFurnishing(stage::Vec2 point);
    bool tapFixedCharacter(stage::Vec2 point);
    void tapStaff(stage::Vec2 point);
    void tapMedicalCart(stage::Vec2 point);
    void offerSlot(VWMachineSlot* slot);
    void clearSlotHighlight();
    void showBooth();

    stage::Weak<VWMachineSlot> highlightedSlot_;

    // ---- Periodic checks (BVSceneCheckers.cpp) ----
public:
    void checkRecruitCustomer(float seconds = 0);

private:
    void checkIfCustomerZombied();
    void startCheckMedicalCartNeedWork();
    void startRecruitCustomerChecker();
    void updateSauceLeftTime();

    std::set<int> stayingCustomers_;  // the ids found standing still at the last check

    // ---- Edit mode: swapping machines by dragging (BVSceneEditMode.cpp) ----
public:
    void enterEditMode();
    // Shows the machines at their stored places again.
    void exitEditMode();
    void confirmEditMode();
    bool isInEditMode() const { return editMode_; }

private:
    struct Drag {
        VWFoodMachine* machine = nullptr;
        VWFoodMachine* hovered = nullptr;
        stage::Ref<stage::Touch> touch;
        stage::Vec2 lastPoint;
    };

    void listenToDrags();
    VWFoodMachine* lineMachineAt(stage::Vec2 point) const;
    bool onTouchBeganBeforeDrag(stage::Touch& touch);
    bool onDragListenerTouchBegin(stage::Touch& touch);
    void onDragListenerTouchMoved();
    void onDragListenerTouchEnded();
    void onDragListenerTouchCanceled();
    void onUpdateScreenMovement();
    void endDrag();
    void refreshMachinePosAndOrderWithTempPos();
    void liftLineMachines();

    bool editMode_ = false;
    Drag drag_;
};
