// What a cell does to the player, and how that is shown.
#include "boardgame/BVMonopolyGame.h"
#include "boardgame/UIMPGPackPanel.h"
#include "boardgame/UIMPGStockPanel.h"
#include "boardgame/UIMonopolyGameSelectPanel.h"
#include "core/CustomActions.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"

using namespace stage;

namespace {

constexpr float kGainSeconds = 0.7f;
constexpr int kGainZ = 108;
constexpr int kSinkingGainZ = 101;
constexpr float kBulletSeconds = 3;

}  // namespace

// Routes the key of the cell the hero stands on. "empty" goes straight to checkHealth, "stock"
// opens a panel that calls it on closing, and any other key opens the select panel, whose answer
// goes on to buyGift or releaseResult.
void BVMonopolyGame::analyzeResult(const std::string& key) {
    if (key == "empty") return checkHealth();
    if (key == "stock") {
        model_.refreshStockPrice();
        return addChild(make_auto<UIMPGStockPanel>(model_, this, [this] { checkHealth(); }), kLandingZ);
    }
    // Zero means there is nothing to pay, and the answer then skips buyGift and goes directly to
    // releaseResult.
    const int price = model_.calcPaymentVal(key);
    const bool hasPrice = price != 0;
    // hasPrice is captured by value because the answer comes after this function has returned.
    const auto onAnswer = [this, hasPrice](const std::string& answer) {
        hasPrice ? buyGift(answer) : releaseResult(answer);
    };
    addChild(make_auto<UIMonopolyGameSelectPanel>(key, onAnswer, hasPrice, price, model_.get_block_reward_value(key)),
             kLandingZ);
}

// The answer is either kCanceled, which costs nothing and changes nothing, or the key to buy.
void BVMonopolyGame::buyGift(const std::string& answer) {
    if (answer == UIMonopolyGameSelectPanel::kCanceled) return checkHealth();
    // A refused purchase leaves through showBulletText, which calls checkHealth once its text has
    // gone, so nothing more is needed on this path.
    if (!model_.buyBlock(answer)) return showBulletText(tr("cash_is_not_enough_label"));
    releaseResult(answer);
    flyInIconToPack(answer + "_icon", model_.get_block_reward_value(answer));
    showCash(model_.get_cash_value());
}

// Enters a result in the model, then either sends its icon to the pack or carries out its effect
// on the spot.
void BVMonopolyGame::releaseResult(const std::string& key) {
    // Comes first, because applyAtOnce afterwards reads the losses and the cash from the model.
    model_.recordResult(key);
    // A result that goes into the pack returns here without calling checkHealth, since the icon's
    // flight ends with that call.
    if (!model_.shouldImplementImmediately(key))
        return flyInIconToPack(key + "_icon", model_.get_block_reward_value(key));
    applyAtOnce(key);
    checkHealth();
}

// Shows the effect of a result that is not kept for later. A key without a branch here passes
// through with no effect.
void BVMonopolyGame::applyAtOnce(const std::string& key) {
    if (key == "stop_touring") {
        logExit("exit_mpg_game_forcelly");
        executeGameOverProgram();
    } else if (key == "lose_cus") {
        // A loss of zero gives no icon. When both kinds of customers are lost, both icons leave at
        // the same time.
        if (const int lost = model_.advancedCustomersLost()) flyOutIconFromPack("advence_cus_icon", lost);
        if (const int lost = model_.customersLost()) flyOutIconFromPack("cus_icon", lost);
    } else if (key == "fine") {
        // The amount is passed without a minus sign because flyOutIconFromPack negates it for
        // display: 30 is shown as -30.
        flyOutIconFromPack("mpg_cash_icon", model_.get_block_reward_value(key));
        showCash(model_.get_cash_value());
    } else if (key == "stock_up") {
        showBulletText(tr("stock_keep_up"));
    } else if (key == "stock_down") {
        showBulletText(tr("stock_keep_down"));
    }
}

void BVMonopolyGame::flyInIconToPack(const std::string& frame, int amount) {
    // The button is at its largest after 0.5 + 0.15 = 0.65 seconds, just before the icon arrives
    // at kGainSeconds, and is back at kPackScale after 0.8.
    packButton_->run(act::sequence({act::delay(0.5f), act::scaleTo(0.15f, 1.8f), act::scaleTo(0.15f, kPackScale)}));

    const Vec2 centre = visibleSize().centre();
    const float scale = UIMPGPanelBase::getPanelScale();
    Sprite* icon =
        ui::addSprite(this, {.frame = frame, .at = centre + Vec2{0, 20 * scale}, .scale = scale, .z = kGainZ});
    board::addNumber(icon, amount, {icon->size().width / 2, -10}, anchor::kCentre, 1);
    // Has to follow addNumber, because it marks the children that exist at this moment; otherwise
    // the number would not fade with its icon.
    board::fadeTogether(icon);

    const Vec2 pack = packButton_->position();
    // Control points of the curve, both in the button's column: one above the screen's centre, one
    // below the button. The flight ends on the button itself, and the random offsets vary the arc.
    const Vec2 above{pack.x, centre.y + randomInt(50, 100)};
    const Vec2 below{pack.x, pack.y - randomInt(50, 100)};
    // Partway through the flight the icon drops from kGainZ to kSinkingGainZ and starts to fade.
    // The delay and the fade add up to 0.2 + 0.5 = 0.7 seconds, so it vanishes exactly on arrival;
    // change them together with kGainSeconds.
    Action* sink =
        act::sequence({act::delay(0.2f), act::call([icon] { icon->setZOrder(kSinkingGainZ); }), act::fadeOut(0.5f)});
    icon->run(act::sequence(
        {act::parallel({act::scaleTo(kGainSeconds, 1), act::bezierTo(kGainSeconds, above, below, pack), sink}),
         act::call([this] {
             checkHealth();
             showCash(model_.get_cash_value());
         }),
         act::removeSelf()}));
}

void BVMonopolyGame::flyOutIconFromPack(const std::string& frame, int amount) {
    const Vec2 pack = packButton_->position();
    Sprite* icon = ui::addSprite(this, {.frame = frame, .at = pack + Vec2{0, 20}});
    board::addNumber(icon, -amount, {icon->size().width / 2, -20}, anchor::kCentre, 1);
    board::fadeTogether(icon);
    // Hidden until the short delay has passed, after which the icon rises for one second and fades
    // during the second half of it.
    icon->setOpacity(0);
    icon->run(act::sequence(
        {act::delay(0.1f), act::call([icon] { icon->setOpacity(255); }),
         act::parallel({act::sequence({act::delay(0.5f), act::fadeOut(0.5f)}), act::moveTo(1, pack + Vec2{0, 240})}),
         act::call([this] { checkHealth(); }), act::removeSelf()}));

    // The shake displaces the button, so it is put back on a fixed spot; overlapping shakes
    // therefore cannot leave it off its place.
    packButton_->run(
        act::sequence({make_auto<UTShake>(5, 0.5f), act::call([this] { packButton_->setPosition(kPackHome); })}));
}

// Floats a line of text up from the screen's centre and then calls checkHealth, which lets callers
// return right after it.
void BVMonopolyGame::showBulletText(const std::string& text) {
    const Size screen = visibleSize();
    // Above the stock panels, whose answers these texts are.
    Label* label = ui::addLabel(this, {.text = text,
                                       .box = {screen.centre(), {screen.width - 50, 50}},
                                       .anchor = anchor::kCentre,
                                       .bold = true,
                                       .z = kMessageZ});
    label->setOutline({204, 102, 187}, 2);
    label->setShadow({103, 122, 122, 206}, {2, -2});
    label->setOpacity(0);
    // The text is visible for 0.3 + 1.4 + 0.3 = 2 seconds, but the move takes kBulletSeconds. With
    // the opening delay, checkHealth therefore runs after 3.3 seconds, well after the text has
    // faded.
    label->run(act::sequence({act::delay(0.3f),
                              act::parallel({act::sequence({act::fadeIn(0.3f), act::delay(1.4f), act::fadeOut(0.3f)}),
                                             act::moveTo(kBulletSeconds, {screen.width / 2, screen.height / 1.2f})}),
                              act::call([this] { checkHealth(); }), act::removeSelf()}));
}

void BVMonopolyGame::onPackBtnPressed() {
    if (guiding_ || gameOver_) return;
    auto* panel = make_auto<UIMPGPackPanel>(packContent(), this);
    panel->setZOrder(kPanelZ);
    showPanelOnStack(panel);
}

// Works on a copy, so the shares are shown in the pack without entering the model's results. With
// no shares held, no "stock" entry is added.
board::Results BVMonopolyGame::packContent() const {
    board::Results content = model_.get_result_list();
    if (const int shares = model_.getStockHoldNum(); shares > 0) content["stock"] = shares;
    return content;
}
