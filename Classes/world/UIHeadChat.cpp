#include "world/UIHeadChat.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "BVResUtil.h"
#include "core/events/SceneEvents.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClipNode.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "ui/BVLabel.h"
#include "world/VWObject.h"

using namespace stage;

namespace {

constexpr float kFontSize = 20;
constexpr float kWidestText = 400;
constexpr Size kTextMargin{20, 8};
constexpr Size kFoodCell{45, 42};
constexpr float kFoodMargin = 16;
constexpr Color kGreyed{98, 98, 98, 255};
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kHiddenUpToZoom = 1.55f;
constexpr float kOpaqueFromZoom = 1.6f;
// A balloon keeps out from under the HUD's column of side buttons on the right and the top bar's counters, and inside
// the screen on the left and at the top. It slides sideways or down, whichever is the shorter way; a row of foods
// slides sideways only as far as its pointer still sits under it, and takes the pointer down with it.
constexpr float kSideButtonsColumn = 90;
constexpr float kScreenMargin = 8;
constexpr float kPointerRoom = 24;

// The counters of the top bar, from the screen's top corners: cash on the left; renqi on the right, and the tickets
// below it.
struct Counter {
    bool onTheRight;
    Rect fromTheCorner;  // x to the inside, y down from the top edge to the counter's top
};
constexpr Counter kTopBarCounters[] = {
    {false, {0, 0, 274, 56}},
    {true, {0, 0, 274, 56}},
    {true, {0, 61, 174, 56}},
};

std::vector<Rect> topBarCounters(Size screen) {
    std::vector<Rect> counters;
    for (const auto& [onTheRight, at] : kTopBarCounters) {
        const float x = onTheRight ? screen.width - at.x - at.width : at.x;
        counters.push_back({x, screen.height - at.y - at.height, at.width, at.height});
    }
    return counters;
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

bool contains(const UIHeadChat::Names& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

Sprite* addBackground(Node* parent, const std::string& frame) {
    Sprite* background = BVResUtil::getS9Sprite(frame);
    background->setAnchor(anchor::kBottom);
    background->setY(-3);
    parent->addChild(background);
    return background;
}

// A mask, seen only inside the food's own shape, slides up and away.
void uncover(Sprite* food, float delay, float seconds) {
    food->setOpacity(100);
    food->run(act::fadeIn(seconds));

    Sprite* mask = NineSlice::fromFrame("foodMask");
    mask->setSize(food->size());
    mask->setAnchor(anchor::kBottomLeft);
    mask->run(act::sequence({act::delay(delay + 0.01f), act::moveBy(seconds, {0, food->size().height})}));

    Sprite* shape = Sprite::fromFrame(food->frame());
    shape->setAnchor(anchor::kBottomLeft);
    auto* clip = make<ClipNode>(shape, 0.0f);
    clip->addChild(mask);
    food->addChild(clip);
}

}  // namespace

bool UIHeadChat::init() {
    slide_ = make<Node>();
    addChild(slide_);
    balloon_ = make<Node>();
    slide_->addChild(balloon_);
    foodRow_ = make<Node>();
    foodRow_->setY(5);
    slide_->addChild(foodRow_, 1);
    return true;
}

void UIHeadChat::useLabel(Label* label) {
    balloon_->removeChild(std::exchange(label_, label));
    label->setZOrder(1);
    label->setY(2);
    label->setAnchor(anchor::kBottom);
}

void UIHeadChat::changeToClockText() {
    if (std::exchange(isClock_, true)) return;
    useLabel(BVLabel::create(BVLabel::CLOCK_FONT, HAlign::centre, kFontSize, 0, 0, 100, 20, balloon_, ""));
}

void UIHeadChat::setText(const std::string& text, float seconds, bool alwaysVisible) {
    textMode_ = true;
    foodRow_->removeAllChildren();
    if (foodBackground_) {
        foodBackground_->setVisible(false);
        pointer_->setVisible(false);
    }

    if (!label_) useLabel(BVLabel::create(kFontSize, 0, 0, balloon_, ""));
    label_->setText(text);
    label_->setDimensions({});
    if (label_->size().width > kWidestText) label_->setDimensions({kWidestText, 0});
    label_->setOpacity(255);

    if (!textBackground_) textBackground_ = addBackground(balloon_, "mainframe_1_transparent");
    textBackground_->setSize({label_->size().width + kTextMargin.width, label_->size().height + kTextMargin.height});
    textBackground_->setVisible(true);
    textBackground_->setOpacity(0);

    if (seconds > 0) {
        label_->setOpacity(0);
        label_->run(act::fadeIn(kFadeInSeconds));
        textBackground_->run(act::fadeIn(kFadeInSeconds));
    }
    expireAfter(seconds);
    setAlwaysVisible(alwaysVisible);
}

void UIHeadChat::setFoodList(const Names& foods, const Names& greyed, float seconds) {
    setFoodList(foods, greyed, {}, seconds, 0);
}

void UIHeadChat::setFoodList(const Names& foods, const Names& greyed, const Names& preparing, float seconds,
                             int total) {
    textMode_ = false;
    if (label_) label_->setText("");
    foodRow_->removeAllChildren();

    float width = 0;
    float preparationStart = 0;
    for (const std::string& name : foods) {
        Sprite* food = Sprite::fromFrame(BVResUtil::getFoodInitFrame(name));
        food->setPosition({width, kFoodCell.height / 2});
        foodRow_->addChild(food);
        width += kFoodCell.width;
        if (!contains(greyed, name)) continue;
        if (contains(preparing, name)) {
            const float each = static_cast<float>(total) / static_cast<float>(preparing.size());
            uncover(food, preparationStart, each);
            preparationStart += each;
        } else {
            food->setColor(kGreyed);
        }
    }
    foodRow_->setX((kFoodCell.width - width) / 2);
    updateChrome({width, kFoodCell.height}, seconds);
    adaptToZoom();
}

void UIHeadChat::updateChrome(Size content, float seconds) {
    if (textBackground_) textBackground_->setVisible(false);
    if (!foodBackground_) {
        foodBackground_ = addBackground(balloon_, "dialogue");
        pointer_ = Sprite::fromFrame("dialogue_triangle");
        pointer_->setAnchor(anchor::kTop);
        pointer_->setX(7);
        addChild(pointer_);
    }
    foodBackground_->setSize({content.width + kFoodMargin, content.height + kFoodMargin});
    foodBackground_->setVisible(true);
    pointer_->setVisible(true);
    expireAfter(seconds);
}

void UIHeadChat::setAlwaysVisible(bool alwaysVisible) {
    alwaysVisible_ = alwaysVisible;
    adaptToZoom();
}

void UIHeadChat::makeHigherTfPosition() {
    balloon_->setPosition({0, 30});
}

void UIHeadChat::makeMedicalCartPosition() {
    balloon_->setPosition({150, 150});
}

void UIHeadChat::expireAfter(float seconds) {
    if (seconds > 0) run(act::sequence({act::delay(seconds), act::call([this] { removeAndNotifyParent(); })}));
}

void UIHeadChat::removeAndNotifyParent() {
    emit(N_PEOPLE_HEADCHAT_HIDE, followed_.get());
}

void UIHeadChat::hideAndRemoveSelf() {
    if (!textMode_ || isClock_) return removeFromParent();
    setUpdating(false);
    // An expiry that is still to come would hide the object's next bubble.
    stopAllActions();
    label_->run(act::fadeOut(kFadeOutSeconds));
    textBackground_->run(act::fadeIn(kFadeOutSeconds));
    run(act::sequence({act::delay(kFadeOutSeconds), act::removeSelf()}));
}

void UIHeadChat::update(float seconds) {
    UIOnSyncSceneBase::update(seconds);
    adaptToZoom();
    keepClearOfTheEdges();
}

void UIHeadChat::keepClearOfTheEdges() {
    const Sprite* background = textMode_ ? textBackground_ : foodBackground_;
    const bool shown = background && background->isVisible() && isVisible() && background->size().width > 0;
    // The bubble stands still far more often than it moves: what decides its slide is worked out again only on a
    // change.
    Placement now{.shown = shown, .screen = visibleSize()};
    if (shown) {
        const VWObject* speaker = followed_.get();
        const Node* where = speaker && speaker->parent() ? static_cast<const Node*>(speaker) : this;
        now.speaker = where->parent() ? where->parent()->toWorld(where->position()) : Vec2{-1, -1};
        now.speakerPlaced = where->parent() != nullptr;
        now.origin = parent() ? parent()->toWorld(position()) : position();
        now.scale = scale();
        now.balloon = balloon_->position();
        now.background = Rect(background->position(), background->size());
        now.textMode = textMode_;
    }
    if (placement_ && *placement_ == now) return;
    placement_ = now;

    slide_->setPosition({});
    if (pointer_) pointer_->setY(0);
    if (!shown || !isSpeakerOnScreen()) return;

    const Size screen = visibleSize();
    const Rect box = background->worldBox();
    const std::vector<Rect> counters = topBarCounters(screen);
    // A text has no pointer to keep under it.
    const float most = textMode_ ? screen.width : std::max(0.f, box.width / 2 - kPointerRoom);
    const auto fits = [&](Vec2 shift) {
        const Rect moved{box.x + shift.x, box.y + shift.y, box.width, box.height};
        if (std::abs(shift.x) > most || moved.maxX() > screen.width - kSideButtonsColumn) return false;
        if (moved.x < kScreenMargin || moved.maxY() > screen.height - kScreenMargin) return false;
        return std::ranges::none_of(counters, [&](const Rect& counter) { return overlaps(moved, counter); });
    };

    // The ways out: to either side of each counter, inside the screen's sides, and below each counter and the top edge.
    std::vector<float> across{0, screen.width - kSideButtonsColumn - box.maxX(), kScreenMargin - box.x};
    std::vector<float> down{0, std::min(0.f, screen.height - kScreenMargin - box.maxY())};
    for (const Rect& counter : counters) {
        across.push_back(counter.x - kScreenMargin - box.maxX());
        across.push_back(counter.maxX() + kScreenMargin - box.x);
        down.push_back(std::min(0.f, counter.y - kScreenMargin - box.maxY()));
    }
    std::optional<Vec2> best;
    for (const float x : across) {
        for (const float y : down) {
            const Vec2 shift{x, y};
            if (fits(shift) && (!best || std::abs(x) + std::abs(y) < std::abs(best->x) + std::abs(best->y))) {
                best = shift;
            }
        }
    }
    // Nowhere is clear, as on a narrow screen: the left edge matters most, since a text reads from there.
    if (!best) {
        float x = std::min(0.f, screen.width - kSideButtonsColumn - box.maxX());
        if (box.x + x < kScreenMargin) x = kScreenMargin - box.x;
        best = Vec2{std::clamp(x, -most, most), 0};
    }

    const Vec2 local{best->x * background->size().width / box.width, best->y * background->size().height / box.height};
    slide_->setPosition(local);
    if (pointer_) pointer_->setY(local.y);
}

// A bubble whose speaker has left the screen goes with it rather than waiting at the edge.
bool UIHeadChat::isSpeakerOnScreen() const {
    const VWObject* speaker = followed_.get();
    const Node* where = speaker && speaker->parent() ? static_cast<const Node*>(speaker) : this;
    return where->parent() && Rect({}, visibleSize()).contains(where->parent()->toWorld(where->position()));
}

void UIHeadChat::adaptToZoom() {
    const Node* map = parent() ? parent()->parent() : nullptr;
    const float zoom = map ? map->scale() : 1;
    setScale(1 / zoom);
    setVisible(alwaysVisible_ || zoom > kHiddenUpToZoom);

    const float faded = (zoom - kHiddenUpToZoom) * 255 / (kOpaqueFromZoom - kHiddenUpToZoom);
    const int opacity = alwaysVisible_ || zoom >= kOpaqueFromZoom ? 255 : static_cast<int>(faded);
    if (label_ && !alwaysVisible_) label_->setOpacity(opacity);
    if (foodBackground_) {
        foodBackground_->setOpacity(opacity);
        pointer_->setOpacity(opacity);
    }
}
