/*
 * A speech box that comes to its place, types its text and then blinks a hint to go on. init has
 * to run first, since it makes the label and measures the panel, on which the placing, the hint
 * and the arrow depend. An arrow should be added before show_to, which shifts it to keep it on its
 * target. The typing timer on label_ also serves as the state: while it is scheduled, the text is
 * still coming out.
 */
#include "boardgame/UIMpgGuidingPanel.h"

#include <algorithm>

#include "boardgame/BoardViews.h"
#include "core/UTLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Utf8.h"

using namespace stage;

namespace {

constexpr float kBackgroundScale = 2.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kRise{0, 500};
constexpr const char* kTypingKey = "label_str_come_out";
constexpr Timing kTyping{.interval = 0.1f, .delay = 0.5f};
constexpr int kBlinks = 99999;

struct Arrow {
    const char* key;
    const char* file;
    Vec2 anchor;
    // A negative value mirrors the picture, so two keys can share one file.
    float scaleX;
    int side;  // 1 for the panel's top edge, -1 for its bottom edge
};
constexpr Arrow kArrows[] = {
    {"step_next", "bottom-arrow.png", anchor::kTopLeft, 2, -1},
    {"pack_btn", "bottom-arrow.png", anchor::kTopLeft, -2, -1},
    {"health", "health-arrow.png", anchor::kBottomRight, 2, 1},
    {"exit", "exit-arrow.png", anchor::kBottomLeft, 2, 1},
};
constexpr float kArrowInset = 17;
constexpr int kArrowTag = 1;

}  // namespace

void UIMpgGuidingPanel::split_word(const std::string& text, std::vector<std::string>& characters) {
    // Splits by code point, not by byte, so that a Chinese character is never typed in pieces. The
    // output vector is added to, not cleared.
    for (const char32_t character : decodeUtf8(text)) characters.push_back(encodeUtf8({&character, 1}));
}

bool UIMpgGuidingPanel::init() {
    Sprite* background = board::addSharpPicture(this, "guide-bg.png");
    background->setScale(kBackgroundScale);
    // The size after scaling, which the other methods use for their positions.
    panelSize_ = background->size() * kBackgroundScale;
    label_ = ui::addLabel(this, {.size = 30,
                                 .box = {0, 0, panelSize_.width - 140, panelSize_.height - 70},
                                 .anchor = anchor::kCentre,
                                 .bold = true,
                                 .z = 1});
    label_->setShadow(board::kTextShadow, {2, -2});
    setOpacity(0);
    board::fadeTogether(this);
    return true;
}

void UIMpgGuidingPanel::show_to(Vec2 position, std::function<void()> done, bool animated) {
    // On a narrow screen the box moves inwards, while its arrow stays with the control.
    const float reach = std::min(panelSize_.width, visibleSize().width) / 2;
    // With a screen 640 wide, a panel 400 wide and x = 100, reach is 200, so the box moves 100
    // inwards to 200 and the arrow goes to -100 within it. Limiting reach to half the screen keeps
    // the lower bound of clamp from exceeding the upper one.
    const float inwards = std::clamp(position.x, reach, visibleSize().width - reach) - position.x;
    position.x += inwards;
    if (Node* arrow = childByTag(kArrowTag)) arrow->setX(-inwards);

    if (animated) {
        // Starts 500 below the goal, so that the rise ends exactly on it.
        setPosition(position - kRise);
        run(act::sequence({act::parallel({act::moveBy(kSlideSeconds, kRise), act::fadeIn(kSlideSeconds)}),
                           act::call(std::move(done))}));
    } else {
        setPosition(position);
        setOpacity(255);
        // Without the slide, done runs before show_to returns, and it must not be empty.
        done();
    }
}

void UIMpgGuidingPanel::start_play(const std::string& text, std::function<void()> done) {
    fullText_ = text;
    label_->setText({});
    std::vector<std::string> characters;
    split_word(text, characters);
    // Ends an earlier typing, so that two texts cannot mix in the label.
    label_->unschedule(kTypingKey);
    // Each tick adds one character, the first after half a second. A text of three characters
    // needs four ticks: the last finds nothing to add and finishes. An empty text finishes on the
    // first tick.
    scheduler().schedule(label_, kTypingKey, kTyping, [this, characters, done, next = size_t{0}]() mutable {
        if (next < characters.size()) return label_->setText(label_->text() + characters[next++]);
        show_full_text();
        if (done) done();
    });
}

void UIMpgGuidingPanel::show_full_text() {
    // When no typing is running there is nothing to complete, and a repeated call must not add a
    // second hint.
    if (!label_->isScheduled(kTypingKey)) return;
    label_->unschedule(kTypingKey);
    label_->setText(fullText_);
    show_click_text();
}

void UIMpgGuidingPanel::show_click_text() {
    // Positions count from the middle of the panel, so this is near its lower right corner, 60 in
    // from the side and 30 up.
    Label* hint = ui::addLabel(this, {.text = tr("点击继续") + "...",
                                      .size = 18,
                                      .box = {panelSize_.width / 2 - 60, 30 - panelSize_.height / 2, 200, 30},
                                      .align = HAlign::right,
                                      .vAlign = VAlign::bottom,
                                      .anchor = anchor::kBottomRight,
                                      .color = {254, 219, 53},
                                      .bold = true,
                                      .z = 2});
    hint->setShadow(board::kTextShadow, {2, -2});
    hint->setVisible(false);
    // Duration and count are the same number, which gives one blink a second for more than a day.
    hint->run(act::blink(kBlinks, kBlinks));
}

void UIMpgGuidingPanel::show_line_by_key(const std::string& key) {
    // A key that is not in the table adds no arrow, and the box is shown plain.
    for (const Arrow& arrow : kArrows) {
        if (key != arrow.key) continue;
        // For a panel 200 high, an arrow on the bottom edge is placed at -83, 17 inside the edge.
        Sprite* sprite =
            board::addSharpPicture(this, arrow.file, {0, arrow.side * (panelSize_.height / 2 - kArrowInset)});
        sprite->setTag(kArrowTag);
        sprite->setAnchor(arrow.anchor);
        sprite->setScale(arrow.scaleX, 2);
    }
}

void UIMpgGuidingPanel::remove_by(Vec2 offset) {
    // The box removes itself when the slide is over, so callers must not use it after that.
    run(act::sequence(
        {act::parallel({act::moveBy(kSlideSeconds, offset), act::fadeIn(kSlideSeconds)}), act::removeSelf()}));
}
