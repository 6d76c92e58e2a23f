/*
 * Two panels for trading shares. The first shows the figures and sells; its buy button opens the
 * second on top, which gathers a quantity in lots and passes it to the model when confirmed.
 * Price, cash and holding stay in the model and are read again after a trade, while the quantity
 * not yet bought lives in the second panel alone.
 */
#include "boardgame/UIMPGStockPanel.h"

#include <algorithm>

#include "boardgame/BVMonopolyGame.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/widgets/Button.h"

using namespace stage;
using std::to_string;

namespace {

// Shares added or taken off by one press of a step button.
constexpr int kLot = 100;
constexpr Color kAmountColor{255, 255, 117};
constexpr Color kPriceColor{234, 83, 252};
constexpr Color kHoldPriceColor{1, 229, 110};
constexpr Color kQuantityColor{1, 207, 99};

// A caption that ends at the point, and the label for the value that follows it.
Label* addFigure(Node* panel, std::string_view key, Vec2 at, Color color) {
    // At a caption's half scale this covers 50 by 15 on the panel.
    constexpr Size kBox{100, 30};
    board::addCaption(panel,
                      {.key = key, .size = 18, .box = {at, kBox}, .align = HAlign::right, .anchor = anchor::kTopRight});
    return board::addCaption(panel,
                             {.size = 18, .box = {at + Vec2{3, 0}, kBox}, .align = HAlign::left, .color = color});
}

}  // namespace

bool UIMPGStockPanel::init(BVMonoPolyGameModel& model, BVMonopolyGame* game, std::function<void()> onClose) {
    model_ = &model;
    game_ = game;

    ui::addSprite(this, {.frame = "stock_panel"});
    profit_ = addFigure(this, "stock_state_label", {-49, -25}, kAmountColor);
    price_ = addFigure(this, "stock_price_label", {-49, -40}, kPriceColor);
    held_ = addFigure(this, "stock_hold_num_label", {43, -25}, kAmountColor);
    holdPrice_ = addFigure(this, "stock_bought_price_label", {43, -40}, kHoldPriceColor);
    // Writes to all four value labels, so it has to follow their creation.
    refresh_stock_info();

    addKey({.frame = "MPGPurpalBtn", .box = {-53, -88, 90, 35}, .caption = "stock_sell_all_btn", .captionSize = 26},
           [this] { on_sell_btn_click(); });
    addKey({.box = {47, -88, 90, 35}, .caption = "stock_buy_btn", .captionSize = 26}, [this] { on_buy_btn_click(); });
    addTitle(tr("stock_panel_title"), 98);
    // Closing is what ends the visit: selling and buying leave this panel open, so the player can
    // trade several times before onClose runs.
    addCloseButton({108, 86}, [this, onClose = std::move(onClose)] { leaveAfter(onClose); });
    return UIMPGPanelBase::init(true);
}

void UIMPGStockPanel::on_sell_btn_click() {
    // Read before the sale, because the message below still needs the number of shares sold.
    const int shares = model_->getStockHoldNum();
    if (shares < 1) return game_->showBulletText(tr("stock_empty_text"));
    const int gain = model_->sellStock();
    game_->flyInIconToPack("mpg_cash_icon", gain);
    game_->showCash(model_->get_cash_value());
    game_->showBulletText(tr("sell_stock_text", shares, gain));
    refresh_stock_info();
}

void UIMPGStockPanel::on_buy_btn_click() {
    // Added to the game instead of this panel, so it does not inherit this panel's scale and
    // position, and one order higher to lie on top. As it is no child of this panel, its callback
    // is bound to this panel's lifetime.
    game_->addChild(
        make_auto<UIMPGStockBuyPanel>(model_, game_, whileAlive(this, &UIMPGStockPanel::refresh_stock_info)),
        zOrder() + 1);
}

void UIMPGStockPanel::refresh_stock_info() {
    profit_->setText(to_string(model_->getStockProfit()));
    price_->setText(to_string(model_->getStockCurrentPrice()));
    held_->setText(to_string(model_->getStockHoldNum()));
    holdPrice_->setText(format("%.2f", model_->getStockHoldPrice()));
}

bool UIMPGStockBuyPanel::init(BVMonoPolyGameModel* model, BVMonopolyGame* game, std::function<void()> onBought) {
    model_ = model;
    game_ = game;
    onBought_ = std::move(onBought);

    ui::addSprite(this, {.frame = "stock_buy_panel"});
    // Leaves without an answer, so the chosen quantity is dropped and onBought_ is not called.
    addCloseButton({86.5, 60}, [this] { onExit(0); });
    total_ = addFigure(this, "stock_buy_price_total_text", {20, 38}, kAmountColor);
    price_ = addFigure(this, "stock_buy_price_text", {20, 20}, kPriceColor);
    addStepButton("MPG_plus_btn", 57, [this] { onClickPlusBtn(); });
    addStepButton("MPG_mines_btn", -67, [this] { onClickMinesBtn(); });
    quantityLabel_ = board::addCaption(
        this, {.size = 30, .box = {-5, -23.5, 150, 44}, .anchor = anchor::kCentre, .color = kQuantityColor});
    // Needs the total, price and quantity labels created above.
    refreshInfo();

    addKey({.frame = "MPGOrangeBtn", .box = {-45, -63, 78, 34}, .caption = "stock_clear_btn", .captionSize = 30},
           [this] { onClean(); });
    addKey({.box = {35, -63, 78, 34}, .caption = "确定按钮", .captionSize = 30}, [this] { onConfirm(); });
    return UIMPGPanelBase::init(true);
}

void UIMPGStockBuyPanel::addStepButton(const std::string& frame, float x, std::function<void()> onClick) {
    Button* button = addButton(frame, frame + "_down", {x, -23.5}, std::move(onClick));
    const Rect box{button->size().width / 2 - 0.5f, 11, 100, 30};
    board::addCaption(button, {.text = to_string(kLot), .size = 18, .box = box, .anchor = anchor::kCentre});
}

void UIMPGStockBuyPanel::onClickPlusBtn() {
    // Tests the total as it would be after the press. With 5000 in cash at a price of 20, 200
    // shares cost 4000, but a third lot would need 6000 and is refused, leaving the quantity at
    // 200. A total equal to the cash is allowed.
    if (model_->get_cash_value() < (quantity_ + kLot) * model_->getStockCurrentPrice()) {
        return game_->showBulletText(tr("cash_not_enough_air_coin"));
    }
    quantity_ += kLot;
    refreshInfo();
}

void UIMPGStockBuyPanel::onClickMinesBtn() {
    // Stops at zero, so the quantity is never negative.
    quantity_ = std::max(quantity_ - kLot, 0);
    refreshInfo();
}

void UIMPGStockBuyPanel::onClean() {
    quantity_ = 0;
    refreshInfo();
}

// Brings the three labels in line with quantity_ and the model's price; called after each change
// of the quantity.
void UIMPGStockBuyPanel::refreshInfo() {
    const int price = model_->getStockCurrentPrice();
    quantityLabel_->setText(to_string(quantity_));
    total_->setText(to_string(price * quantity_));
    price_->setText(to_string(price));
}

void UIMPGStockBuyPanel::onConfirm() {
    // With nothing chosen the panel stays open and gives no answer.
    if (quantity_ < 1) return;
    // Going through leaveAfter means that a second confirmation during the slide out cannot buy
    // again.
    leaveAfter([this] {
        // The model has the last word on whether the purchase goes through; the panel closes
        // either way, and the text tells which it was.
        const bool bought = model_->buyStock(quantity_);
        game_->showBulletText(bought ? tr("bought_air_coin_text", quantity_) : tr("cash_not_enough_air_coin"));
        game_->showCash(model_->get_cash_value());
        // Despite its name this also runs after a refused purchase, where it merely makes the
        // first panel read its figures again.
        onBought_();
    });
}
