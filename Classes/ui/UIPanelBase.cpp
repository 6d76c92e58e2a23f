#include "ui/UIPanelBase.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/widgets/Button.h"
#include "ui/UIPanelStack.h"

using namespace stage;

namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kPoppedOutScale = 0.1f;
// The frame's art draws the close mark in this much of its top-right corner.
constexpr float kCloseCorner = 80;
// The title keeps this far from either side: the close mark's 56 points and a gap, so that a long title never runs
// into it and a short one stands in the middle of the band.
constexpr float kTitleMargin = 72;

constexpr const char* kResizeKey = "resize";
constexpr float kResizeSeconds = 0.4f;
// A widening frame starts this near its goal, so that its new contents never stick out by much.
constexpr float kWideningRun = 30;

Action* pop(float (*curve)(float), float scale, Vec2 position) {
    return act::eased(curve, act::parallel({act::scaleTo(kPopSeconds, scale), act::moveTo(kPopSeconds, position)}));
}

// Fills the title band of a panel for as long as it has no title.
class TitleOrnament : public Node {
public:
    bool init(const Label* title) {
        title_ = title;
        ui::addSprite(this, {.frame = "title_ornament", .at = {0, -35}});
        return true;
    }

    void visit(Renderer& renderer, const Affine& parentToWorld) override {
        if (title_->text().empty()) Node::visit(renderer, parentToWorld);
    }

private:
    const Label* title_ = nullptr;
};

}  // namespace

bool UIPanelBase::init(float width, float height, bool noCloseButton) {
    const auto addOuterFrame = [&](const char* name) {
        return addFrame(
            {.frame = noCloseButton ? "mainframe_4" : name, .box = {0, 0, width, height}, .anchor = anchor::kTop});
    };
    frame_ = addOuterFrame("mainframe_0");
    pressedFrame_ = addOuterFrame("mainframe_0_pressed");
    showPressedFrame(false);
    listenToTouch(frame_, {.began = [this](Touch& touch) { return onMouseDown(touch); }, .swallows = true});

    titleLabel_ =
        addLabel({.size = 40, .box = {0, -9, width - 2 * kTitleMargin, 52}, .anchor = anchor::kTop, .bold = true});
    addChild(make_auto<TitleOrnament>(titleLabel_));
    if (!noCloseButton) addCloseButton(width);
    popIn(height);
    return true;
}

void UIPanelBase::addCloseButton(float width) {
    closeButton_ =
        ui::addTapArea(this, {width / 2 - kCloseCorner, 0, kCloseCorner, kCloseCorner}, [this] { onCloseBtnClick(); });
    closeButton_->setOnTouch([this](Widget::TouchPhase phase) {
        if (phase == Widget::TouchPhase::began) showPressedFrame(true);
        if (phase == Widget::TouchPhase::cancelled) showPressedFrame(false);
    });
}

void UIPanelBase::showPressedFrame(bool pressed) {
    frame_->setVisible(!pressed);
    pressedFrame_->setVisible(pressed);
}

void UIPanelBase::popIn(float height) {
    const Vec2 centre = visibleSize().centre();
    setAnchor(anchor::kCentre);
    setPosition(centre);
    setScale(kPoppedOutScale);
    run(pop(ease::backOut, 1, centre + Vec2{0, height / 2}));
}

void UIPanelBase::setTitle(std::string_view key) {
    titleLabel_->setText(tr(key));
}

bool UIPanelBase::onMouseDown(const Touch& touch) {
    return frame_->boundingBox().contains(toLocal(touch.position));
}

void UIPanelBase::closeMe() {
    if (ownerStack) ownerStack->remove(this);
}

void UIPanelBase::onRemoveFromStackAnimated(std::function<void()> completion) {
    run(act::sequence({pop(ease::backIn, kPoppedOutScale, visibleSize().centre()), act::call(std::move(completion))}));
}

void UIPanelBase::transToSize(float width, float height) {
    resizeFrom_ = frame_->size();
    resizeTo_ = {width, height};
    if (resizeFrom_.width < width) resizeFrom_.width = width - kWideningRun;
    resizeProgress_ = 0;
    if (closeButton_) closeButton_->setX(width / 2 - kCloseCorner);
    scheduleEvery(kResizeKey, 0, [this] { stepResize(); });
}

void UIPanelBase::stepResize() {
    resizeProgress_ = std::min(resizeProgress_ + scheduler().frameSeconds() / kResizeSeconds, 1.f);
    const float eased = ease::cubicInOut(resizeProgress_);
    const Size size{resizeFrom_.width + (resizeTo_.width - resizeFrom_.width) * eased,
                    resizeFrom_.height + (resizeTo_.height - resizeFrom_.height) * eased};
    frame_->setSize(size);
    pressedFrame_->setSize(size);
    if (resizeProgress_ == 1) unschedule(kResizeKey);
}
