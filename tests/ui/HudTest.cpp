/*
 * Plays the restaurant's interface through a scripted driver and checks what the player would see.
 * The fixture enters a prepared restaurant and clears the open panels. From there the tests give
 * input as script lines, direct calls on the hud, or emitted events, and then let game time pass
 * before looking at nodes, texts and frames. Hud and model are singletons that live with the
 * running game, so the driver has to start before they are fetched. Many expectations are bounds
 * on timing: the waits add up, so changing one shifts the checks that follow it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/UTMath.h"
#include "core/events/AccountEvents.h"
#include "core/events/FeatureEvents.h"
#include "core/events/HudEvents.h"
#include "core/events/RestaurantEvents.h"
#include "core/events/SceneEvents.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "features/BVTurboMode.h"
#include "model/BVGameModel.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "ui/UIAccountentBar.h"
#include "ui/UIAlert.h"
#include "ui/UIExclamation.h"
#include "ui/UIHappinessBar.h"
#include "ui/UILeftPanel.h"
#include "ui/UIMain.h"
#include "ui/UIOnLineStatusIcon.h"
#include "ui/UIPanelStack.h"
#include "ui/UIPortraitDialog.h"
#include "ui/UITop.h"
#include "world/BVScene.h"
#include "world/BVTiledMap.h"

using namespace stage;

namespace {

class Hud : public ::testing::Test {
protected:
    // The view size goes to the driver before the script runs, so the scene is laid out for it
    // from the start. The singletons are fetched after "enter", and the panels are popped so that
    // later checks of the stack count just what the test itself opens.
    explicit Hud(Size view = {1136, 640}) : game({.size = view}) {
        game.run("given tutorial done\ngiven restaurant 2 2 6\nenter\nwait 6");
        hud = UIMain::getInstance();
        model = BVGameModel::getInstance();
        hud->popAllPanels();
        game.wait(0.5);
    }

    // Shows a portrait dialog through the hud, as the game does, and hands it back so the test can
    // fill it. A test picks another dialog class by naming it, as the guide test does. The
    // returned pointer is a plain one, so don't use it once the dialog may have closed.
    template <class Dialog = UIPortraitDialog>
    Dialog* openDialog() {
        auto* dialog = make_auto<Dialog>();
        hud->showDialog(dialog);
        return dialog;
    }

    playtest::Driver game;
    UIMain* hud = nullptr;
    BVGameModel* model = nullptr;
};

// Varies the width and keeps the height at 640: 853 is about 4:3, 1136 about 16:9 and 1493 about
// 21:9.
class HudAtAspect : public ::testing::WithParamInterface<int>, public Hud {
protected:
    HudAtAspect() : Hud({GetParam(), 640}) {}
};

INSTANTIATE_TEST_SUITE_P(Widths, HudAtAspect, ::testing::Values(853, 1136, 1493));

// A window size and the panel scale expected in it, rounded to four decimals.
struct PanelScale {
    Size view;
    double scale;
};

class HudOnView : public ::testing::WithParamInterface<PanelScale>, public Hud {
protected:
    HudOnView() : Hud(GetParam().view) {}
};

// Up to a little wider than 16:9 the panels shrink with the screen's width; beyond, they grow a tenth over the height.
INSTANTIATE_TEST_SUITE_P(Aspects, HudOnView,
                         ::testing::Values(PanelScale{{1024, 768}, 0.7492}, PanelScale{{1136, 640}, 0.9974},
                                           PanelScale{{1280, 640}, 0.9788}, PanelScale{{2340, 1080}, 0.9035}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name, so the sizes are cut to whole numbers and joined by an x, as
                             // in "1024x768".
                             const Size view = info.param.view;
                             return std::to_string(int(view.width)) + "x" + std::to_string(int(view.height));
                         });

// A point by the left edge at half the height, which lies on the mask beside the dialogs opened
// here.
constexpr const char* kTapMask = "tap 20 320";

// Each answer is appended to a string, so a callback that ran twice would show as "yy" or "nn".
// Closing an unlocked confirm without choosing counts as no; a locked one ignores the mask and the
// back key and stays open.
TEST_F(Hud, ConfirmAnswersOnceHoweverItIsClosed) {
    const struct {
        const char* input;
        bool locked;
        const char* answers;
    } cases[] = {
        {"tap-text 确定按钮", false, "y"},
        {"tap-text 取消按钮", false, "n"},
        {"tap 880 440", false, "n"},
        {kTapMask, false, "n"},
        {"back", false, "n"},
        {"tap-text 确定按钮", true, "y"},
        {kTapMask, true, ""},
        {"back", true, ""},
    };
    for (const auto& [input, locked, expected] : cases) {
        // The locked and the plain variant take the same arguments, so a member pointer picks
        // between them.
        std::string answers;
        (hud->*(locked ? &UIMain::showConfirmLocked : &UIMain::showConfirm))(
            "?", [&](bool yes) { answers += yes ? "y" : "n"; });
        game.wait(0.5);
        game.run(input);
        // This tap follows the first input without a wait, while a closing panel may still be on
        // its way out. It must not add a second answer.
        game.run(kTapMask);
        game.wait(0.5);
        EXPECT_EQ(answers, expected) << input;
        // The panel must still be there exactly when nothing was answered.
        EXPECT_EQ(hud->hasPanelInStack(), answers.empty()) << input;
        // Clears a locked confirm that is still open. Its callback holds a reference to this
        // round's string, so it has to go before the round ends.
        hud->popAllPanels();
        game.wait(0.5);
    }
}

TEST_F(Hud, BackKeyClosesFromTheTopAndThenLeaves) {
    hud->showAlertBox("lower");
    hud->showAlertBox("upper");
    openDialog()->showMissionMan("news", true);
    // Each panel stands ten above the one below it, which leaves room between them for the mask.
    EXPECT_EQ(hud->panelStack()->panels()[0]->zOrder(), 20);
    EXPECT_EQ(hud->panelStack()->panels()[1]->zOrder(), 30);

    // While the indicator is up the back key must close nothing, so the dialog's text is still
    // there afterwards.
    hud->showIndicator();
    game.run("wait 0.5\nback\nexpect texts news");
    hud->hideIndicator();
    game.run("back\nexpect texts not news\nexpect panels = 2");
    // The mask lies between the two, so this tap on neither closes only the upper one.
    game.run(kTapMask);
    game.run("wait 0.5\nexpect texts not upper\nexpect texts lower\nback\nwait 0.5\nexpect panels empty");
    // With no panel left to close, the back key leaves the restaurant itself.
    game.run("expect scene restaurant\nback\nawait 5 scene ended");
}

TEST_P(HudAtAspect, GuideTurnsByAnyCornerOrTheBackKeyAndCompletesOnce) {
    int completions = 0;
    // The false on the third page asks for the other portrait, which is checked when that page
    // comes up. The down arrow shows while another page follows and is gone on the last one.
    openDialog<UIProtraitDialogLong>()->showGuide({{"one"}, {"two"}, {"three", false}}, [&] { ++completions; });
    game.run("wait 0.5\nexpect texts one\ntap 2 2\nexpect texts two\nexpect frames arrow_vertical_down");
    game.tap({visibleSize().width - 2, visibleSize().height - 2});
    game.run("expect texts three\nexpect frames portrait_nagetive\nexpect frames not arrow_vertical_down");
    // Reaching the last page is not the end: the completion runs when that page is dismissed.
    EXPECT_EQ(completions, 0);
    game.back();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(hud->canMainUITrigger());
}

// An earlier dialog covered by a later one normally returns when the later one closes. It is
// dropped only if it was on show long enough, has no completion waiting and has no page left. The
// other cases each break one of these conditions and must bring it back.
TEST_F(Hud, ATalkAlreadyReadIsNotSaidAgainWhenALaterDialogCloses) {
    const struct {
        const char* name;
        float readFor;
        bool withCompletion;
        bool pageLeft;
        bool comesBack;
    } cases[] = {
        {"read", 2, false, false, false},           {"covered at once", 0, false, false, true},
        {"glimpsed", 0.1f, false, false, true},     {"with a completion", 2, true, false, true},
        {"with a page left", 2, false, true, true},
    };
    for (const auto& [name, readFor, withCompletion, pageLeft, comesBack] : cases) {
        int completions = 0;
        std::vector<BVGuideData> pages{{"earlier"}};
        if (pageLeft) pages.push_back({"earlier, page 2"});
        // A null completion and an empty callback would differ here, because having a completion
        // is itself a reason to bring the talk back.
        openDialog()->showGuide(pages, withCompletion ? std::function<void()>([&] { ++completions; }) : nullptr);
        // A wait of 0 means the second dialog covers the first before it could be read; 0.1
        // seconds is still too short.
        game.wait(readFor);
        openDialog()->showGuide({{"later"}}, nullptr);
        game.run("wait 0.5\nexpect texts later\nexpect texts not earlier\ntap-text 好的按钮\nwait 0.5");
        EXPECT_EQ(hud->isDialogShowing(), comesBack) << name;
        if (comesBack) {
            game.run("expect texts earlier\nexpect texts not later\ntap-text 好的按钮");
            if (pageLeft) game.run("expect texts \"earlier, page 2\"\ntap-text 好的按钮");
        }
        EXPECT_FALSE(hud->isDialogShowing()) << name;
        // Being covered and shown again must neither lose the completion nor run it twice.
        EXPECT_EQ(completions, withCompletion ? 1 : 0) << name;
    }
}

TEST_P(HudOnView, ThePanelStackFillsTheScreenAndIsScaledByItsAspect) {
    const auto& [view, scale] = GetParam();
    // The visible height is 640 in any window and the width follows the aspect: 1024x768 gives 640
    // * 1024 / 768, about 853.3.
    EXPECT_FLOAT_EQ(visibleSize().width, 640 * view.width / view.height);
    const std::vector<UIPanelStack*> stacks = playtest::shown<UIPanelStack>();
    ASSERT_EQ(stacks.size(), 1u);
    // The tolerance is half a unit in the fourth decimal, matching the rounding of the expected
    // values.
    EXPECT_NEAR(stacks[0]->scaleX(), scale, 5e-5);
    EXPECT_EQ(stacks[0]->scaleY(), stacks[0]->scaleX());
    EXPECT_EQ(stacks[0]->size(), visibleSize());
    EXPECT_EQ(stacks[0]->position(), visibleSize().centre());
}

TEST_F(Hud, CountersRollUpAndSnapDown) {
    Label* label = make<Label>();
    hud->addChild(label);
    // This is the top bar's own roll, pointed at a label of the test so that its text can be read
    // alone.
    UTRollLabel& roll = hud->topBar()->renqiRoll;
    roll.init(label, "%ld");
    roll.set(0);
    model->setRenqi(1000);
    game.wait(0.21);
    // A rise from 0 to 1000 is about half done after 0.21 seconds and complete at 0.51. A fall
    // shows its final value within 0.05 seconds, without rolling.
    EXPECT_NEAR(std::stoi(label->text()), 500, 50);
    game.wait(0.3);
    EXPECT_EQ(label->text(), "1000");
    // The pattern goes with the roll, but the label shows the plain digits.
    roll.setStringFormat("x%ld");
    model->setRenqi(400);
    game.wait(0.05);
    EXPECT_EQ(label->text(), "400");

    // Fifteen digits are far beyond 32 bits and long enough to wrap in a narrow label. Each label
    // showing them must keep to one line.
    model->setCash(123456789012345);
    game.run("await 1 texts 123456789012345");
    for (const Label* shown : playtest::shown<Label>()) {
        if (shown->text() == "123456789012345") {
            EXPECT_EQ(shown->lineCount(), 1);
        }
    }
}

TEST_F(Hud, OverlappingFlightsReturnTheTopBarToItsPlace) {
    UITop* bar = hud->topBar();
    // Taken before the first flight, because a flight lifts the bar above the panels while it
    // lasts.
    const int restingZ = bar->zOrder();
    const auto children = bar->children().size();
    DropVO drop{.x = 500, .y = 300, .amount = 77};
    bar->flyDrop(DROP_COIN, &drop, false, true);
    game.run("wait 0.3\nexpect texts 77");
    // These start about 0.3 seconds into the first flight, when the bar is already raised. A
    // flight that put back the order it found on starting would leave the bar up there for good.
    bar->flyDrop(DROP_RENQI, &drop, false, true);
    emit(N_UI_COIN_FLY, &drop);
    // This is about 1.15 seconds after the first start and 0.85 after the later ones, and the bar
    // is still raised. Half a second later it must be back, with no flight nodes left among its
    // children.
    game.wait(0.85);
    EXPECT_GT(bar->zOrder(), hud->panelStack()->zOrder());
    game.wait(0.5);
    EXPECT_EQ(bar->zOrder(), restingZ);
    EXPECT_EQ(bar->children().size(), children);
}

// The amount of a collected coin is a puff where it lay: it grows and fades in one, and is gone with the coin's flight.
TEST_F(Hud, AmountOfACollectedCoinGrowsAndFadesAtOnce) {
    UITop* bar = hud->topBar();
    DropVO drop{.x = 500, .y = 300, .amount = 64};
    bar->flyDrop(DROP_COIN, &drop, false, false);
    // Searches afresh on each call, since the label removes itself; null means it has gone.
    const auto amount = [bar]() -> Label* {
        for (Node* child : bar->children()) {
            if (auto* label = dynamic_cast<Label*>(child); label && label->text() == "64") return label;
        }
        return nullptr;
    };
    // In the middle of the puff the label is about twice its size and about half transparent, so
    // growing and fading run together. At 0.45 seconds it must be gone.
    game.wait(0.2);
    ASSERT_NE(amount(), nullptr);
    EXPECT_GT(amount()->scale(), 1.5f);
    EXPECT_LT(amount()->scale(), 2.5f);
    EXPECT_LT(amount()->opacity(), 170);
    EXPECT_GT(amount()->opacity(), 80);
    game.wait(0.25);
    EXPECT_EQ(amount(), nullptr);
}

// The TV man's two buttons stand inside his speech box with room around them, and apart from each other.
TEST_F(Hud, TvManButtonsKeepClearOfTheirBox) {
    openDialog()->showTVMan();
    game.wait(1);
    Rect box;
    std::vector<Rect> buttons;
    for (const Node* node : playtest::shown<Node>()) {
        if (const auto* frame = dynamic_cast<const NineSlice*>(node); frame && frame->frameName() == "frame_dialogue")
            box = frame->worldBox();
        // The hit area is given in the parent's coordinates, so the parent's transform takes it to
        // the world, where it can be compared with the box.
        if (const auto* button = dynamic_cast<const BVButton*>(node))
            buttons.push_back(button->parent()->toWorldTransform().apply(button->getHitArea()));
    }
    ASSERT_EQ(buttons.size(), 2u);
    constexpr float kRoom = 10;
    for (const Rect& button : buttons) {
        EXPECT_GE(button.x - box.x, kRoom);
        EXPECT_GE(box.maxX() - button.maxX(), kRoom);
        EXPECT_GE(button.y - box.y, kRoom);
    }
    // The larger left edge less the smaller right edge is the gap, whichever button was found
    // first. Buttons at 100 to 200 and 220 to 320 give 220 - 200 = 20; overlapping ones give a
    // negative number.
    EXPECT_GE(std::max(buttons[0].x, buttons[1].x) - std::min(buttons[0].maxX(), buttons[1].maxX()), kRoom);
}

// The TV man's tip runs its sentences together where the language writes no space between them.
TEST_F(Hud, TvManTipSpacesItsSentencesAsTheLanguageDoes) {
    for (const auto& [language, joint] : {std::pair{UTLanguage::LANG_ZH, "。再"}, {UTLanguage::LANG_EN, ". Watch"}}) {
        // The language is set before the dialog is made, so its texts are built in it.
        UTLanguage::setLang(language);
        auto* dialog = openDialog();
        dialog->showTVMan();
        game.wait(0.5);
        const auto labels = playtest::shown<Label>();
        EXPECT_TRUE(std::ranges::any_of(labels, [&](const Label* label) {
            return label->text().find(joint) != std::string::npos;
        })) << joint;
        // The dialog goes before the next round, so that the next search doesn't meet its labels.
        dialog->removeFromParent();
        game.wait(0.2);
    }
}

TEST_F(Hud, AccountantPaysEveryTipAfterAPause) {
    model->activeNpc("accountant");
    const auto before = model->cash;
    // Tips gather into one sum. The second tip comes within the pause of the first, and 1.2
    // seconds after the first nothing is paid yet; 1.6 seconds later cash has risen by 100 + 59 =
    // 159.
    hud->topBar()->addCashToAccountant(100);
    game.wait(0.6);
    hud->topBar()->addCashToAccountant(59);
    game.run("wait 0.6\nexpect texts 159");
    EXPECT_EQ(model->cash, before);
    game.wait(1.6);
    EXPECT_EQ(model->cash, before + 159);

    // Leaving the game does not wait for the pause, and coming back pays nothing twice.
    hud->topBar()->addCashToAccountant(41);
    game.away(1);
    EXPECT_EQ(model->cash, before + 200);
    game.wait(2);
    EXPECT_EQ(model->cash, before + 200);
}

TEST_F(Hud, AccountantShowsANothingTipUntilTheFirstPayment) {
    auto* bar = make_auto<UIAccountentBar>();
    hud->addChild(bar);
    // If the bar has several labels, the last one found is kept.
    Label* amount = nullptr;
    for (Node* child : bar->children()) {
        if (auto* label = dynamic_cast<Label*>(child)) amount = label;
    }
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text(), "0");
    EXPECT_FALSE(amount->isVisible());

    // A tip of 0 still shows its "0"; the label hides again between 0.7 and 0.9 seconds later.
    bar->pickUpAccountantTips(0);
    EXPECT_TRUE(amount->isVisible());
    EXPECT_EQ(amount->text(), "0");
    game.wait(0.7);
    EXPECT_TRUE(amount->isVisible());
    game.wait(0.2);
    EXPECT_FALSE(amount->isVisible());
}

TEST_F(Hud, GaugeFillsLaunchesAndDrains) {
    UIHappinessBar* gauge = hud->happinessBar();
    // With nothing collected, a fill set by hand does not last: half a second later the gauge
    // reads 0 again.
    gauge->setPercent(1, 0);
    game.wait(0.5);
    EXPECT_EQ(gauge->getPercent(), 0);

    BVTurboMode* turbo = BVTurboMode::getInstance();
    turbo->pickOne();
    game.run("wait 0.5\nexpect texts not 启动disco");
    EXPECT_FLOAT_EQ(gauge->getPercent(), 1.f / turbo->getMax());
    // One was picked already, so this asks for more than the maximum. The launch button must still
    // come up, and the fill is checked again once the mode is running.
    turbo->pickSome(turbo->getMax());
    game.run("wait 0.5\ntap-text 启动disco\nwait 3\nexpect texts not 启动disco");
    EXPECT_TRUE(turbo->isTurboOn());
    EXPECT_GT(gauge->getPercent(), 0.1f);
    EXPECT_LT(gauge->getPercent(), 0.9f);
    // The gauge drains while the mode runs, so it must be close to empty by the time the mode
    // ends.
    ASSERT_TRUE(game.waitUntil([&] { return !turbo->isTurboOn(); }, 20));
    EXPECT_LT(gauge->getPercent(), 0.02f);
}

TEST_F(Hud, StatusIconComesBackFromOverlappingUploads) {
    auto* icon = make_auto<UIOnLineStatusIcon>();
    hud->addChild(icon);
    // Gives the frame name of the first visible picture, or an empty string while none is visible.
    const auto shownFrame = [icon] {
        for (Node* picture : icon->children()) {
            if (picture->isVisible()) return static_cast<Sprite*>(picture)->frameName();
        }
        return std::string();
    };
    EXPECT_EQ(shownFrame(), "");
    icon->playUploadAnimate();
    game.wait(10);
    // The second upload starts 10 seconds into the first. At 35 seconds the first would have run
    // out, but the second is only 25 seconds old, so the connected picture must wait. It is there
    // when the second is 31 seconds old.
    icon->playUploadAnimate();
    game.wait(25);
    EXPECT_NE(shownFrame(), "online_status_connected");
    game.wait(6);
    EXPECT_EQ(shownFrame(), "online_status_connected");

    icon->playUploadAnimate();
    // A state set during an upload has to outlast it; the end of the upload must not turn the icon
    // back to connected.
    icon->setState(UIOnLineStatusIcon::kOffline);
    game.wait(31);
    EXPECT_EQ(shownFrame(), "offline_status");
}

TEST_F(Hud, MissionButtonCallsForAttentionAndOutlastsEditMode) {
    emit(N_MODEL_TASK_ADDED);
    game.run("tap 40 550\nexpect panels UITaskDetailPanel");
    // With the task panel marked as open, a finished task leaves the button in its plain
    // "notaskup" frame. The flag is set by hand here and so is cleared by hand after the panel has
    // closed.
    hud->taskPanelOpen = true;
    emit(N_MODEL_TASK_FINISHED);
    game.run("expect frames notaskup\nback\nwait 0.5");
    hud->taskPanelOpen = false;

    hud->showEditModeUI(true);
    hud->setMachineExchangingPrice(321);
    // The task finishes while the button is hidden, so the call for attention has to be remembered
    // until edit mode ends. The search for "task" covers both button pictures, while "task_up_"
    // does not match "notaskup".
    emit(N_MODEL_TASK_FINISHED);
    game.run("expect texts 321\nexpect nodes not UITop\nexpect nodes not UIHappinessBar\nexpect frames not has task");
    hud->showEditModeUI(false);
    game.run("expect texts not 编辑模式操作提示\nexpect nodes UIHappinessBar\nexpect frames has task_up_");
}

TEST_F(Hud, ExclamationPointsFromTheEdgeAndTakesTheCameraThere) {
    game.zoom(4);
    const Node* map = BVScene::getInstance()->map();
    // A point 200 above the top edge, in map coordinates. Moving it to the centre of its tile
    // shifts it sideways, which is why the check on x allows 80 either way; y is pinned to the
    // edge, at 640 - 35.25 = 604.75.
    const Vec2 above = map->toLocal({visibleSize().width / 2, visibleSize().height + 200});
    hud->addExclamation(utmath::calcTilePosCenter(above.x, above.y));
    game.wait(0.1);
    const auto marks = playtest::shown<UIExclamation>();
    ASSERT_EQ(marks.size(), 1u);
    // Held weakly, because the test must tell a mark that is no longer shown from one that has
    // been destroyed. After the tap it is out of sight but still alive, and 5 seconds later it is
    // gone.
    const Weak<UIExclamation> mark = marks[0];
    EXPECT_NEAR(marks[0]->x(), visibleSize().width / 2, 80);
    EXPECT_FLOAT_EQ(marks[0]->y(), visibleSize().height - 35.25f);

    game.tap(marks[0]->position());
    game.run("await 3 nodes not UIExclamation");
    EXPECT_TRUE(mark.get());
    game.wait(5);
    EXPECT_FALSE(mark.get());
}

TEST_F(Hud, ShakesEndWhereTheyBegan) {
    const Vec2 centre = hud->panelStack()->position();
    emit(N_SHAKE_START);
    // A single shake on top of a running one must not take the displaced place for the resting
    // one. Stopping puts the bar back at exactly 0 at once, which is checked without a wait.
    emit(N_SHAKE_ONCE);
    game.wait(0.44);
    EXPECT_NE(hud->topBar()->x(), 0);
    emit(N_SHAKE_STOP);
    EXPECT_EQ(hud->topBar()->x(), 0);
    emit(N_SHAKE_ONCE);
    game.wait(0.3);
    EXPECT_NEAR(hud->topBar()->x(), 0, 0.01);
    EXPECT_EQ(hud->panelStack()->position(), centre);
}

TEST_F(Hud, BarrageCrossesTheScreenAndGoes) {
    const auto children = hud->children().size();
    // Without a second argument for the portrait, no line is added.
    emit(UI_BULLET_TEXT, {"no portrait"});
    EXPECT_EQ(hud->children().size(), children);
    emit(UI_BULLET_TEXT, {"hello", "icon_cash"});
    emit(N_ALERT_LABEL_SHAKE, "trembling");
    const Weak<Node> line = hud->children().back().get();
    game.run("wait 3.75\nexpect texts hello");
    EXPECT_NEAR(line.get()->x(), visibleSize().width / 2, 5);
    // 15.25 seconds after the start the node must have been destroyed, not merely moved out of
    // view.
    game.wait(11.5);
    EXPECT_FALSE(line.get());
}

TEST_F(Hud, LeftPanelListsAKindPerRowAndFinishesItsSlide) {
    std::set<int> kinds;
    // Customers are reduced to their distinct kinds: three customers of two kinds make two rows.
    for (const BVCustomerVO* customer : model->customers) kinds.insert(kindOf(customer->detailedId));
    ASSERT_FALSE(kinds.empty());
    hud->showLeftPanel();
    // The same call opens and closes the panel. A call during the slide must be ignored, or this
    // one would send the panel back out; after the slide has ended, the third call does close it.
    hud->showLeftPanel();
    game.wait(0.4);
    const UILeftPanel* panel = playtest::shown<UILeftPanel>().at(0);
    EXPECT_EQ(panel->x(), 0);
    const auto isRow = [](const NineSlice* frame) { return frame->frameName() == "mainframe_2"; };
    EXPECT_EQ(std::ranges::count_if(playtest::shown<NineSlice>(), isRow), std::ssize(kinds));
    hud->showLeftPanel();
    game.wait(0.4);
    EXPECT_EQ(panel->x(), -320);
}

TEST_F(Hud, HelpShowsOnlyTheNumbersThatTheEditionHas) {
    const auto expectHelp = [&](const std::string& text) {
        // The help is opened anew for each check, so it reflects the settings of that moment. The
        // whole text has to match one label, so an extra line would fail.
        game.run("tap-frame helpBtn\nwait 0.4");
        EXPECT_EQ(std::ranges::count(playtest::shown<Label>(), text, &Label::text), 1) << text;
        game.run("back\nwait 0.4");
    };
    expectHelp(playtest::textOrKey("help_no_support"));
    // Both numbers are set, but the phone line appears only after the flavor has changed.
    settings().set("support.qq", "123");
    settings().set("support.phone", "456");
    expectHelp("客服QQ：123");
    game.run("given flavor ironvale");
    expectHelp("客服QQ：123\n客服电话：456");
}

TEST_F(Hud, BottomMenuStillWorksAfterBeingAway) {
    hud->switchBottomType(UIMain::BOTTOM_NONE);
    game.run("wait 0.1\nexpect nodes not UIBottomMenu");
    hud->showMainMenu();
    game.run("tap-frame shop\nexpect panels UINewIAPPanel");
}

TEST_F(Hud, SharingWritesItsPicture) {
    game.run("tap-frame share\nwait 0.5\nexpect log has shareImage.jpg");
    // The size shows that a real picture was written, not an empty or cut-off file.
    EXPECT_GT(std::filesystem::file_size(files::writablePath() + "shareImage.jpg"), 20000u);
}

}  // namespace
