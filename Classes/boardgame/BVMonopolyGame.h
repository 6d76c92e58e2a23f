// The board game's scene, pushed over the restaurant for one game. Each section below is one topic with a source file
// of its own. A turn runs from a throw through the walk and the landing to the health check that ends every effect.
#pragma once

#include <string>
#include <vector>

#include "boardgame/BVMonoPolyGameModel.h"
#include "engine/scene/Node.h"

namespace stage {
class Button;
class Sprite;
class Touch;
}  // namespace stage

class UIMPGCashBar;
class UIMPGHealthProgressBar;
class UIMPGPanelBase;
class UIMpgGuidingPanel;
class UIProgressShield;
class VWMonoPolyMainRole;

class BVMonopolyGame : public stage::Scene {
    // ---- The scene and its controls (BVMonopolyGame.cpp) ----
public:
    using direction = board::Direction;

    ~BVMonopolyGame() override;
    bool init(int level, int startCash, int customerCount, int customerCapacity);

    BVMonoPolyGameModel& model() { return model_; }
    void showCash(int cash);
    void showPanelOnStack(UIMPGPanelBase* panel);
    void popPanelFromStack();

private:
    enum ZOrder {
        kClothZ = -100000,
        kInterfaceZ = 9000,
        kPanelZ = 10000,
        kLandingZ = 99999,
        kMessageZ = 100001,
    };
    static constexpr stage::Vec2 kPackHome{100, 100};
    static constexpr float kPackScale = 1.5f;

    void addInterface();
    stage::Button* addButton(const char* frame, const char* pressedFrame, stage::Vec2 at, float scale);
    void playEnterAimation();

    BVMonoPolyGameModel model_;
    int level_ = 0;
    stage::Layer* interface_ = nullptr;
    std::vector<stage::Ref<UIMPGPanelBase>> panelStack_;
    stage::Sprite* diceIcon_ = nullptr;
    stage::Button* packButton_ = nullptr;
    stage::Button* exitButton_ = nullptr;
    UIMPGHealthProgressBar* healthBar_ = nullptr;
    UIMPGCashBar* cashBar_ = nullptr;

    // ---- The board (BVMonopolyGameBoard.cpp) ----
public:
    // The road's frame on that cell, or "normal" where it runs straight.
    std::string getEmptyBlockByIndex(int index) const;
    int currentCell() const { return currentCell_; }

private:
    static constexpr stage::Size kCellStep{50, 25};
    // By level: above the board's background pieces, among its props.
    static constexpr int kHeroBaseZ[board::kLevels] = {100, 100, 300};

    void prepareMap(int level);
    void addScenery();
    void addCells();
    std::string cellFrame(int index) const;
    void startGame();

    stage::Node* map_ = nullptr;
    stage::Vec2 startPoint_;
    std::vector<direction> directions_;
    std::vector<int> cellZOrders_;
    VWMonoPolyMainRole* hero_ = nullptr;
    int currentCell_ = 0;

    // ---- Throwing and walking (BVMonopolyGameTurn.cpp) ----
public:
    void moveStep(int steps, bool isGold);

private:
    static constexpr int kFullGoldCharge = 5;

    void addGoldDice();
    bool onDiceBtnBegin(const stage::Touch& touch);
    void onDiceBtnEnded(const stage::Touch& touch);
    bool canThrow() const;
    void onMoveBtnPressed();
    void onGoldDicePressed();
    void onGoldDiceEarned();
    void onGoldDiceSelected(int steps) { moveStep(steps, true); }
    void increaseGoldDiceStep();
    void clearGoldDiceStep();
    void stepOnce();
    void land();
    void moveContainer(direction towards, float seconds);

    enum class Touched { nothing, goldDice, dice } touched_ = Touched::nothing;
    bool throwAllowed_ = true;  // false from a throw until its landing
    stage::Sprite* goldDiceIcon_ = nullptr;
    stage::Ref<UIProgressShield> goldDiceMask_;
    int goldCharge_ = kFullGoldCharge;

    // ---- Landing, its effects and the pack (BVMonopolyGameLanding.cpp) ----
public:
    void analyzeResult(const std::string& key);
    void flyInIconToPack(const std::string& frame, int amount);
    void flyOutIconFromPack(const std::string& frame, int amount);
    void showBulletText(const std::string& text);

private:
    void buyGift(const std::string& answer);
    void releaseResult(const std::string& key);
    void applyAtOnce(const std::string& key);
    void onPackBtnPressed();
    // The winnings, and the shares that are held.
    board::Results packContent() const;

    // ---- The guide of the first visit (BVMonopolyGameGuide.cpp) ----
private:
    void showGuide();
    void showGuideByStep(int step);
    void onGuideTap();
    void finishGuide();

    bool guiding_ = false;
    bool guideTextPlaying_ = false;
    int guideStep_ = 0;
    stage::Weak<UIMpgGuidingPanel> guidingPanel_;
    stage::Ref<stage::InputListener> guideListener_;

    // ---- Health and the end of the game (BVMonopolyGameEnd.cpp) ----
public:
    void checkHealth();
    void executeGameOverProgram();

private:
    void showHealthEmptyPanel(bool offerAd);
    void onAdRecoverHealth(bool accepted);
    void refillHealth();
    void onGameExitBtn();
    void logExit(const char* event) const;

    bool gameOver_ = false;
    bool healthAdUsed_ = false;
    bool exhaustionLogged_ = false;
};
