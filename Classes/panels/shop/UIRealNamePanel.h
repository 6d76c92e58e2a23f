// What the two real-name panels share: the notice, the reward, and the rule that a player whose unverified time has run
// out sees nothing else until verified. As with the law's own notices, their texts are Chinese in every language.
#pragma once

#include "ui/UIPanelBase.h"

class UIRealNamePanel : public UIPanelBase {
public:
    static constexpr int kGiftCash = 20000;
    static constexpr int kGiftRenqi = 50;

    void closeMe() override;
    void onRemoveFromStack() override;

protected:
    // The remarks follow the law's demand in the notice.
    bool init(float height, const std::string& remarks, bool hideScene);
    void addCaption(std::string_view text, float y);
    void addReward(float y);

private:
    bool hideScene_ = false;
};
