/*
 * Shows one button, the open frame or the lock, and rebuilds it when the locked state changes. The
 * slot's size and callbacks are kept apart from the button, so they carry over to the next one.
 */
#include "ui/UIStack.h"

#include "ui/Layout.h"

using namespace stage;

bool UIStack::init() {
    makeButton();
    return true;
}

void UIStack::makeButton() {
    removeChild(button_);
    button_ = ui::hang(
        this, locked_ ? Button::fromFrames("lockdown", "lockup", "lockup") : Button::fromFrames("mainframe_1"), {});
    // Behind whatever the owner has put into the slot.
    button_->setZOrder(-1);
    button_->setOnClick([this] {
        // Calls a copy, so a handler may replace the callbacks while it runs; an unset one is
        // skipped.
        if (const auto handler = locked_ ? onLockClick_ : onFrameClick_) handler();
    });
    setSize(slotSize_);
}

void UIStack::setLocked(bool locked) {
    if (std::exchange(locked_, locked) != locked) makeButton();
}

void UIStack::setSize(Size size) {
    slotSize_ = size;
    // Height plays no part: a slot 90 wide with a picture 120 wide gives a scale of 0.75.
    if (size.width > 0 && button_->size().width > 0) button_->setScale(size.width / button_->size().width);
}

void UIStack::setCallBacks(std::function<void()> onFrameClick, std::function<void()> onLockClick) {
    onFrameClick_ = std::move(onFrameClick);
    onLockClick_ = std::move(onLockClick);
}
