/*
 * Builds the board game's scene with its controls, and keeps the stack of open panels. `init`
 * depends on its order: the model comes first, because the health bar and the map read from it,
 * and `startGame` gives the map the final place and scale that the entrance then animates towards.
 * Panels enter through `showPanelOnStack`, and the back key takes them off again, the latest
 * first.
 */
#include "boardgame/BVMonopolyGame.h"

#include "BVResUtil.h"
#include "boardgame/UIMPGBars.h"
#include "boardgame/UIMonopolyGameSelectPanel.h"
#include "core/Lifetime.h"
#include "engine/actions/Actions.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "features/BVNewbeGuide.h"
#include "ui/Backdrop.h"

using namespace stage;

namespace {

// A restaurant with fewer free places than this share may call the player home.
constexpr double kNearlyFull = 0.1;
constexpr float kZoomInSeconds = 1.5f;
constexpr float kControlStagger = 0.125f;

}  // namespace

BVMonopolyGame::~BVMonopolyGame() {
    // The guide's listener is registered by priority and its callback holds `this`, so it must not
    // outlive the scene. It is null if the guide never started.
    if (guideListener_) guideListener_->remove();
}

bool BVMonopolyGame::init(int level, int startCash, int customerCount, int customerCapacity) {
    BVResUtil::playBgm("mpgbg.wav");
    level_ = level;
    addChild(makeDriftingBackdrop("bg_tile_1.png"), kClothZ);
    // With 50 places and 46 customers, 5 > 4 lets the block in; with 45 customers, 5 > 5 does not.
    model_.initGame(level, customerCapacity * kNearlyFull > customerCapacity - customerCount);
    addInterface();
    prepareMap(level);
    startGame();
    model_.set_cash_value(startCash);
    showCash(startCash);
    // Has to be set before the entrance, which reads it to decide whether the guide follows.
    guiding_ = !BVNewbeGuide::getInstance()->isGuided("mpgGame");
    playEnterAimation();
    listenToKeys(interface_, {.pressed =
                                  [this](int key) {
                                      if (key == kKeyBack) popPanelFromStack();
                                  },
                              .swallows = true});
    return true;
}

void BVMonopolyGame::addInterface() {
    const auto [right, top] = visibleSize();
    interface_ = make<Layer>();
    diceIcon_ = ui::addSprite(interface_, {.frame = "dice_icon", .at = {right - 100, 100}, .scale = 1.5f});
    packButton_ = addButton("pack_icon", "pack_icon_down", kPackHome, kPackScale);
    packButton_->setOnClick([this] { onPackBtnPressed(); });

    healthBar_ = ui::hang(interface_, make_auto<UIMPGHealthProgressBar>(model_.get_health_point()), {30, top - 30});
    healthBar_->set_left(model_.get_health_point());
    healthBar_->setScale(2);
    cashBar_ = ui::hang(interface_, make_auto<UIMPGCashBar>(), {270, top - 30});
    cashBar_->setScale(2);

    exitButton_ = addButton("MPGExitBtn", "MPGExitBtnDown", {right - 100, top - 80}, 2);
    exitButton_->setOnClick([this] { onGameExitBtn(); });
    addGoldDice();

    // A cancelled touch only puts the icon's frame back and throws nothing.
    listenToTouch(interface_, {.began = [this](Touch& touch) { return onDiceBtnBegin(touch); },
                               .ended = [this](Touch& touch) { onDiceBtnEnded(touch); },
                               .cancelled = [this](Touch&) { diceIcon_->setFrame("dice_icon"); }});
    addChild(interface_, kInterfaceZ);
}

Button* BVMonopolyGame::addButton(const char* frame, const char* pressedFrame, Vec2 at, float scale) {
    Button* button = Button::fromFrames(frame, pressedFrame);
    button->setPosition(at);
    button->setScale(scale);
    interface_->addChild(button);
    return button;
}

void BVMonopolyGame::playEnterAimation() {
    const Vec2 position = map_->position();
    const float scale = map_->scale();
    // The map starts 30 higher and smaller, at about 1.67 for a final scale of 2, and moves to the
    // values saved above. The guide waits for the end of this zoom.
    map_->setY(position.y + 30);
    map_->setScale(scale / 1.2f);
    Action* zoomIn = act::parallel({act::moveTo(kZoomInSeconds, position), act::scaleTo(kZoomInSeconds, scale)});
    map_->run(
        act::sequence({act::eased(ease::Out{1.5f}, zoomIn), guiding_ ? act::call([this] { showGuide(); }) : nullptr}));

    float delay = 0;
    for (Node* control : interface_->children()) {
        // The target scale is read here, before the control is shrunk below; the other way round
        // it would stay tiny. Each control starts 0.125 s after the one before, so the third waits
        // 0.25 s.
        control->run(
            act::sequence({act::delay(delay), act::eased(ease::In{0.25f}, act::scaleTo(0.25f, control->scale()))}));
        control->setScale(0.01f);
        delay += kControlStagger;
    }
}

void BVMonopolyGame::showCash(int cash) {
    cashBar_->set_cash_num(cash);
}

void BVMonopolyGame::showPanelOnStack(UIMPGPanelBase* panel) {
    interface_->addChild(panel);
    // The stack holds a reference, so a panel that has already left the scene can still be
    // examined when it is popped.
    panelStack_.emplace_back(panel);
}

void BVMonopolyGame::popPanelFromStack() {
    if (panelStack_.empty()) return;
    // Keeps the panel alive through its own exit, as the stack lets go of it first.
    const Ref<UIMPGPanelBase> panel = panelStack_.back();
    panelStack_.pop_back();
    // A block dialog is closed through its own exit path. Another panel is told to leave only if
    // it is still in the scene; otherwise its entry is just dropped.
    if (auto* blockDialog = dynamic_cast<UIMonopolyGameSelectPanel*>(panel.get())) {
        blockDialog->onExitConfirm();
    } else if (panel->parent()) {
        panel->onExit(0);
    }
}
