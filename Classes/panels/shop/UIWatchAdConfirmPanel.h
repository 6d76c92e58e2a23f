// Asks whether the player wants to watch an advertisement for a benefit.
#pragma once

#include <functional>
#include <string>

#include "ui/UIPanelBase.h"

class UIWatchAdConfirmPanel : public UIPanelBase {
public:
    bool init();

    // An empty name gives the icon's room to the text.
    void setIcon(const std::string& frameName);
    void setLabel(const std::string& text) { label_->setText(text); }
    void setAdId(const std::string& placementId) { adId_ = placementId; }
    // Runs at most once, long after the panel has gone.
    void setRewardVideoCallback(std::function<void()> callback) { onReward_ = std::move(callback); }
    // For the cancel button alone, not for the other ways of closing.
    void setCancelBtnCallback(std::function<void()> callback) { onCancel_ = std::move(callback); }

private:
    void onWatchButton();
    void onCancelButton();

    stage::Label* label_ = nullptr;
    stage::Sprite* icon_ = nullptr;
    std::string adId_;
    std::function<void()> onReward_;
    std::function<void()> onCancel_;
};
