// The stock market: the player's position, with a button that sells it all, and the panel above it that buys shares.
#pragma once

#include "boardgame/UIMPGPanelBase.h"

class BVMonoPolyGameModel;
class BVMonopolyGame;

// The model and the game are held as plain pointers, which do not keep their objects alive, so
// both must outlive the panel.
class UIMPGStockPanel : public UIMPGPanelBase {
public:
    bool init(BVMonoPolyGameModel& model, BVMonopolyGame* game, std::function<void()> onClose);

    void on_sell_btn_click();
    void on_buy_btn_click();
    void refresh_stock_info();

private:
    BVMonoPolyGameModel* model_ = nullptr;
    BVMonopolyGame* game_ = nullptr;
    // The labels are null until they are assigned, so nothing may write to them before that.
    stage::Label* profit_ = nullptr;
    stage::Label* price_ = nullptr;
    stage::Label* held_ = nullptr;
    stage::Label* holdPrice_ = nullptr;
};

class UIMPGStockBuyPanel : public UIMPGPanelBase {
public:
    bool init(BVMonoPolyGameModel* model, BVMonopolyGame* game, std::function<void()> onBought);

    void onClickPlusBtn();
    void onClickMinesBtn();
    void onClean();
    void onConfirm();
    void refreshInfo();

private:
    void addStepButton(const std::string& frame, float x, std::function<void()> onClick);

    BVMonoPolyGameModel* model_ = nullptr;
    BVMonopolyGame* game_ = nullptr;
    // Kept by value, so whatever the callback captures by reference or pointer has to live as long
    // as this panel.
    std::function<void()> onBought_;
    // A new panel starts with no shares chosen.
    int quantity_ = 0;
    stage::Label* total_ = nullptr;
    stage::Label* price_ = nullptr;
    stage::Label* quantityLabel_ = nullptr;
};
