// The board game's message box, with one button or two. It takes texts, not keys.
#pragma once

#include "boardgame/UIMPGPanelBase.h"

class UIMpgSelectionPanel : public UIMPGPanelBase {
public:
    using Callback = std::function<void(bool confirmed)>;

    bool init(bool twoButtons, const std::string& title, const std::string& text, Callback callback = {});

    void onCancelBtnClicked() { answer(false); }
    void onConfirmBtnClicked() { answer(true); }

private:
    void answer(bool confirmed);

    Callback callback_;
};
