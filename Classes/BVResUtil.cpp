/*
 * Spells the names of picture frames from a prefix, state, direction or level, and strings those
 * frames into animations. An animation request ends in cached(), which looks its key up in the
 * engine's store and runs a builder only on a miss. The builder lists names, by numbered() or by
 * hand, and assemble() turns them into frames up to the first gap, so a last index is an upper
 * limit and not a count. Patterns and hand-written keys share one store, which is why a second
 * animation over the same pattern needs a key of its own.
 */
#include "BVResUtil.h"

#include <algorithm>
#include <array>

#include "core/Bridge.h"
#include "core/UTLanguage.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

using stage::Animation;
using stage::format;
using stage::randomInt;
using stage::SpriteFrame;

namespace {

using Names = std::vector<std::string>;

// By ePeopleAct.
constexpr std::array kBodyPatterns{"%sidle%s_%02d", "%s%s_%02d", "%s%s_t%02d", "%sidle%s_t%02d"};
// Seven frames at this pace take about 0.9677 s, the same as one kMachineCycle.
constexpr float kBodyDelay = 0.13824885f;
constexpr int kLastBodyFrame = 20;

// Seconds that one pass of a machine animation takes at normal pace, however many frames it has.
// It equals ten kTick.
constexpr float kMachineCycle = 0.9677419f;
constexpr float kFastMachineDelay = 0.1f;
// Up to this many frames, a machine animation is played twice within one kMachineCycle.
constexpr size_t kShortCycleFrames = 3;
constexpr int kLastMachineFrame = 40;

// Seconds per frame for countdowns, booth and stomach. The pantry's delay of 4.8387 s is 50 of
// these, the happiness icon's 0.4839 s is 5.
constexpr float kTick = 0.09677419f;
constexpr int kLastCartFrame = 100;
// Bounds the search in numMultiFrames(), so it ends even when every name it tries is found.
constexpr int kMostVariants = 100;
constexpr int kVehicles = 5;
constexpr int kWashingLevels = 3;
// By board level.
constexpr std::array kBoardDecorations{8, 14, 24};

// The builder runs only on a miss, so whatever it reads, such as a delay or a frame rate setting,
// counts at the first request alone. Anything that must make a difference later has to be part of
// the key.
template <class Build>
Animation* cached(const std::string& key, const Build& build) {
    if (Animation* known = Animation::find(key)) return known;
    Animation* animation = build();
    Animation::store(key, animation);
    return animation;
}

// The last index is included: 2 gives three names, 0 gives one and -1 gives none.
Names numbered(const std::string& pattern, int lastIndex) {
    Names names;
    for (int i = 0; i <= lastIndex; ++i) names.push_back(format(pattern, i));
    return names;
}

// Stops at the first name without a frame, so a list of 21 names over art numbered 00 to 07 gives
// eight frames. Names after a gap are not reached.
Animation* assemble(float delay, const Names& names) {
    auto* animation = stage::make<Animation>(delay);
    for (const std::string& name : names) {
        // Running out of frames is how an animation ends, but one without any is missing art.
        SpriteFrame* frame = animation->frames().empty() ? SpriteFrame::named(name) : SpriteFrame::find(name);
        if (!frame) break;
        animation->addFrame(frame);
    }
    return animation;
}

// Adds a closing frame after assemble() has stopped, since a name put at the end of the list would
// be cut off by the first missing number.
Animation* endingOn(const std::string& name, Animation* animation) {
    animation->addFrame(SpriteFrame::named(name));
    return animation;
}

// Every direction other than the two upward ones shows the front.
bool isFront(eDirection direction) {
    return direction != DIR_UP_LEFT && direction != DIR_UP_RIGHT;
}

const char* sideWord(bool front) {
    return front ? "front" : "back";
}

// Puts the part between the two words of the name: "a_b" with "work" becomes "a_work_b". A name
// with another number of underscores is logged but still used: "a_b_c" also gives "a_work_b", and
// "a" gives "a_work_". The operation is the calling method's name, for the log only.
std::string cartStem(const char* operation, const std::string& name, const std::string& part) {
    if (std::ranges::count(name, '_') != 1)
        stage::log("Assertion failed in %s: \"%s\" is not two words", operation, name);
    const size_t cut = name.find('_');
    const std::string rest = cut == std::string::npos ? "" : name.substr(cut + 1);
    return format("%s_%s_%s", name.substr(0, cut), part, rest.substr(0, rest.find('_')));
}

// Fewer frames per second where the bridge asks for it. The answer is fixed in each cart animation
// when that is first built.
float cartDelay() {
    return Bridge::needLowerFrames() ? 0.2f : 0.1f;
}

// Any part other than "bottom" is taken as the upper one.
std::string scaffoldStem(const std::string& part) {
    return part == "bottom" ? "medical_cart_upgrading_bottom" : "medical_cart_upgrading_above";
}

std::string heroStem(bool front, int role) {
    return format("mainRole%d_%s", role, sideWord(front));
}

}  // namespace

// The pattern is the key, so a second call with the same pattern gets the first animation,
// whatever delay or last index it passes.
Animation* BVResUtil::getAnimation(const std::string& pattern, float delay, int lastIndex) {
    return cached(pattern, [&] { return assemble(delay, numbered(pattern, lastIndex)); });
}

// For lists that no single pattern can describe. The caller picks the key, which must not match
// another pattern or key in use.
Animation* BVResUtil::getAnimation(const std::string& key, const Names& names, float delay) {
    return cached(key, [&] { return assemble(delay, names); });
}

SpriteFrame* BVResUtil::getInitFrame(const std::string& pattern) {
    return SpriteFrame::named(format(pattern, 0));
}

// Looks for number 1, not 0, so a pattern with just its first picture counts as single.
bool BVResUtil::hasMultiFrames(const std::string& pattern) {
    return hasRes(format(pattern, 1));
}

// Counts from 0 without a break: with 0, 1 and 3 present the result is 2.
int BVResUtil::numMultiFrames(const std::string& pattern) {
    int count = 0;
    while (count < kMostVariants && hasRes(format(pattern, count))) ++count;
    return count;
}

bool BVResUtil::hasRes(const std::string& name) {
    return SpriteFrame::find(name) != nullptr;
}

// Moves the sprite's box by the offset of the visible part and takes over that part's size. A box
// at (40, 10) with a visible part of 30 by 50 at (6, 2) gives 30 by 50 at (46, 12). Without a
// frame the plain box is returned.
stage::Rect BVResUtil::calcFrameBoundingBox(const stage::Sprite* sprite) {
    const stage::Rect box = sprite->boundingBox();
    if (!sprite->frame()) return box;
    const stage::Rect& visible = sprite->frame()->visibleRect();
    return {box.origin() + visible.origin(), visible.size()};
}

std::string BVResUtil::getBodyInitFrameName(const std::string& prefix) {
    return getBodyAnimFrameByIndex(prefix, DIR_DOWN_LEFT, ACT_IDLE, 0);
}

// The icon is the first walking frame seen from the front, while getBodyInitFrameName() takes the
// idle one.
std::string BVResUtil::getCustomerIconFrame(const std::string& prefix) {
    return getBodyAnimFrameByIndex(prefix, DIR_DOWN_LEFT, ACT_WALK, 0);
}

// The act is the index into kBodyPatterns, so that array must keep the order of ePeopleAct; at()
// throws for an act beyond its end. For prefix "a", the front side and index 3, the first pattern
// gives "aidlefront_03".
std::string BVResUtil::getBodyAnimFrameByIndex(const std::string& prefix, eDirection direction, ePeopleAct act,
                                               int index) {
    return format(kBodyPatterns.at(act), prefix, sideWord(isFront(direction)), index);
}

// Directions that show the same side share one entry, as only the side enters the names. The delay
// is not in the key, so the first caller's pace stays for that prefix, act and side. Zero or less
// selects kBodyDelay.
Animation* BVResUtil::getBodyAnim(const std::string& prefix, eDirection direction, ePeopleAct act, float delay) {
    return cached(format("customer_%s_%d_%s", prefix, act, sideWord(isFront(direction))), [&] {
        Names names;
        for (int i = 0; i <= kLastBodyFrame; ++i) names.push_back(getBodyAnimFrameByIndex(prefix, direction, act, i));
        return assemble(delay > 0 ? delay : kBodyDelay, names);
    });
}

std::string BVResUtil::getStaticCashierFrame() {
    return "clerks/clerk_00";
}

Animation* BVResUtil::getCashierAnim() {
    return getAnimation("clerks/clerk_%02d", 0.1f, 9);
}

Animation* BVResUtil::getCashierSpeedUpAnim() {
    return getAnimation("clerks/clerk_speedup_%02d", 0.08f, 2);
}

Animation* BVResUtil::getMissionNpcAnim() {
    return getAnimation("npc_mission_%02d", 0.1f, 13);
}

Animation* BVResUtil::getCameraManAnim() {
    return getAnimation("camera_man_%d", 0.2f, 20);
}

Animation* BVResUtil::getMPGNPCAnim() {
    return getAnimation("mpg_npc_gate_%d", 0.1f, 10);
}

std::string BVResUtil::getBuffNpcFrame(const std::string& name) {
    return name + "_00";
}

std::string BVResUtil::getBuffNpcFrame_x2(const std::string& name) {
    return name + "_x2_00";
}

Animation* BVResUtil::getBuffNpcAnim(const std::string& name) {
    return getAnimation(name + "_%02d", 0.1f, 10);
}

Animation* BVResUtil::getBuffNpcAnim_x2(const std::string& name) {
    return getAnimation(name + "_x2_%02d", 0.1f, 10);
}

std::string BVResUtil::getHeadAngryFrame() {
    return "unsatisfied";
}

Animation* BVResUtil::getHeadCDAnim() {
    return getAnimation("CD_%02d", kTick, 15);
}

std::string BVResUtil::getCustomerSickFliesInitFrame() {
    return "customerSickFlies_0";
}

Animation* BVResUtil::getCustomerSickFliesAnimate() {
    return getAnimation("customerSickFlies_%d", 0.1f, 15);
}

Animation* BVResUtil::getUpgradeEffectAnim() {
    return getAnimation("levelup_%02d", 0.1f, 8);
}

Animation* BVResUtil::getExplodeEffectAnim() {
    return getAnimation("humanpaste_effect%02d", 0.1f, 14);
}

// Uses the pictures of getExplodeEffectAnim() but runs up to number 19 instead of 14. The separate
// key keeps the two from returning each other's animation.
Animation* BVResUtil::getHPSEffectAnim() {
    return cached("hps_effect", [] { return assemble(0.1f, numbered("humanpaste_effect%02d", 19)); });
}

std::string BVResUtil::getFeedbackExpression(eHappy happy) {
    switch (happy) {
        case HAPPY_AWFUL: return "expression_awful";
        case HAPPY_CAUTION: return "expression_caution";
        case HAPPY_BRILLIANT: return "expression_brilliant";
        default: return "expression_general";
    }
}

std::string BVResUtil::getFoodInitFrame(const std::string& name) {
    return name;
}

std::string BVResUtil::getFoodMachineInitFrame(const std::string& prefix) {
    return prefix + "_00";
}

// Working machines try numbers 0 to 40 and idle ones only 0; any other act gets -1 and so an
// animation without frames. The key holds prefix and act but not the pace, so the first request
// settles whether it is fast.
Animation* BVResUtil::getFoodMachineAnim(const std::string& prefix, eFoodMachineAct act, bool fast) {
    return cached(format("foodmachine_%s_%d", prefix, act), [&] {
        const int last = act == MACHINE_ACT_WORKING ? kLastMachineFrame : act == MACHINE_ACT_IDLE ? 0 : -1;
        Animation* animation = assemble(kFastMachineDelay, numbered(prefix + "_%02d", last));
        const size_t count = animation->frames().size();
        // Spreads the cycle over the frames found: 10 frames get 0.097 s each, while 3 are counted
        // as 6 and get 0.161 s, which makes two passes per cycle. The delay can be set only after
        // assembly, when the count is known, and an empty animation is left alone to avoid
        // dividing by zero.
        if (!fast && count > 0) animation->setDelay(kMachineCycle / (count <= kShortCycleFrames ? 2 * count : count));
        return animation;
    });
}

std::string BVResUtil::getMachineLockedSlot() {
    return "base_close";
}

std::string BVResUtil::getMachineSlot() {
    return "base_open";
}

std::string BVResUtil::getDigit4Slot(int digit) {
    return format("base_numbers_%02d", digit);
}

// Plays the numbered frames and comes to rest on the open slot, so the last frame matches the
// still picture from getMachineSlot().
Animation* BVResUtil::getSlotFinishAnim() {
    return cached("base_finish", [] { return endingOn(getMachineSlot(), assemble(0.15f, numbered("base_%02d", 20))); });
}

std::string BVResUtil::getSlotHighLightFrame() {
    return "basepart_04";
}

// Ends on "basepart_04", the frame that getSlotHighLightFrame() names.
Animation* BVResUtil::getSlotHighLightSpawnAnim() {
    return cached("base_highlight_spawn", [] { return assemble(0.15f, numbered("basepart_%02d", 4)); });
}

Animation* BVResUtil::getSlotHighLightLoopAnim() {
    return cached("base_highlight_loop", [] { return assemble(0.25f, numbered("basepart_circulation%02d", 1)); });
}

std::string BVResUtil::getManufacturerInitFrame() {
    return "manufacturer_idle";
}

// Building starts from the idle picture and goes on with its own numbers. The other acts use the
// opening frames, which run backwards for appearing.
Animation* BVResUtil::getManufacturerAnim(eManufacturerAct act) {
    return cached(format("manufacturer_%d", act), [&] {
        Names names = numbered(act == MANUFACTURER_BUILDING ? "manufacturer_%02d" : "manufacturer_opening%02d", 20);
        if (act == MANUFACTURER_BUILDING) names.insert(names.begin(), getManufacturerInitFrame());
        if (act == MANUFACTURER_APPEARING) {
            // Missing numbers have to go before the list is turned round. With art for 00 to 07
            // the reversed list would otherwise begin at 20, and assemble() would stop there with
            // no frame at all.
            std::erase_if(names, std::not_fn(hasRes));
            std::ranges::reverse(names);
        }
        return assemble(0.2f, names);
    });
}

std::string BVResUtil::getDigit4MachineProgress(int digit) {
    return digit < 10 ? format("manufacturer_number%d", digit) : "manufacturer_numberP";
}

std::string BVResUtil::getStaticCheckoutFrame() {
    return "serviceplatform";
}

std::string BVResUtil::getNewLineInitFrame() {
    return "serviceplatform_00";
}

// Starts at the frame from getNewLineInitFrame() and closes on the finished platform from
// getStaticCheckoutFrame().
Animation* BVResUtil::getCheckoutFinishAnim() {
    return cached("serviceplatform_finish", [] {
        return endingOn(getStaticCheckoutFrame(), assemble(0.15f, numbered("serviceplatform_%02d", 23)));
    });
}

std::string BVResUtil::getDigit4LineProgress(int digit) {
    return format("service_number%d", digit);
}

std::string BVResUtil::getStaticPantryFrame() {
    return "pantry_00";
}

std::string BVResUtil::getStaticPantryUnavaiFrame() {
    return "pantry_unavailable";
}

Animation* BVResUtil::getPantryAnim() {
    return getAnimation("pantry_%02d", 4.8387094f, 2);
}

Animation* BVResUtil::getTeleportAnim() {
    return getAnimation("teleportAnim", {"telephonebooth_departure", "telephonebooth_idle"}, 0.1f);
}

std::string BVResUtil::getTeleHeadFirstFrameName() {
    return "tele_head_bg_0";
}

Animation* BVResUtil::getTeleHeadAnim() {
    return getAnimation("tele_head_bg_%d", 0.1f, 10);
}

Animation* BVResUtil::getBoothAriseAnim() {
    return getAnimation("booth_inside_airsing%02d", kTick, 9);
}

Animation* BVResUtil::getBoothWorkingAnim() {
    return getAnimation("booth_inside_working%02d", kTick, 4);
}

// Only levels below kWashingLevels have art; from 3 on the answer is kNoFrame, which callers have
// to expect.
std::string BVResUtil::getWashingAnimFirst(int level) {
    return level < kWashingLevels ? format("washing_frame_l%d_0", level) : kNoFrame;
}

// The doubled percent sign survives the first formatting as a placeholder: level 1 gives
// "washing_frame_l1_%d", which is both pattern and key. Other methods here that format a pattern
// rely on the same trick.
Animation* BVResUtil::getWashingAnim(int level) {
    return getAnimation(format("washing_frame_l%d_%%d", level), 0.1f, 10);
}

std::string BVResUtil::getVehicleInitFrame() {
    return "vehicles5_f00";
}

// The number is drawn before the lookup and becomes part of the key, so each vehicle and side is
// cached once and repeated calls may return different vehicles.
Animation* BVResUtil::getVehicleAnim(eDirection direction) {
    return getAnimation(format(isFront(direction) ? "vehicles%d_f%%02d" : "vehicles%d_b%%02d", randomInt(1, kVehicles)),
                        0.2f, 2);
}

std::string BVResUtil::getMedicalCartInitFrameName(const std::string& name, const std::string& part) {
    return cartStem(__func__, name, part) + "_0";
}

Animation* BVResUtil::getMedicalCartAnim(const std::string& name, const std::string& part) {
    return getAnimation(cartStem(__func__, name, part) + "_%d", cartDelay(), kLastCartFrame);
}

std::string BVResUtil::getMedicalCartAnimBelowPartInitFrame(const std::string& name, int layer) {
    return cartStem(__func__, name, "work_below") + format("_%d_0", layer);
}

// The layer follows the stem: "a_b" with layer 1 gives "a_work_below_b_1_%d". The first frame's
// name above must be built the same way.
Animation* BVResUtil::getMedicalCartAnimBelowPart(const std::string& name, int layer) {
    return getAnimation(cartStem(__func__, name, "work_below") + format("_%d_%%d", layer), cartDelay(), kLastCartFrame);
}

std::string BVResUtil::getMedicalCartUpgradeInitFrameName(const std::string& part) {
    return scaffoldStem(part) + "_0";
}

Animation* BVResUtil::getMedicalCartUpgradeAnim(const std::string& part) {
    return getAnimation(scaffoldStem(part) + "_%d", 0.2f, 20);
}

Animation* BVResUtil::getMedicalCartCaseAnim() {
    return getAnimation("medicalCartContainer_work_%d", 0.3f, 4);
}

Animation* BVResUtil::getDroneGoUpAnim() {
    return getAnimation("droneFlyUp_%d", 0.2f, 10);
}

Animation* BVResUtil::getDroneGoDownAnim() {
    return getAnimation("droneFlyDown_%d", 0.2f, 10);
}

std::string BVResUtil::getParkingArrowFirstFrame() {
    return "parking_arrow_0";
}

Animation* BVResUtil::getParkingArrowAnimate() {
    return getAnimation("parking_arrow_%d", 0.067f, 15);
}

std::string BVResUtil::getEmptyFrame() {
    return "empty";
}

std::string BVResUtil::frameFilter4ZH(const std::string& name) {
    return UTLanguage::isZH() ? name + "_cn" : name;
}

// Runs through the four pictures and back. Number 8 stands twice at the turn and 5 at both ends,
// so a repeated pass holds each end for two frames; one pass takes 0.96 s.
Animation* BVResUtil::getHandAnim() {
    Names names;
    for (const int index : {5, 6, 7, 8, 8, 7, 6, 5}) names.push_back(format("hand_%02d", index));
    return getAnimation("hand_anim", names, 0.12f);
}

Animation* BVResUtil::getIndicatorAnim() {
    return getAnimation("CD_%02d_noArrow", kTick, 15);
}

Animation* BVResUtil::getStomachAnim() {
    return getAnimation("stomach_%02d", kTick, 4);
}

Animation* BVResUtil::getHappyIconAnim() {
    return getAnimation("frame_happiness_content%02d", 0.48387095f, 1);
}

Animation* BVResUtil::getTaskBtnAnimation() {
    return getAnimation("task_up_%d", 0.2f, 9);
}

std::string BVResUtil::getUnavalibleFoodCoverFirst() {
    return "no_food_cover_0";
}

Animation* BVResUtil::getUnavalibleFoodCoverAnim() {
    return getAnimation("no_food_cover_%d", 0.067f, 15);
}

std::string BVResUtil::getMPGTicketDescFirst() {
    return "mpg_ticket_desc_0";
}

Animation* BVResUtil::getMPGTicketDescAnim() {
    return getAnimation("mpg_ticket_desc_%d", 0.1f, 11);
}

std::string BVResUtil::getMonopolyGameMainRoleIdleFrameName(bool front, int role) {
    return heroStem(front, role) + "_idle_0";
}

Animation* BVResUtil::getMonopolyGameMainRoleIdleAnim(bool front, int role) {
    return getAnimation(heroStem(front, role) + "_idle_%d", 0.2f, 10);
}

std::string BVResUtil::getMonopolyGameMainRoleMoveFirst(bool front, int role) {
    return heroStem(front, role) + "_0";
}

// Differs from the idle animation only by the missing "_idle": role 2 from the front gives
// "mainRole2_front_%d".
Animation* BVResUtil::getMonopolyGameMainRoleAnim(bool front, int role) {
    return getAnimation(heroStem(front, role) + "_%d", 0.08f, 10);
}

std::string BVResUtil::getMonopolyGameDicePanelFirst() {
    return "dice_panel_dec_0";
}

Animation* BVResUtil::getMonopolyGameDicePanelAnim() {
    return getAnimation("dice_panel_dec_%d", 0.0667f, 15);
}

Animation* BVResUtil::getDiceRandomAnim() {
    return getAnimation("dice_%d", 0.057f, 25);
}

Animation* BVResUtil::getDiceFinalAnim(int face) {
    return getAnimation(format("dice_%d_%%d", face), 0.057f, 10);
}

std::string BVResUtil::getMPGDiceFaceNormal() {
    return "dice_face";
}

Animation* BVResUtil::getMPGDiceFaceSad() {
    return getAnimation("dice_face_sad_%d", 0.2f, 10);
}

Animation* BVResUtil::getMPGDiceFaceHappy() {
    return getAnimation("dice_face_happy_%d", 0.2f, 10);
}

std::string BVResUtil::getMPGItemBGFirst() {
    return "item_light_0";
}

Animation* BVResUtil::getMPGItemBGGameAnim() {
    return getAnimation("item_light_%d", 0.2f, 2);
}

// Pieces count from 0, four of them on level 2 and three on any other, so a caller can ask for
// rising numbers until kNoFrame comes back.
std::string BVResUtil::getMPGBgFrameName(int level, int piece) {
    return piece < (level == 2 ? 4 : 3) ? format("l%d_bg_%d", level, piece) : kNoFrame;
}

std::string BVResUtil::getMonopolyGameAnimFirst(int level, int decoration) {
    // The level is checked first, as it indexes the table. Level 1 has 14 decorations, so 13 gives
    // "l1_dec_13_0" and 14 gives kNoFrame.
    const bool exists = level >= 0 && level < std::ssize(kBoardDecorations) && decoration < kBoardDecorations[level];
    return exists ? format("l%d_dec_%d_0", level, decoration) : kNoFrame;
}

Animation* BVResUtil::getMonopolyGameAnim(int level, int decoration) {
    return getAnimation(format("l%d_dec_%d_%%d", level, decoration), 0.2f, 20);
}

// A frame under the bare name means a still picture; otherwise the name is a stem and its first
// numbered frame is meant. The frame's sheet must be loaded, or a still picture is taken for an
// animated one.
std::string BVResUtil::getMonopolyGameAnimFirst(const std::string& name) {
    return hasRes(name) ? name : name + "_0";
}

Animation* BVResUtil::getMonopolyGameAnim(const std::string& name) {
    return hasRes(name) ? nullptr : getAnimation(name + "_%d", 0.2f, 10);
}
