// The one place that knows how frames are named and animations assembled; it also plays all sound and makes the
// nine-slice sprites, particles and pop-in effects. An animation ends before its first missing frame and is cached at
// its first request, with that request's pace, so its sheet has to be loaded by then.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "world/Acts.h"

namespace stage {
class Animation;
class NineSlice;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace stage

class BVResUtil {
public:
    BVResUtil() = delete;

    // The name that is given where the arguments have no frame.
    static constexpr const char* kNoFrame = "null";

    // Sound
    static void initSoundSettings();
    static bool isBgmOn();
    static bool isSfxOn();
    static void setBgmOn(bool on);
    static void setSfxOn(bool on);
    static void playBgm(const std::string& file);
    static void playSfx(const std::string& file);
    static void playTurbo(const std::string& file, bool on);

    // Nine-slice sprites, particles and effects over a node's children
    static stage::Rect getS9CapInset(const std::string& frameName);
    static stage::NineSlice* getS9Sprite(const std::string& frameName);
    static void attachRmbSpentParticle(stage::Node* node);
    static void attachSmokeParticle(stage::Node* node, stage::Vec2 offset);
    static void raiseIn(stage::Node* node, std::function<void(stage::Node* lastChild)> callback = {});
    static void shrinkOut(stage::Node* node);

    // Any frames; a pattern has one integer placeholder
    static stage::Animation* getAnimation(const std::string& pattern, float delay, int lastIndex);
    static stage::Animation* getAnimation(const std::string& key, const std::vector<std::string>& names, float delay);
    static stage::SpriteFrame* getInitFrame(const std::string& pattern);
    static bool hasMultiFrames(const std::string& pattern);
    static int numMultiFrames(const std::string& pattern);
    static bool hasRes(const std::string& name);
    // The trimmed picture in the space of the sprite's parent, without the sprite's scale.
    static stage::Rect calcFrameBoundingBox(const stage::Sprite* sprite);

    // People
    static std::string getBodyInitFrameName(const std::string& prefix);
    static std::string getCustomerIconFrame(const std::string& prefix);
    static std::string getBodyAnimFrameByIndex(const std::string& prefix, eDirection direction, ePeopleAct act,
                                               int index);
    static stage::Animation* getBodyAnim(const std::string& prefix, eDirection direction, ePeopleAct act,
                                         float delay = 0);  // A delay of 0 is the usual pace.
    static std::string getStaticCashierFrame();
    static stage::Animation* getCashierAnim();
    static stage::Animation* getCashierSpeedUpAnim();
    static stage::Animation* getMissionNpcAnim();
    static stage::Animation* getCameraManAnim();
    static stage::Animation* getMPGNPCAnim();
    static std::string getBuffNpcFrame(const std::string& name);
    static std::string getBuffNpcFrame_x2(const std::string& name);
    static stage::Animation* getBuffNpcAnim(const std::string& name);
    static stage::Animation* getBuffNpcAnim_x2(const std::string& name);

    // Marks and effects on customers
    static std::string getHeadAngryFrame();
    static stage::Animation* getHeadCDAnim();
    static std::string getCustomerSickFliesInitFrame();
    static stage::Animation* getCustomerSickFliesAnimate();
    static stage::Animation* getUpgradeEffectAnim();
    static stage::Animation* getExplodeEffectAnim();
    static stage::Animation* getHPSEffectAnim();
    static std::string getFeedbackExpression(eHappy happy);

    // Machines, their slots and the build tower
    static std::string getFoodInitFrame(const std::string& name);
    static std::string getFoodMachineInitFrame(const std::string& prefix);
    static stage::Animation* getFoodMachineAnim(const std::string& prefix, eFoodMachineAct act, bool fast);
    static std::string getMachineLockedSlot();
    static std::string getMachineSlot();
    static std::string getDigit4Slot(int digit);
    static stage::Animation* getSlotFinishAnim();
    static std::string getSlotHighLightFrame();
    static stage::Animation* getSlotHighLightSpawnAnim();
    static stage::Animation* getSlotHighLightLoopAnim();
    static std::string getManufacturerInitFrame();
    static stage::Animation* getManufacturerAnim(eManufacturerAct act);
    static std::string getDigit4MachineProgress(int digit);  // 10 is the percent sign.

    // Lines
    static std::string getStaticCheckoutFrame();
    static std::string getNewLineInitFrame();
    static stage::Animation* getCheckoutFinishAnim();
    static std::string getDigit4LineProgress(int digit);  // 10 is the percent sign.
    static std::string getStaticPantryFrame();
    static std::string getStaticPantryUnavaiFrame();
    static stage::Animation* getPantryAnim();

    // The booth and the street
    static stage::Animation* getTeleportAnim();
    static std::string getTeleHeadFirstFrameName();
    static stage::Animation* getTeleHeadAnim();
    static stage::Animation* getBoothAriseAnim();
    static stage::Animation* getBoothWorkingAnim();
    static std::string getWashingAnimFirst(int level);
    static stage::Animation* getWashingAnim(int level);
    static std::string getVehicleInitFrame();
    static stage::Animation* getVehicleAnim(eDirection direction);  // A vehicle drawn at random.

    // Medical carts; `name` is two words joined by "_"
    static std::string getMedicalCartInitFrameName(const std::string& name, const std::string& part);
    static stage::Animation* getMedicalCartAnim(const std::string& name, const std::string& part);
    static std::string getMedicalCartAnimBelowPartInitFrame(const std::string& name, int layer);
    static stage::Animation* getMedicalCartAnimBelowPart(const std::string& name, int layer);
    static std::string getMedicalCartUpgradeInitFrameName(const std::string& part);
    static stage::Animation* getMedicalCartUpgradeAnim(const std::string& part);
    static stage::Animation* getMedicalCartCaseAnim();
    static stage::Animation* getDroneGoUpAnim();
    static stage::Animation* getDroneGoDownAnim();
    static std::string getParkingArrowFirstFrame();
    static stage::Animation* getParkingArrowAnimate();

    // The interface
    static std::string getEmptyFrame();
    static std::string frameFilter4ZH(const std::string& name);
    static stage::Animation* getHandAnim();
    static stage::Animation* getIndicatorAnim();
    static stage::Animation* getStomachAnim();
    static stage::Animation* getHappyIconAnim();
    static stage::Animation* getTaskBtnAnimation();
    static std::string getUnavalibleFoodCoverFirst();
    static stage::Animation* getUnavalibleFoodCoverAnim();
    static std::string getMPGTicketDescFirst();
    static stage::Animation* getMPGTicketDescAnim();

    // The board game
    static std::string getMonopolyGameMainRoleIdleFrameName(bool front, int role);
    static stage::Animation* getMonopolyGameMainRoleIdleAnim(bool front, int role);
    static std::string getMonopolyGameMainRoleMoveFirst(bool front, int role);
    static stage::Animation* getMonopolyGameMainRoleAnim(bool front, int role);
    static std::string getMonopolyGameDicePanelFirst();
    static stage::Animation* getMonopolyGameDicePanelAnim();
    static stage::Animation* getDiceRandomAnim();
    static stage::Animation* getDiceFinalAnim(int face);
    static std::string getMPGDiceFaceNormal();
    static stage::Animation* getMPGDiceFaceSad();
    static stage::Animation* getMPGDiceFaceHappy();
    static std::string getMPGItemBGFirst();
    static stage::Animation* getMPGItemBGGameAnim();
    static std::string getMPGBgFrameName(int level, int piece);
    static std::string getMonopolyGameAnimFirst(int level, int decoration);
    static stage::Animation* getMonopolyGameAnim(int level, int decoration);
    static std::string getMonopolyGameAnimFirst(const std::string& name);
    static stage::Animation* getMonopolyGameAnim(const std::string& name);  // Null for a still picture.
};
