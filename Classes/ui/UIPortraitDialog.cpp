/*
 * Builds a portrait and a speech box with three hidden buttons, then fills them for a guide, an
 * offer or a mission message. Guides walk through pages_ by way of onGuideCloseClick, which turns
 * the page or, on the last one, runs the completion and removes the dialog. Meanwhile waitForTurn
 * runs each frame, hides the dialog under a later one and tracks whether the page has been read.
 * The long variant overrides the two virtual guide functions to replace the button with a tap on
 * the whole screen.
 */
#include "ui/UIPortraitDialog.h"

#include "core/UTLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "features/BVTvManModel.h"
#include "model/BVGameModel.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr float kBoxX = -230;
// At 256 points wide the buttons span -496 to -240 and -222 to 34. That leaves 18 points between
// them, and 14 and 16 to the box's edges at -510 and 50.
constexpr float kLeftButtonX = -368;
constexpr float kRightButtonX = -94;
// Two buttons side by side at their usual 272 points would touch the rim of the speech box and each other.
constexpr Size kButtonSize{256, 80};
constexpr float kLongTextExtraHeight = 90;
constexpr Size kTvHintMargin{36, 20};
constexpr Color kSpeechColor{114, 90, 146};
constexpr Color kTvHintColor{70, 51, 140};
// A page counts as read once it has stood on top for as long as the dialog takes to open.
constexpr float kReadingTime = 0.4f;

Action* springUp(float grow, float squash, float settle) {
    return act::sequence({act::scaleTo(grow, 1.1f, 1.2f), act::scaleTo(squash, 1.2f, 1.1f), act::scaleTo(settle, 1)});
}

// Shows one button and hides no other, so a dialog should be filled by only one kind of show
// function.
void offer(BVButton* button, float x, std::string_view captionKey, std::function<void()> onClick) {
    button->setX(x);
    button->setString(tr(captionKey));
    button->clickHandler = std::move(onClick);
    button->setVisible(true);
}

std::string tvHint() {
    const int playsToRaise = BVGameModel::getInstance()->getRestTimesToNextLevel();
    // Chinese and Japanese set one sentence after another without a space.
    const bool spaced = !UTLanguage::isFullwidthLang() && UTLanguage::getLang() != UTLanguage::LANG_JP;
    const std::string start = tr("小提示Title") + tr("TVMan小提示0") + (spaced ? " " : "");
    // The opening text is part of the format string too, so the number goes to the first
    // placeholder in the joined text. At zero or below, the closing sentence without a number is
    // used and nothing is formatted.
    return playsToRaise > 0 ? stage::format(start + tr("TVMan小提示1"), playsToRaise) : start + tr("TVMan小提示2");
}

bool isCoveredByLaterDialog(const Node& dialog) {
    if (!dialog.parent()) return false;
    const Node* last = &dialog;
    // The last portrait dialog among the parent's children is the one in front. Dialogs of other
    // classes don't count as covering.
    for (const Node* sibling : dialog.parent()->children()) {
        if (dynamic_cast<const UIPortraitDialog*>(sibling)) last = sibling;
    }
    return last != &dialog;
}

}  // namespace

bool UIPortraitDialog::init() {
    placeOnScreen();
    portrait_ = ui::addSprite(this, {.at = {246, -320}, .anchor = anchor::kBottom, .scale = 0.0001f});
    portrait_->run(springUp(0.2f, 0.05f, 0.15f));
    addSpeechBox();
    container_->setScale(0.01f);
    // The box starts 0.1 seconds late and settles at 0.34, just before the portrait does at 0.4.
    container_->run(act::sequence({act::delay(0.1f), springUp(0.15f, 0.03f, 0.06f)}));
    // Dialogs pile up, and one portrait would look out from behind another.
    scheduleEvery("waitForTurn", 0, [this] { waitForTurn(); });
    return true;
}

void UIPortraitDialog::waitForTurn() {
    // isOnLastPage is also true when there are no pages, so the test below asks for pages as well.
    // That way a covered offer or mission message is hidden and comes back, rather than being
    // dropped.
    const bool covered = isCoveredByLaterDialog(*this);
    // A talk already read, with no page left and nothing to do on closing, would only be said a second time once the
    // later dialog has gone.
    if (covered && read_ && !pages_.empty() && isOnLastPage() && !completion_) return removeFromParent();
    setVisible(!covered);
    if (covered) {
        // Time in sight doesn't add up: a page covered after 0.3 seconds needs the full 0.4 again.
        unschedule("reading");
    } else if (!read_ && !isScheduled("reading")) {
        // The isScheduled test keeps this per-frame call from adding the timer again while it is
        // running.
        scheduleOnce("reading", kReadingTime, [this] { read_ = true; });
    }
}

void UIPortraitDialog::placeOnScreen() {
    const Size screen = visibleSize();
    const float aspect = screen.width / screen.height;
    setScale(aspect <= 1.78f ? aspect * 640 / 1139 : 1139 / (aspect * 640));
    // Lowered as it shrinks, so that the portrait keeps standing on the screen's bottom edge.
    setPosition({screen.width / 2, screen.height / 2 * scale()});
}

void UIPortraitDialog::addSpeechBox() {
    container_ = ui::addGroup(this);
    ui::addFrame(container_, {.frame = "frame_dialogue", .box = {kBoxX, 89, 560, 293}, .anchor = anchor::kCentre});
    ui::addSprite(container_, {.frame = "frame_dialogue_direction", .at = {89, -18}});
    const auto addHiddenButton = [this](BVButton::eBVBtnType type) {
        BVButton* button = ui::addButton(container_, {.type = type, .centre = {kBoxX, -4}, .size = kButtonSize});
        button->setVisible(false);
        return button;
    };
    redButton_ = addHiddenButton(BTN_RED);
    greenButton_ = addHiddenButton(BTN_GREEN);
    iconButton_ = addHiddenButton(BTN_GREEN_OIL);
    textLabel_ = ui::addLabel(container_, {.box = {-486, 218, 516, 173}, .color = kSpeechColor});
}

void UIPortraitDialog::setPortrait(const std::string& frameName) {
    portrait_->setFrame(frameName);
}

void UIPortraitDialog::setString(const std::string& text) {
    textLabel_->setText(text);
}

void UIPortraitDialog::showSpeech(const std::string& text, bool positive) {
    setPortrait(positive ? "portrait_positive" : "portrait_nagetive");
    setString(text);
}

void UIPortraitDialog::showGuide(const std::string& text, bool positive, std::function<void()> completion) {
    // Goes through the virtual overload, so the long dialog prepares its layout for a single page
    // too.
    showGuide({{text, positive}}, std::move(completion));
}

void UIPortraitDialog::showGuide(const std::vector<BVGuideData>& pages, std::function<void()> completion) {
    pages_ = pages;
    // An empty list becomes one blank page, which keeps pages_[0] valid and still lets the player
    // reach the completion.
    if (pages_.empty()) pages_.emplace_back();
    pageIndex_ = 0;
    completion_ = std::move(completion);
    showGuideInternal(pages_[0].text, pages_[0].positive);
}

void UIPortraitDialog::showGuideInternal(const std::string& text, bool positive) {
    showSpeech(text, positive);
    offer(greenButton_, kBoxX, "好的按钮", [this] { onGuideCloseClick(); });
}

// Offers and mission messages have no pages and no completion, so for them this just removes the
// dialog.
void UIPortraitDialog::onGuideCloseClick() {
    if (!isOnLastPage()) {
        const BVGuideData& page = pages_[++pageIndex_];
        read_ = false;
        // A timer left from the previous page would mark the new one as read too early.
        // waitForTurn starts a fresh one.
        unschedule("reading");
        return showGuideInternal(page.text, page.positive);
    }
    // The completion is taken out of the member before it runs, so a second call can't run it
    // again.
    if (const auto completion = std::exchange(completion_, nullptr)) completion();
    removeFromParent();
}

void UIPortraitDialog::showTVMan() {
    setPortrait("portrait_tvMan");
    setString(tr("看电视么%d/%d", BVTvManModel::getInstance()->getLeftProgramsToday(), BVTvManModel::kProgramsPerDay));
    offer(redButton_, kLeftButtonX, "取消按钮", [this] { removeFromParent(); });
    offer(iconButton_, kRightButtonX, "观看按钮", [this] { onWatchClick(); });
    iconButton_->setValWithFlag(BVGameModel::getInstance()->getTVManNextReward());

    Label* hint = ui::addLabel(container_, {.text = tvHint(),
                                            .size = 24,
                                            .box = {kBoxX, -60, 500, 100},
                                            .anchor = anchor::kTop,
                                            .color = kTvHintColor,
                                            .bold = true});
    BVLabel::setOutline(hint, color::kWhite, 1.5f);
    // The hint stands below the speech box, where the restaurant would show between its letters.
    const Rect text = hint->toParentTransform().apply(hint->textBounds());
    const Size plate{text.width + kTvHintMargin.width, text.height + kTvHintMargin.height};
    ui::addFrame(container_, {.frame = "dialogue", .box = {text.centre(), plate}, .anchor = anchor::kCentre, .z = -1});
}

void UIPortraitDialog::onWatchClick() {
    BVTvManModel::getInstance()->watchBegin();
    removeFromParent();
}

void UIPortraitDialog::showMissionMan(const std::string& text, bool done) {
    showSpeech(text, done);
    // Either button only closes the dialog; done picks the colour, the caption and, above, the
    // portrait.
    offer(done ? greenButton_ : redButton_, kBoxX, done ? "好的按钮" : "取消按钮", [this] { removeFromParent(); });
}

void UIProtraitDialogLong::showGuide(const std::vector<BVGuideData>& pages, std::function<void()> completion) {
    const Size area = textLabel_->dimensions();
    // The text area grows from 173 to 263 points in height. Each call adds the extra again, along
    // with another button and arrow, so this is meant to run once per dialog.
    textLabel_->setDimensions({area.width, area.height + kLongTextExtraHeight});
    addPageTurnButton();
    // The arrow has to exist before the base call, which reaches showGuideInternal and uses arrow_
    // there.
    addArrow();
    UIPortraitDialog::showGuide(pages, std::move(completion));
}

void UIProtraitDialogLong::showGuideInternal(const std::string& text, bool positive) {
    UIPortraitDialog::showGuideInternal(text, positive);
    // The base version has just shown the green button again, so it must be hidden after every
    // page.
    greenButton_->setVisible(false);
    arrow_->setVisible(!isOnLastPage());
}

void UIProtraitDialogLong::addPageTurnButton() {
    const Size screen = visibleSize();
    Button* button = Button::fromFrames("alpha");
    // The button is a child of the scaled dialog, so its size is divided by that scale: at 0.8, a
    // screen 1000 wide needs 1250 here to be covered.
    button->setSize(screen / scale());
    button->setPosition(toLocal(screen.centre()));
    button->setOnClick([this] { onGuideCloseClick(); });
    addChild(button);
}

void UIProtraitDialogLong::addArrow() {
    // The move takes no time, so the arrow jumps 3 points up, waits 0.3 seconds and jumps back.
    // The two hops cancel out, and the endless loop doesn't drift.
    const auto hop = [](float by) { return act::sequence({act::delay(0.3f), act::moveBy(0, {0, by})}); };
    arrow_ = ui::addSprite(textLabel_, {.frame = "arrow_vertical_down", .at = {506, 10}});
    arrow_->run(act::forever(act::sequence({hop(3), hop(-3)})));
}
