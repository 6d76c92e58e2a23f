/*
 * Shows a title and a text over one or two buttons and passes true or false to the callback as the
 * panel leaves.
 */
#include "boardgame/UIMpgSelectionPanel.h"

bool UIMpgSelectionPanel::init(bool twoButtons, const std::string& title, const std::string& text, Callback callback) {
    callback_ = std::move(callback);
    ui::addSprite(this, {.frame = "mpg_selection_panel"});
    addTitle(title, 60);
    board::addCaption(this, {.text = text, .size = 24, .box = {0, 35, 380, 110}, .anchor = stage::anchor::kTop});

    // Shared by both layouts, so a lone button also answers true.
    const auto confirm = [this] { onConfirmBtnClicked(); };
    if (twoButtons) {
        addKey({.frame = "MPGOrangeBtn", .box = {-54, -50, 95, 40}, .caption = "取消按钮"},
               [this] { onCancelBtnClicked(); });
        addKey({.box = {52, -50, 95, 40}, .caption = "确定按钮"}, confirm);
    } else {
        addKey({.box = {0, -50, 120, 40}, .caption = "好的按钮"}, confirm);
    }
    return UIMPGPanelBase::init(true);
}

void UIMpgSelectionPanel::answer(bool confirmed) {
    leaveAfter([&] {
        // The callback is optional, so a box that only informs can leave it out.
        if (callback_) callback_(confirmed);
    });
}
