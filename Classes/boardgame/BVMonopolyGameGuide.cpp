// The eight texts that show a newcomer round.
#include "boardgame/BVMonopolyGame.h"
#include "boardgame/BoardViews.h"
#include "boardgame/UIMPGBars.h"
#include "boardgame/UIMpgGuidingPanel.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "features/BVNewbeGuide.h"

using namespace stage;

namespace {

// Steps 0 to 2 speak from the middle, 3 to 6 each point at a control, and 7 returns to the middle.
constexpr int kSteps = 8;
// The texts before this one follow each other in one place.
constexpr int kFirstPointingStep = 3;
constexpr int kTouchPriority = 100;
constexpr int kBackdropZ = 999999;
constexpr int kBackdropTag = 1938;
constexpr Vec2 kAway{0, 1000};

struct Focus {
    Node* control;
    const char* lineKey;
    Vec2 panelOffset;
};

}  // namespace

void BVMonopolyGame::showGuide() {
    // Accepts every touch, so a tap anywhere moves the guide on.
    guideListener_ = listenToTouchAtPriority(
        kTouchPriority, {.began = [](Touch&) { return true; }, .ended = [this](Touch&) { onGuideTap(); }});
    interface_->addChild(board::makeBackdrop(visibleSize().centre(), visibleSize()), kBackdropZ, kBackdropTag);
    showGuideByStep(guideStep_);
}

void BVMonopolyGame::showGuideByStep(int step) {
    // The second and third texts replace the panel before them on the spot. From step 3 on,
    // `onGuideTap` has already sent the old one away.
    if (step < kFirstPointingStep && guidingPanel_) guidingPanel_->removeFromParent();
    guideTextPlaying_ = true;
    auto* panel = make_auto<UIMpgGuidingPanel>();
    guidingPanel_ = panel;
    interface_->addChild(panel, kBackdropZ + 1);

    const Focus tour[] = {{diceIcon_, "step_next", {-500, 248}},
                          {packButton_, "pack_btn", {500, 248}},
                          {healthBar_, "health", {447, -333}},
                          {exitButton_, "exit", {-520, -303}}};
    Vec2 target = visibleSize().centre() + Vec2{0, 50};
    if (const int stop = step - kFirstPointingStep; stop >= 0 && stop < std::ssize(tour)) {
        const auto& [control, lineKey, panelOffset] = tour[stop];
        // Lifts the control above the backdrop so that it stands out; the next tap that moves on
        // puts it back.
        control->setZOrder(kBackdropZ + 1);
        panel->show_line_by_key(lineKey);
        // At step 4 the pack button at (100, 100) puts the panel at (600, 348).
        target = control->position() + panelOffset;
    }

    const auto type = [this, panel, step] {
        panel->start_play(tr(format("mpg_guide_words_%d", step)), [this] { guideTextPlaying_ = false; });
    };
    panel->show_to(target, type, step == 0 || step >= kFirstPointingStep);
}

void BVMonopolyGame::onGuideTap() {
    // A tap while the text is still being typed only completes it; the next one moves on.
    if (std::exchange(guideTextPlaying_, false)) return guidingPanel_->show_full_text();

    // Undoes the lifting for all four controls, whichever was shown, with the dice just below the
    // golden one.
    diceIcon_->setZOrder(goldDiceIcon_->zOrder() - 1);
    for (Node* control : std::initializer_list<Node*>{exitButton_, healthBar_, packButton_}) control->setZOrder(1);

    // The count is raised first, so the third text, step 2, is the first whose panel is sent away.
    if (++guideStep_ >= kFirstPointingStep) guidingPanel_->remove_by(kAway);
    guideStep_ < kSteps ? showGuideByStep(guideStep_) : finishGuide();
}

void BVMonopolyGame::finishGuide() {
    guideListener_->remove();
    // Lets the exit button work again, as it ignores presses during the guide.
    guiding_ = false;
    interface_->removeChildByTag(kBackdropTag);
    // Recorded only after the last text, so a guide that was cut short is shown again.
    BVNewbeGuide::getInstance()->setGuided("mpgGame");
}
