// The base of every pop-up panel: frame, title, close button, and the way in and out. Its origin is the middle of the
// frame's top edge, so everything in a panel has a negative y.
#pragma once

#include "core/Events.h"
#include "ui/IStackablePanel.h"
#include "ui/Layout.h"

class UIPanelBase : public IStackablePanel {
public:
    bool init(float width, float height, bool noCloseButton = false);

    // Does nothing for a panel that is on no stack, or already closing.
    virtual void closeMe();
    virtual void onCloseBtnClick() { closeMe(); }
    void onRemoveFromStackAnimated(std::function<void()> completion) override;

    // Stretches the frame to the new size; the title and the panel's position stay.
    void transToSize(float width, float height);

protected:
    // Whether the panel takes the touch, so that nothing below it does.
    virtual bool onMouseDown(const stage::Touch& touch);

    // Takes what `Listeners::on` takes. The subscription ends with the panel.
    template <class... Args>
    void addCustomeListener(Args&&... args) {
        listeners_.on(std::forward<Args>(args)...);
    }

    void setTitle(std::string_view key);
    stage::Label* addLabel(const ui::LabelLayout& layout) { return ui::addLabel(this, layout); }
    stage::Sprite* addSprite(const ui::SpriteLayout& layout) { return ui::addSprite(this, layout); }
    stage::NineSlice* addFrame(const ui::FrameLayout& layout) { return ui::addFrame(this, layout); }
    BVButton* addButton(const ui::ButtonLayout& layout, std::function<void()> onClick = {}) {
        return ui::addButton(this, layout, std::move(onClick));
    }

    Listeners listeners_;
    stage::Label* titleLabel_ = nullptr;
    stage::NineSlice* frame_ = nullptr;
    stage::NineSlice* pressedFrame_ = nullptr;
    // Null in a panel made without one.
    stage::Button* closeButton_ = nullptr;

private:
    void addCloseButton(float width);
    void showPressedFrame(bool pressed);
    void popIn(float height);
    void stepResize();

    float resizeProgress_ = 0;
    stage::Size resizeFrom_;
    stage::Size resizeTo_;
};
