/*
 * Draws a button from a stretchable background with an optional caption, icon and value, and turns
 * touches into handler calls. The type picks a row of kLooks, and setState() derives frame,
 * caption height and colour from it. A touch moves the state from normal to pressed and back, and
 * the press, move, release and cancel handlers can each refuse their step by returning false. Two
 * timers beside this turn a held touch into repeated long-press calls.
 */
#include "ui/BVButton.h"

#include <cmath>
#include <optional>

#include "BVResUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/render/ClipNode.h"
#include "engine/widgets/Button.h"
#include "model/rule.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

// One row per button type, found by using the type as index, so the rows must keep the order of
// the enum. Without an icon there is no value label either. Without a caption colour, the label's
// colour is changed only when the button becomes unavailable.
struct Look {
    const char* normalFrameName;
    const char* pressedFrameName;
    const char* icon;
    std::optional<Color> caption;
};

constexpr Color kOrange{237, 110, 69};
constexpr Color kPurple{85, 60, 133};
constexpr Color kUnavailable{193, 193, 193};

// By type.
constexpr Look kLooks[] = {
    {"button_yellow", "button_yellow_pressed", nullptr, kOrange},
    {"button_green", "button_green_pressed", nullptr, kPurple},
    {"button_green", "button_green_pressed", "icon_oil", kPurple},
    {"button_blue", "button_blue_pressed", nullptr, kPurple},
    {"button_red", "button_red_pressed", nullptr, color::kWhite},
    {"button_red", "button_red_pressed", "icon_cash", std::nullopt},
    {"button_yellow", "button_yellow_pressed", "icon_cash", kOrange},
    {"button_yellow", "button_yellow_pressed", "icon_oil", kOrange},
    {"button_yellow", "button_yellow_pressed", "portrait_tv", kOrange},
    {"MPGPurpalBtn", "MPGPurpalBtnDown", nullptr, std::nullopt},
    {"MPGOrangeBtn", "MPGOrangeBtnDown", nullptr, std::nullopt},
    {"MPGGreenBtn", "MPGGreenBtnDown", nullptr, std::nullopt},
};

constexpr float kIconScale = 0.7f;
constexpr float kTvIconScale = 0.8f;
constexpr float kPressedCaptionDrop = 4;
// With an icon, the caption has this share of the height and the value the rest.
constexpr float kCaptionShare = 0.625f;
constexpr float kValueWidth = 92;

constexpr const char* kAccelerateKey = "accelerateStep";
constexpr int kAcceleratorFrames = 5;
constexpr float kAcceleratorDelay = 0.1f;
constexpr const char* kLongPressKey = "BVButtonLongPress";
constexpr const char* kLongPressingKey = "BVButtonLongPressing";
constexpr float kLongPressDelay = 0.5f;
constexpr float kFlashSeconds = 0.8f;

// Asks a copy, because a handler may replace itself.
bool allows(std::function<bool()> handler) {
    // A handler that is not set counts as consent.
    return !handler || handler();
}

void notify(std::function<void()> handler) {
    if (handler) handler();
}

}  // namespace

// The background comes first because the steps after it draw on it. The size must be known before
// setIconLabel(), which places the icon by the button's height.
bool BVButton::init(eBVBtnType type, Size size) {
    background_ = BVResUtil::getS9Sprite("button_yellow");
    addChild(background_);
    setBtnType(type);
    setPreferredSize(size);
    setIconLabel(type);
    startEventListener();
    setState(BTN_STATE_NORMAL);
    return true;
}

bool BVButton::init(eBVBtnType type, Vec2 position, Size size, Node* parent) {
    init(type, size);
    setPosition(position);
    parent->addChild(this);
    return true;
}

void BVButton::setBtnType(eBVBtnType type) {
    btnType_ = type;
    showFrame(kLooks[type].normalFrameName);
}

// Insets belong to a frame, so they are set anew with each one, and the size is applied again so
// that the button keeps its dimensions.
void BVButton::showFrame(const std::string& frameName) {
    background_->setFrame(frameName);
    background_->setCapInsets(BVResUtil::getS9CapInset(frameName));
    background_->setSize(preferredSize_);
}

// Positions are measured from the middle of the button. At a height of 100 the television icon
// sits at -28 and other icons at -22.
void BVButton::setPreferredSize(Size size) {
    preferredSize_ = size;
    background_->setSize(size);
    if (icon_ && btnType_ == BTN_YELLOW_TV) {
        icon_->setPosition({0, 22 - size.height / 2});
        icon_->setScale(kTvIconScale);
    } else if (icon_) {
        icon_->setPosition({-40, 28 - size.height / 2});
    }
    validateLabelPos();
}

void BVButton::setState(eBVBtnState state) {
    const auto placeCaption = [this](float drop) {
        // Measured from the resting height and not from the current one, so repeated presses do
        // not push the caption further down.
        if (caption_) caption_->setY(captionY_ - drop);
    };
    // Entering another state ends the accelerator animation, which would otherwise keep replacing
    // the background.
    if (state != BTN_STATE_ACCELERATING) unschedule(kAccelerateKey);
    switch (state) {
        case BTN_STATE_NORMAL:
            showFrame(kLooks[btnType_].normalFrameName);
            placeCaption(0);
            break;
        case BTN_STATE_PRESSED:
            showFrame(kLooks[btnType_].pressedFrameName);
            placeCaption(kPressedCaptionDrop);
            break;
        case BTN_STATE_ACCELERATING:
            // Asking again while the animation runs leaves it at its current frame instead of
            // starting over.
            if (isScheduled(kAccelerateKey)) break;
            acceleratorIndex_ = 0;
            scheduleEvery(kAccelerateKey, kAcceleratorDelay, [this] { accelerateStep(); });
            // Shows the first frame at once. The index is raised before it is drawn, so the
            // sequence is 01, 02, 03, 04, 00.
            accelerateStep();
            placeCaption(kPressedCaptionDrop);
            break;
        case BTN_STATE_UNAVAILABLE: showFrame("button_Unavailable"); break;
    }
    btnState_ = state;
    validateFntColor();
}

void BVButton::accelerateStep() {
    acceleratorIndex_ = (acceleratorIndex_ + 1) % kAcceleratorFrames;
    showFrame(stage::format("button_yellow_accelerator%02d", acceleratorIndex_));
}

void BVButton::setEnabled(bool enabled) {
    touchListener->setEnabled(enabled);
    // The repeating timer does not depend on the listener and would go on calling longPressHandler
    // on a disabled button.
    if (!enabled) stopLongPress();
    setState(enabled ? BTN_STATE_NORMAL : BTN_STATE_UNAVAILABLE);
}

void BVButton::setString(const std::string& text) {
    getLabel()->setText(text);
}

void BVButton::setFntColor(Color color) {
    getLabel()->setTextColor(color);
}

// Creates the caption on first use. The value label is made only in that same moment and only if
// there is already an icon; one added later brings no value label.
Label* BVButton::getLabel() {
    if (caption_) return caption_;
    caption_ = ui::addLabel(this, {.size = icon_ ? 30.f : 32.f, .bold = true});
    if (icon_) valLabel_ = ui::addLabel(this, {.type = BVLabel::NUMBER_FONT, .align = HAlign::left});
    validateLabelPos();
    if (valLabel_) {
        // They go with the icon, which starts further left than where a later resize puts it.
        caption_->setX(caption_->x() - 5);
        valLabel_->setX(valLabel_->x() - 5);
    }
    return caption_;
}

// With a value label and a height of 80, the caption takes the upper 50 and the value the lower
// 30. Without one, the caption has nearly the whole button. Does nothing until there is a caption.
void BVButton::validateLabelPos() {
    if (!caption_) return;
    const float width = preferredSize_.width - 10;
    const float height = preferredSize_.height;
    if (valLabel_) {
        const float valueHeight = (1 - kCaptionShare) * height;
        caption_->setPosition({-width / 2, height / 2});
        caption_->setDimensions({width, kCaptionShare * height});
        valLabel_->setPosition({-3, valueHeight - height / 2 + 5});
        valLabel_->setDimensions({kValueWidth, valueHeight});
    } else {
        caption_->setPosition({2 - width / 2, height / 2});
        caption_->setDimensions({width - 10, height - 4});
    }
    // Remembers the resting height that setState() lowers the caption from.
    captionY_ = caption_->y();
}

void BVButton::validateFntColor() {
    const auto color = btnState_ == BTN_STATE_UNAVAILABLE ? kUnavailable : kLooks[btnType_].caption;
    // Setting a colour creates the caption if there is none, so types with a colour own an empty
    // caption from init() on.
    if (color) setFntColor(*color);
}

void BVButton::setIconLabel(eBVBtnType type) {
    if (const char* icon = kLooks[type].icon) {
        // The icon has to exist before getLabel(), which otherwise makes no value label.
        setIcon(icon, kIconScale);
        getLabel();
    }
    validateFntColor();
}

void BVButton::setIcon(const std::string& frameName, float scale) {
    // An existing icon only changes its picture; its place and scale stay, and the scale passed in
    // is not used.
    if (icon_) return icon_->setFrame(frameName);
    const float bottom = -preferredSize_.height / 2;
    icon_ = btnType_ == BTN_YELLOW_TV
                ? ui::addSprite(this, {.frame = frameName, .at = {0, bottom + 25}, .scale = kTvIconScale})
                : ui::addSprite(this, {.frame = frameName, .at = {-50, bottom + 28}, .scale = scale});
}

void BVButton::setVal(int value) {
    // Has no effect on a button without a value label.
    if (valLabel_) valLabel_->setText(rule::toNum(value));
}

void BVButton::setValWithFlag(int value) {
    // Only values from 1 up get a plus sign; zero and negative ones are written as they are.
    if (valLabel_) valLabel_->setText(value < 1 ? rule::toNum(value) : stage::format("+%s", rule::toNum(value)));
}

// Sends a strip of light across the button, clipped to the button's shape. Calling it again while
// the light is running changes nothing.
void BVButton::showFlashing() {
    if (flashLight_) return;
    NineSlice* stencil = NineSlice::fromFrame("button_yellow_clipped");
    stencil->setSize(preferredSize_);
    stencil->setAnchor(anchor::kBottomLeft);
    stencil->setY(-1);
    auto* clip = make<ClipNode>(stencil, 0.f);
    background_->addChild(clip);

    flashLight_ = ui::addSprite(clip, {.frame = "greenspeed", .anchor = anchor::kBottomRight});
    const Size light = flashLight_->size();
    if (light.height > 0) flashLight_->setScaleY(preferredSize_.height / light.height);
    // The light is anchored at its right edge and starts at 0, just outside on the left. With a
    // light of 60 and a button of 200 it travels 260, until its left edge has passed the right
    // side. It then pauses for 0.8 seconds and jumps back.
    flashLight_->run(act::forever(act::sequence({act::moveTo(kFlashSeconds, {light.width + preferredSize_.width, 0}),
                                                 act::delay(kFlashSeconds), act::moveTo(0, {})})));
}

void BVButton::hideFlashing() {
    // The light's parent is the clip node, so removing that takes the stencil along. The pointer
    // is cleared so that showFlashing() can build a new light.
    if (flashLight_) std::exchange(flashLight_, nullptr)->parent()->removeFromParent();
}

void BVButton::showDiscount(const std::string& text) {
    const Rect box{preferredSize_.width + 5, preferredSize_.height + 10, 78, 30};
    Node* mark = ui::addFrame(background_, {.frame = "discountBG", .box = box, .anchor = anchor::kTopRight});
    ui::addLabel(mark, {.text = text, .size = 24, .box = {-5, 30, 78, 30}, .align = HAlign::right});
}

// The background's box, converted from the button's own coordinates to those of its parent.
Rect BVButton::getHitArea() const {
    return toParentTransform().apply(background_->boundingBox());
}

void BVButton::startEventListener() {
    touchListener = listenToTouch(this, {.began = [this](Touch& touch) { return onTouchBegan(touch); },
                                         .moved = [this](Touch& touch) { onTouchMoved(touch); },
                                         .ended = [this](Touch&) { onTouchEnded(); },
                                         .cancelled = [this](Touch&) { onTouchCancelled(); },
                                         .swallows = true});
}

// Only what the player can see reacts: not a button of a hidden section, nor one scrolled out of sight.
bool BVButton::isUnder(const Touch& touch) const {
    return isShown() && !isClippedAt(touch.position) && background_->boundingBox().contains(toLocal(touch.position));
}

bool BVButton::onTouchBegan(const Touch& touch) {
    if (!isUnder(touch)) return false;
    // Before the handler, which may disable the button and so stop the timer.
    scheduleOnce(kLongPressKey, kLongPressDelay, [this] { onTouchLong(); });
    // The handler may have disabled the button, and the pressed look must not cover the
    // unavailable one. If it refuses, the state stays normal and onTouchEnded() makes no click of
    // this touch, unless the handler has set another state itself.
    if (allows(pressHandler) && touchListener->isEnabled()) setState(BTN_STATE_PRESSED);
    return true;
}

// A permitted move ends the long press even inside the button. Leaving the button resets it to
// normal, so the release no longer clicks, and sliding back does not press it again. A refusing
// moveHandler keeps both the long press and the state.
void BVButton::onTouchMoved(const Touch& touch) {
    if (!allows(moveHandler)) return;
    stopLongPress();
    if (!isUnder(touch)) setState(BTN_STATE_NORMAL);
}

void BVButton::onTouchEnded() {
    stopLongPress();
    // Normal here means that the press was refused or the finger has left the button.
    if (btnState_ == BTN_STATE_NORMAL) return;
    // A refusing releaseHandler keeps the current look, but the click still follows.
    if (allows(releaseHandler) && touchListener->isEnabled()) setState(BTN_STATE_NORMAL);
    BVResUtil::playSfx("btn.wav");
    // Comes last, when the state has already been updated, and nothing of the button is used after
    // it.
    notify(clickHandler);
}

// Resets the button without sound or click; a refusing cancelHandler leaves its state as it is.
void BVButton::onTouchCancelled() {
    stopLongPress();
    if (btnState_ != BTN_STATE_NORMAL && allows(cancelHandler)) setState(BTN_STATE_NORMAL);
}

// Runs after half a second of holding and starts the repeating timer, which calls longPressHandler
// until stopLongPress().
void BVButton::onTouchLong() {
    stage::log("onTouchLong: ========");
    scheduleEvery(kLongPressingKey, longPressInterval, [this] {
        notify(longPressHandler);
        stage::log("calling long pressing");
    });
}

// Clears both timers, since a touch can end before the long press has begun or while it is
// repeating.
void BVButton::stopLongPress() {
    unschedule(kLongPressKey);
    unschedule(kLongPressingKey);
}

// Cuts the position to whole numbers, so 10.7 becomes 10 and -10.7 becomes -10. The position is
// that of the top left corner, and the button returned already hangs from the parent.
Button* BTN(const std::string& frameName, Vec2 position, std::function<void()> onClick, Node* parent) {
    Button* button = Button::fromFrames(frameName);
    button->setAnchor(anchor::kTopLeft);
    button->setPosition({std::trunc(position.x), std::trunc(position.y)});
    button->setOnClick(std::move(onClick));
    parent->addChild(button);
    return button;
}
