// What customers leave behind: the coins and tickets of a payment, the effects of a line's sauces, and the shower of
// an explosion.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/events/HudEvents.h"
#include "core/events/SceneEvents.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "features/BVNewbeGuide.h"
#include "features/BVTurboMode.h"
#include "model/BVGameModel.h"
#include "model/rule.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"
#include "world/UISyncScene.h"
#include "world/UTShadowManager.h"
#include "world/VWCheckout.h"
#include "world/VWCustomer.h"

namespace {

using Effects = std::vector<std::string>;

// Settles a customer's stop at a line and pays out an explosion. At a payment the line's foods are
// struck off the missing list, the bill falls due once that list is empty, the sauces act, and the
// route is shortened. The record carries the visit from line to line: continuing tells a later
// line from the first, and sauceEffects lists what has acted. Order matters in onCustomerPay,
// since the shadows read what the bill and the sauces wrote, and the stock is reduced by the
// effects that applySauces returns.
constexpr const char* kPriceEffect = "SAUCE_EFFECT_PRICE";
constexpr const char* kHappinessEffect = "SAUCE_EFFECT_HAPPINESS";
constexpr const char* kExperienceEffect = "SAUCE_EFFECT_EXPERIENCE";
constexpr const char* kDigestEffect = "SAUCE_EFFECT_DIGEST";
constexpr const char* kMovementEffect = "SAUCE_EFFECT_MOVEMENT";

constexpr double kBillPerVipCoin = 10;
constexpr double kAccountantShare = 0.5;
constexpr int kFirstTicketRoll = 45;  // of 0 to 100
constexpr int kLastTicketRoll = 54;

constexpr int kShowerDrops = 10;
constexpr float kShowerDelay = 3;
constexpr float kShowerStagger = 0.05f;
constexpr int kPartingRenqi = 20;
constexpr float kPartingDelay = 3.1f;

int roundedUp(double coins) {
    // The cap is applied before the cast, because converting a double beyond the range of int is
    // undefined.
    return static_cast<int>(std::min<double>(std::ceil(coins), std::numeric_limits<int>::max()));
}

bool contains(const Effects& effects, const std::string& effect) {
    return std::ranges::find(effects, effect) != effects.end();
}

bool serves(const BVLineVO& line, int food) {
    // A food is also served by one of the same kind with a higher number, but not by a lower one.
    return std::ranges::any_of(line.foods, [food](int made) { return kindOf(made) == kindOf(food) && made >= food; });
}

void dropAt(const VWCustomer& customer, eDropType type, int amount, float delay = 0, bool toAccountant = false) {
    UISyncScene::getInstance()->drop(type, amount, customer.x(), customer.y(), delay, toAccountant);
}

void payBill(const VWCustomer& customer, BVCustomerVO& record, const BVLineVO& line) {
    const BVGameModel* model = BVGameModel::getInstance();
    int bill = record.visitEarn;
    // Rounded up, so even a small bill gains a coin: 95 gives 9.5, hence 10 more and a bill of
    // 105.
    if (model->hasVipCustomer(vip::kHigherBills)) bill += roundedUp(bill / kBillPerVipCoin);
    dropAt(customer, DROP_COIN, bill);

    // Ten of the 101 possible rolls, 45 to 54, drop tickets, a little under one in ten.
    if (const int roll = stage::randomInt(0, 100); roll >= kFirstTicketRoll && roll <= kLastTicketRoll) {
        dropAt(customer, DROP_TICKET, model->getMpgTicketDropNumByCusDetailId(record.detailedId));
    }
    // An extra drop that takes nothing from the bill. It is reckoned after the VIP coins: a bill
    // of 105 gives 52.5, so 53.
    if (model->doesOwnNpc("accountant")) dropAt(customer, DROP_COIN, roundedUp(bill * kAccountantShare), 0, true);
    // A factor of 1 stands for no effect. Any other comes on top of the full bill: 0.5 on a bill
    // of 100 drops another 50.
    if (const float factor = line.buffs.getFactor(kPriceEffect); factor != 1) {
        dropAt(customer, DROP_COIN, roundedUp(factor * static_cast<float>(bill)));
        record.sauceEffects.emplace_back(kPriceEffect);
    }
}

bool isTurboIntroduced() {
    return BVNewbeGuide::getInstance()->isGuided("turbo");
}

void flyHappiness(const VWCustomer& customer, int icons) {
    const stage::Vec2 from = UISyncScene::getInstance()->toWorld(customer.position());
    DropVO drop{.x = from.x, .y = from.y};
    // One event for each icon, all starting from the customer's position in world coordinates.
    for (int icon = 0; icon < icons; ++icon) emit(N_UI_HAPPINESS_FLY, &drop);
}

// Answers the effects that have acted. Each acts once in a visit, however many lines offer it.
Effects applySauces(const VWCustomer& customer, BVCustomerVO& record, const BVLineVO& line) {
    Effects used;
    const auto apply = [&](const char* effect, const auto& act) {
        const float factor = line.buffs.getFactor(effect);
        // Skips an effect the line does not offer as well as one that an earlier line of this
        // visit has already given.
        if (factor == 1 || contains(record.sauceEffects, effect)) return;
        act(factor);
        used.emplace_back(effect);
        record.sauceEffects.emplace_back(effect);
    };
    apply(kHappinessEffect, [&](float factor) {
        if (!isTurboIntroduced()) return;
        BVTurboMode::getInstance()->pickSome(static_cast<int>(factor));
        flyHappiness(customer, roundedUp(factor));
    });
    // The fraction is cut off after adding: 10 with a factor of 2.5 becomes 12.
    apply(kExperienceEffect, [&](float factor) { record.expGain = static_cast<int>(factor + record.expGain); });
    apply(kDigestEffect, [&](float factor) { record.digestFactor = factor; });
    apply(kMovementEffect, [&](float factor) { record.moveFactor = factor; });
    // A line without the sauce gives back the customer's own pace, unless an earlier line of this visit changed it.
    if (line.buffs.getFactor(kMovementEffect) == 1 && !contains(record.sauceEffects, kMovementEffect)) {
        record.moveFactor = 1;
    }
    return used;
}

// The first line of a visit uses a unit of each of its sauces, a later line only of those that acted on the customer.
void useUpSauces(const BVCustomerVO& record, const BVLineVO& line, const Effects& used) {
    BVGameModel* model = BVGameModel::getInstance();
    std::vector<int> stacks = line.sauces;
    if (record.continuing) {
        std::erase_if(stacks, [&](int stack) { return !contains(used, model->getSauceEffectByUniqueId(stack)); });
    }
    // The two lists run in parallel, a stack and its amount: stacks 7 and 9 go with amounts 1 and
    // 1.
    if (!stacks.empty()) model->removeSauceFromWareHouse(stacks, std::vector(stacks.size(), 1));
}

void showShadows(VWCustomer& customer, bool shadowed) {
    UTShadowManager* shadows = UTShadowManager::getInstance();
    // Acts only on a change, so a customer who keeps an effect over several lines does not get the
    // shadows twice.
    if (shadowed == shadows->isShadowed(&customer)) return;
    shadowed ? shadows->addShadowsTo(&customer, customer.parent()) : shadows->removeShadowsFrom(&customer);
}

}  // namespace

void BVSceneMediator::onCustomerPay(VWCustomer& customer, BVCustomerVO& record) {
    const BVLineVO* line = model_->currentLineOf(&record);
    if (!line) return;

    // A copy, since the new head of the queue orders at once.
    for (const BVCustomerVO* waiting : std::vector(line->queue)) {
        if (VWCustomer* next = scene_->getCustomerById(waiting->id)) next->queueForward();
    }
    // The digestion of a visit that goes on keeps what an earlier line's sauce made of it: that sauce is used up.
    if (!record.continuing) {
        record.sauceEffects.clear();
        record.digestFactor = 1;
    }

    std::erase_if(record.missingFoods, [line](int food) { return serves(*line, food); });
    // Completeness is judged after this line's foods are struck off, so the bill is paid once, at
    // the line that serves the last of them.
    const bool complete = record.missingFoods.empty();
    // Customers who eat free skip all of payBill, including its tickets and the accountant's
    // share.
    if (complete && !rule::isCustomerFreeToEat(record.vipType)) payBill(customer, record, *line);
    if (record.vipType == vip::kChargesTurbo && isTurboIntroduced()) {
        BVTurboMode::getInstance()->pickOne();
        flyHappiness(customer, 1);
    }
    const Effects used = applySauces(customer, record, *line);
    // Looks at the effects of the whole visit, not just this line's, so shadows stay on at a later
    // line without sauces.
    showShadows(customer, !record.sauceEffects.empty());

    if (VWCheckout* checkout = scene_->getCheckout(line->lineX)) checkout->bow();
    // A finished visit drops any lines still planned. Otherwise only this line comes off the end:
    // 0 and 2 leave 0 as the next stop.
    complete ? record.route.clear() : record.route.pop_back();
    useUpSauces(record, *line, used);
}

void BVSceneMediator::onCustomerDropCoin(VWCustomer* customer, int amount) {
    dropAt(*customer, DROP_COIN, amount);
}

void BVSceneMediator::onCustomerDropRenqi(VWCustomer* customer) {
    dropAt(*customer, DROP_RENQI, customer->customerVO->visitRenqi);
}

void BVSceneMediator::onCustomerExplode(VWCustomer& customer, BVCustomerVO& record) {
    customer.exploding = true;
    const int multiple = record.vipType == vip::kDoubleHarvest ? 2 : 1;
    const int drops = kShowerDrops * multiple;
    // Widened before multiplying, so that a doubled harvest cannot overflow an int.
    const std::int64_t coins = std::int64_t{model_->buffedCustomerHarvest(record.harvest)} * multiple;
    const int tickets = model_->getMpgTicketExplodNumByCusDetailId(record.detailedId);
    // Whole tickets only, and at least one in each drop: 25 over ten drops give 2 each, 4 give 1
    // each.
    const int ticketsEach = std::max(tickets / drops, 1);
    stage::log("mpgTicket => explodeTicketNum: %d", tickets);
    stage::log("mpgTicket => eachTicketNum: %d", ticketsEach);

    // With fewer coins than drops the shower is left out and the remainder below carries them all:
    // 7 coins fall as one drop.
    for (int drop = 1; coins >= drops && drop <= drops; ++drop) {
        // The drops fall one after another: the first at 3.05 and, with ten of them, the last at
        // 3.5.
        const float delay = kShowerDelay + kShowerStagger * drop;
        dropAt(customer, DROP_COIN, static_cast<int>(coins / drops), delay);
        dropAt(customer, DROP_TICKET, ticketsEach, delay);
    }
    // What the even split leaves over: 127 coins make ten drops of 12 and one of 7. Without a
    // remainder no empty drop is made.
    if (coins % drops > 0) dropAt(customer, DROP_COIN, static_cast<int>(coins % drops), kShowerDelay);
    if (record.vipType == vip::kLeavesRenqi) dropAt(customer, DROP_RENQI, kPartingRenqi, kPartingDelay);

    emit(N_ADD_EXCLAMATION, &customer);
    scene_->customerExplode(&record);
}
