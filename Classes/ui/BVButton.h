// The game's push button: a nine-slice that follows a type and a state, with a caption, an optional icon and value,
// and a long press that repeats. Its origin is its centre.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace stage {
class Button;
class Label;
class NineSlice;
class Sprite;
class Touch;
}  // namespace stage

class BVButton : public stage::Node {
public:
    enum eBVBtnType {
        BTN_YELLOW,
        BTN_GREEN,
        BTN_GREEN_OIL,
        BTN_BLUE,
        BTN_RED,
        BTN_RED_CASH,
        BTN_YELLOW_CASH,
        BTN_YELLOW_OIL,
        BTN_YELLOW_TV,
        BTN_MPG_PURPLE,
        BTN_MPG_ORANGE,
        BTN_MPG_GREEN,
    };
    enum eBVBtnState { BTN_STATE_NORMAL, BTN_STATE_PRESSED, BTN_STATE_ACCELERATING, BTN_STATE_UNAVAILABLE };

    bool init(eBVBtnType type, stage::Size size);
    bool init(eBVBtnType type, stage::Vec2 position, stage::Size size, stage::Node* parent);

    void setBtnType(eBVBtnType type);
    void setPreferredSize(stage::Size size);
    // The unavailable state only greys the button; `setEnabled(false)` also makes it deaf.
    void setState(eBVBtnState state);
    eBVBtnState getState() const { return btnState_; }
    void setEnabled(bool enabled);

    void setString(const std::string& text);
    void setFntColor(stage::Color color);
    stage::Label* getLabel();
    // Gives the button the icon of that type, if it has one.
    void setIconLabel(eBVBtnType type);
    void setIcon(const std::string& frameName, float scale);
    stage::Sprite* getIcon() const { return icon_; }
    // Only a button with an icon has a value.
    void setVal(int value);
    void setValWithFlag(int value);
    stage::Label* getValLabel() const { return valLabel_; }

    void showFlashing();
    void hideFlashing();
    void showDiscount(const std::string& text);

    // In the parent's coordinates.
    stage::Rect getHitArea() const;
    bool hitTest(stage::Vec2 point) const { return getHitArea().contains(point); }

    // Each of these four may answer false to keep the button from changing its look.
    std::function<bool()> pressHandler;
    std::function<bool()> releaseHandler;
    std::function<bool()> cancelHandler;
    std::function<bool()> moveHandler;
    std::function<void()> longPressHandler;
    std::function<void()> clickHandler;
    float longPressInterval = 1;
    stage::Ref<stage::InputListener> touchListener;

private:
    void showFrame(const std::string& frameName);
    void accelerateStep();
    void validateLabelPos();
    void validateFntColor();

    void startEventListener();
    bool isUnder(const stage::Touch& touch) const;
    bool onTouchBegan(const stage::Touch& touch);
    void onTouchMoved(const stage::Touch& touch);
    void onTouchEnded();
    void onTouchCancelled();
    void onTouchLong();
    void stopLongPress();

    eBVBtnType btnType_ = BTN_YELLOW;
    eBVBtnState btnState_ = BTN_STATE_NORMAL;
    stage::Size preferredSize_;
    int acceleratorIndex_ = 0;
    float captionY_ = 0;
    stage::NineSlice* background_ = nullptr;
    stage::Label* caption_ = nullptr;
    stage::Label* valLabel_ = nullptr;
    stage::Sprite* icon_ = nullptr;
    stage::Sprite* flashLight_ = nullptr;
};

using enum BVButton::eBVBtnType;
using enum BVButton::eBVBtnState;

// A plain engine button of one frame, hanging from its top-left corner at whole points.
stage::Button* BTN(const std::string& frameName, stage::Vec2 position, std::function<void()> onClick,
                   stage::Node* parent);
