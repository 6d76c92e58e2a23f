// The dialog for the block on which the hero has landed: buy it or leave it, or just take note when it is free.
#pragma once

#include "boardgame/UIMPGPanelBase.h"

class UIMonopolyGameSelectPanel : public UIMPGPanelBase {
public:
    // Receives the block's key, or kCanceled.
    using Callback = std::function<void(const std::string& answer)>;
    static constexpr const char* kCanceled = "canceled";

    bool init(const std::string& key, Callback callback, bool hasPrice, int price, int reward);

    void doConfirm() { answer(key_); }
    void doCancel() { answer(kCanceled); }
    void onExitConfirm() { hasPrice_ ? doCancel() : doConfirm(); }

private:
    void addReward(int reward);
    void addPurchaseButtons(int price);
    void answer(const std::string& answer);

    Callback callback_;
    std::string key_;
    bool hasPrice_ = false;
};
