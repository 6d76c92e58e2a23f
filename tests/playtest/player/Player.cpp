/*
 * Plays the restaurant for a given time or until a condition holds, one errand after another. Each
 * round makes sure that the restaurant shows, clears one dialog page or panel, or else runs the
 * first errand that applies: a tutorial step, the disco, the inherited manage(), or a patient.
 * manage() decides from the model and calls back into the overrides at the end, which open a panel
 * through the hands and press what is in it. An errand that fails is logged and dropped, and the
 * next round decides afresh from the state it finds.
 */
#include "tests/playtest/player/Player.h"

#include <algorithm>

#include "boardgame/BoardRules.h"
#include "boardgame/UIMpgGuidingPanel.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "features/BVNewbeGuide.h"
#include "features/BVTimeModel.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "tests/playtest/WorldView.h"
#include "ui/BVButton.h"
#include "ui/UIStack.h"
#include "world/BVScene.h"
#include "world/VWCheckout.h"
#include "world/VWCustomer.h"
#include "world/VWFoodMachine.h"
#include "world/VWMachineSlot.h"
#include "world/VWMedicalCart.h"

namespace playtest {
namespace {

constexpr double kSecondsToThink = 2;
constexpr int kMostMishapsInARow = 20;
constexpr int kTurnsOfADayTrip = 3;
constexpr int kMostTapsThroughAGuide = 60;
constexpr float kBelowTheGuide = 40;
constexpr double kSecondsToLoad = 60;

Hands::Target named(const std::string& name) {
    // Keeps a copy of the name, since the target is called long after the caller's string may be
    // gone.
    return [name] { return &findObject(name); };
}

Hands::Target checkout(int lineX) {
    return [lineX] { return world().getCheckout(lineX); };
}

Hands::Target slotOf(const BVLineVO& line, int slot) {
    // Holds the line by reference, so the line must outlive the target. The slot's object is
    // looked up anew on each call.
    return [&line, slot] { return world().getMachineSlot(line.lineX, slot); };
}

Hands::Target bodyOf(const BVFoodMachineVO& machine) {
    return [&machine] { return world().getMachineById(machine.id); };
}

Hands::Target cartWithId(int id) {
    return [id] { return world().getMedicalCartById(id); };
}

template <class T>
T& firstShown(const std::function<bool(const T&)>& matches) {
    for (T* node : shown<T>()) {
        if (matches(*node)) return *node;
    }
    // A Failure like any other mishap, so the errand is given up and the next round closes the
    // panel.
    throw Failure("the panel lacks what was looked for");
}

}  // namespace

// The time and the condition are looked at only between rounds, so an errand under way is finished
// even when the time has run out.
void Player::playUntil(const std::function<bool()>& isEnough, double seconds) {
    const double end = static_cast<double>(stage::unixTime()) + seconds;
    for (int mishaps = 0; stage::unixTime() < end && !isEnough();) {
        // Stands outside the try: without the restaurant no later round could do better, so this
        // failure ends the play at once.
        requireRestaurant();
        try {
            // Skips the pause for thought, as the hands have already waited while reading or
            // closing.
            if (hands_.clearTheView()) continue;
            // Only an errand that was carried out clears the count. A round with nothing to do, or
            // one that closed a panel, leaves it as it is.
            if (runOneErrand()) mishaps = 0;
        } catch (const Failure& mishap) {
            // Twenty failures in a row are borne, and the twenty-first is thrown on. Once the game
            // has ended, the first one is.
            if (++mishaps > kMostMishapsInARow || driver_.hasEnded()) throw;
            stage::log("player: %s", mishap.what());
        }
        // Also follows a mishap, which gives the game time to change before the next try. In a
        // round without an errand it is what moves the time on.
        driver_.wait(kSecondsToThink);
    }
}

// Elsewhere, such as on the cover after a restart, the model that the player reads may not have been loaded, and the
// things that it taps are not there.
void Player::requireRestaurant() {
    const auto scene = [this] { return driver_.field("scene"); };
    driver_.waitUntil([&] { return scene() != FieldValue("loading"); }, kSecondsToLoad);
    const FieldValue shown = scene();
    if (shown == FieldValue("restaurant")) return;
    if (shown == FieldValue("ended")) throw Failure("the game has closed itself");
    // The field can hold something other than text; the message then speaks of the "screen".
    const std::string* name = std::get_if<std::string>(&shown);
    throw Failure("the player needs the restaurant, and the " + (name ? *name : "screen") + " shows" +
                  (shown == FieldValue("cover") ? ": `enter` opens it" : ""));
}

bool Player::runOneErrand() {
    if (BVNewbeGuide::getInstance()->shouldGuide("open")) return false;
    // The order is one of precedence, as || stops at the first errand that acts. Tutorial steps
    // come before managing, which might otherwise spend the money they need.
    return followTutorial() || launchDisco() || manage(BVTimeModel::getInstance()->getLocalTimeStamp()) ||
           sendPatientToCart();
}

// ---- What the tutorial teaches ----

bool Player::followTutorial() {
    const BVNewbeGuide* guide = BVNewbeGuide::getInstance();
    // In this state the other steps are not looked at. When no customer can be referred the answer
    // is false, and managing goes on meanwhile.
    if (guide->talkState == BVNewbeGuide::kSellingCustomer) return referSulkingCustomer();
    // A step is due while the guide before it is done and its own is still to come, so it is not
    // repeated once the later guide has been marked.
    if (guide->isGuided("c4") && guide->shouldGuide("c6")) {
        takeDayTrip();
    } else if (guide->isGuided("sauce2") && guide->shouldGuide("sauce4")) {
        putSauceOnFirstLine();
    } else if (model_.level > 1 && !model_.isWareHouseUnlocked() && model_.cash >= model_.getWareHouseUnlockNeed()) {
        unlockWarehouse();
    } else {
        return false;
    }
    return true;
}

bool Player::referSulkingCustomer() {
    const auto found = std::ranges::find_if(model_.customers, [this](const BVCustomerVO* customer) {
        // Only customers who have spawned are considered, since the referral begins with a tap on
        // the customer in the world.
        return customer->spawned && customer->mood == CustomerMood::Angry && model_.canSellCustomer(customer);
    });
    if (found == model_.customers.end()) return false;
    refer(**found);
    return true;
}

void Player::takeDayTrip() {
    hands_.open(named("VWMPGNpc"), "UIMonopolyGameEntriesPanel");
    // Of the boards' buttons, the cheapest is drawn first.
    driver_.run(stage::format("tap-nth-text %d mpg_geme_enter_btn", board::kLevels));
    driver_.run("await 10 scene board\nawait 15 nodes UIMpgGuidingPanel");
    // The guide is tapped through page by page until its panel has gone. The bound keeps a guide
    // that never closes from holding the player for ever.
    for (int taps = 0; taps < kMostTapsThroughAGuide && !shown<UIMpgGuidingPanel>().empty(); ++taps) {
        hands_.tap({stage::visibleSize().width / 2, kBelowTheGuide});
    }
    for (int turn = 0; turn < kTurnsOfADayTrip; ++turn) driver_.run("play-turn");
    // Waits for the restaurant to be back before returning, as the next round needs it.
    driver_.run("tap-frame MPGExitBtn\nawait 5 scene restaurant");
}

void Player::unlockWarehouse() {
    hands_.open(named("VWWareHouse"), "UIUnlockPanel");
    hands_.press("解锁按钮");
}

void Player::putSauceOnFirstLine() {
    hands_.open(checkout(0), "UILineInfoPanel");
    const UIStack& place = firstShown<UIStack>([](const UIStack& stack) { return !stack.isLocked(); });
    // The stack's middle lies below its origin, hence the minus: for a size of 60 by 40 it is (30,
    // -20), which toWorld() turns into a point on the screen.
    hands_.tap(place.toWorld({place.getSize().width / 2, -place.getSize().height / 2}));
    // tap() does not look at what has opened, unlike open(), so the panel is checked here before
    // anything in it is tapped.
    hands_.requirePanel("UIWareHousePanel");
    driver_.run("tap-frame " + model_.wareHouse.stacks.at(0).foodResID + "_x2");
}

bool Player::sendPatientToCart() {
    if (model_.isNeedHospitalGuide()) return false;
    for (const auto& [id, customer] : world().customers()) {
        if (customer->getState() != CUSTOMER_SICK) continue;
        // Holds on to the customer while the map is dragged. The game runs on during the strokes,
        // and the customer may be taken from the world before the tap.
        const stage::Ref<VWCustomer> patient = customer;
        hands_.tapOnMap([&] { return patient->getSickArea().centre(); });
        // Leaving at once also matters for the loop: the tap may have changed the map of customers
        // that it walks through.
        return true;
    }
    return false;
}

bool Player::launchDisco() {
    if (!Hands::sees("启动disco")) return false;
    hands_.press("启动disco");
    return true;
}

// ---- Managing the restaurant ----

void Player::confirmLine(const BVLineVO& line) {
    hands_.open(checkout(line.lineX), "UILineProgressPanel");
    hands_.press("完成按钮");
}

void Player::confirmMachine(BVFoodMachineVO& machine) {
    hands_.open(bodyOf(machine), "UIMachineProgressPanel");
    hands_.press("完成按钮");
}

void Player::confirmCart(BVMedicalCartVO& cart) {
    hands_.open(cartWithId(cart.id), "UIMedicalCartProgressPanel");
    hands_.press("完成按钮");
}

void Player::buildLine() {
    hands_.open(named("VWNewCheckout"), "UILineNewPanel");
    hands_.press("建造按钮");
}

void Player::unlockSlot(const BVLineVO& line) {
    // Slots count from 0, so the number of unlocked slots is also the index of the first locked
    // one: with 2 unlocked, slot 2.
    hands_.open(slotOf(line, line.numSlots), "UIMachineSlotPanel");
    hands_.press("解锁按钮");
}

void Player::buildMachine(const BVLineVO& line, int slot, const BVDetailedFoodMachineVO& kind) {
    hands_.open(slotOf(line, slot), "UIMachineSetupPanel");
    const std::string name = model_.getFoodMachineName(kind.id);
    // The panel shows a card for each kind. The label with the machine's name leads to its card,
    // and the button with the same parent is the one that builds it; searching by the button alone
    // would find the first card's.
    const stage::Node* card =
        firstShown<stage::Label>([&name](const auto& label) { return label.text() == name; }).parent();
    // Kept by reference count, because scrolling lets the game run and the button is needed again
    // afterwards.
    const stage::Ref<BVButton> build =
        &firstShown<BVButton>([card](const auto& button) { return button.parent() == card; });
    hands_.scrollTo(*build->getLabel());
    // Aimed only after the scrolling, which has moved the button.
    hands_.tap(aimAt(*build->getLabel()));
}

void Player::upgradeMachine(BVFoodMachineVO& machine) {
    hands_.open(bodyOf(machine), "UIMachineInfoPanel");
    hands_.press("升级按钮");
}

void Player::buildCart(int id) {
    hands_.open(cartWithId(id), "UIMedicalCartBuildPanel");
    hands_.press("建造按钮");
}

void Player::refer(BVCustomerVO& customer) {
    // Looked up by id on every call. A customer who has left gives null, which the hands turn into
    // a Failure.
    hands_.open([&customer] { return world().getCustomerById(customer.id); }, "UICustomerInfoPanel");
    hands_.press("转卖按钮");
    // The first press only asks for the referral; this one confirms it.
    hands_.press("确定按钮");
}

void Player::expand() {
    hands_.open(named("statue"), "UIUpgrade");
    hands_.press("升级按钮");
}

}  // namespace playtest
