/*
 * Tests the interface widgets without the game around them, on a bare scene holding one panel
 * stack inside a sandbox. Touches are fed straight into the input, and time moves on only when a
 * test steps it. Handlers append words to a shared trace string, so one comparison checks which
 * callbacks ran, how often and in what order. Tests that check several rounds empty the trace
 * between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/events/Input.h"
#include "engine/render/DrawNode.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "features/BVTimeModel.h"
#include "tests/support/Sandbox.h"
#include "ui/PlotView.h"
#include "ui/TabView.h"
#include "ui/UIAlert.h"
#include "ui/UIAlertLabel.h"
#include "ui/UICommonProgressBar.h"
#include "ui/UIHints.h"
#include "ui/UIPanelBase.h"
#include "ui/UIPanelStack.h"
#include "ui/UIProgressShield.h"
#include "ui/UIShelf.h"
#include "ui/UISplitPanel.h"

using namespace stage;
using support::wait;

namespace {

class Widgets : public ::testing::Test {
protected:
    // The texts are loaded before a widget can ask for one. The step at the end lets the new scene
    // take over before a test sends touches to it.
    Widgets() {
        UTLanguage::reload();
        director().replaceScene(scene);
        scene->addChild(stack);
        support::step();
    }

    // These touches use finger 0, so a press, a move and a lift belong together. A tap does both
    // in one go, with no time passing in between.
    static void press(Vec2 at) { input().touchesBegan({{0, at}}); }
    static void lift(Vec2 at) { input().touchesEnded({{0, at}}); }
    static void tap(Vec2 at) {
        press(at);
        lift(at);
    }

    template <class Panel>
    Panel* open() {
        // The wait lets the panel finish opening, so that positions and touches meet it at rest.
        auto* panel = make_auto<Panel>();
        stack->push(panel);
        wait(0.3);
        return panel;
    }
    BVButton* addButton(Node* parent) {
        // The button covers x from 0 to 200 and y from 60 to 140; tests that tap just outside it
        // depend on these numbers.
        return ui::addButton(parent, {.centre = kButton, .size = {200, 80}}, [this] { trace += "click "; });
    }

    // The tags of the tagged engine buttons, such as those over a list's entries, in the order of their making.
    static std::vector<int> tapAreaTags(const Node* node) {
        std::vector<int> tags;
        for (const Node* child : node->children()) {
            if (dynamic_cast<const Button*>(child) && child->tag() != Node::kNoTag) tags.push_back(child->tag());
            // Goes down into each child right after looking at it, so the tags come in tree order.
            std::ranges::copy(tapAreaTags(child), std::back_inserter(tags));
        }
        return tags;
    }

    static constexpr Vec2 kButton{100, 100};

    // Declared first, so it is set up before the scene and the stack are made and torn down after
    // them.
    support::Sandbox sandbox;
    Ref<Scene> scene = make<Scene>();
    UIPanelStack* stack = make_auto<UIPanelStack>();
    std::string trace;
};

TEST_F(Widgets, AButtonClicksOnlyWhenPressedAndReleasedWhereThePlayerSeesIt) {
    // The view is 120 wide and the button 200, so the button's right part is cut off.
    auto* view = make<ScrollView>(ScrollView::Direction::vertical, Size{120, 300});
    scene->addChild(view);
    BVButton* button = addButton(view);
    // The comma appends to the trace and then returns true, which lets the click follow the
    // release.
    button->releaseHandler = [&] { return trace += "release ", true; };
    tap(kButton);
    EXPECT_EQ(std::exchange(trace, ""), "release click ");

    // This point is on the button but beyond the view's 120, where the player can't see it. None
    // of the attempts from here to the check may leave a trace: cut off, hidden, released 60 above
    // the button, disabled, or refused by the press handler returning false.
    tap({150, 100});
    view->setVisible(false);
    tap(kButton);
    view->setVisible(true);
    press(kButton);
    input().touchesMoved({{0, {100, 200}}});
    lift({100, 200});
    button->setEnabled(false);
    tap(kButton);
    button->setEnabled(true);
    button->pressHandler = [] { return false; };
    tap(kButton);
    EXPECT_EQ(trace, "");

    button->pressHandler = nullptr;
    // Unlike a disabled button, one in the unavailable state still reports its clicks.
    button->setState(BTN_STATE_UNAVAILABLE);
    tap(kButton);
    EXPECT_EQ(trace, "release click ");
}

TEST_F(Widgets, ALongPressRepeatsUntilTheFingerMovesOrTheButtonIsDisabled) {
    BVButton* button = addButton(scene);
    int ticks = 0;
    button->longPressInterval = 0.3f;
    button->longPressHandler = [&] { ++ticks; };
    // Two ways to stop the repeats: a move by a single point, still on the button, and disabling
    // it. Disabling comes last because the button is not enabled again.
    for (const auto& end : std::vector<std::function<void()>>{[] {
                                                                  input().touchesMoved({{0, {101, 100}}});
                                                              },
                                                              [&] { button->setEnabled(false); }}) {
        ticks = 0;
        press(kButton);
        // 1.5 seconds hold five intervals of 0.3, yet three ticks are expected, so the repeats do
        // not start with the press. The 2 seconds after the stop must add none.
        wait(1.5);
        end();
        wait(2);
        lift(kButton);
        EXPECT_EQ(ticks, 3);
    }
    // One line for each of the two long presses, and 2 * 3 = 6 for the ticks.
    EXPECT_EQ(sandbox.log.count("onTouchLong: ========"), 2);
    EXPECT_EQ(sandbox.log.count("calling long pressing"), 6);
}

TEST_F(Widgets, AButtonsExtrasComeOnceAndGoWithItsState) {
    for (const char* sheet : {"UI.plist", "UI2.plist", "UI3.plist"}) SpriteFrame::loadSheet(sheet);
    BVButton* button = addButton(scene);
    const auto* background = static_cast<const Sprite*>(button->children().front().get());
    button->setState(BTN_STATE_ACCELERATING);
    wait(0.45);
    EXPECT_EQ(background->frameName(), "button_yellow_accelerator00");
    // Disabling must also stop the running animation, or its next frame would replace the
    // unavailable picture during the wait.
    button->setEnabled(false);
    wait(0.2);
    EXPECT_EQ(background->frameName(), "button_Unavailable");

    button->showFlashing();
    // Showing twice must not add a second flash that one hide would leave behind, and hiding twice
    // must do no harm. The discount is then the background's one child.
    button->showFlashing();
    button->hideFlashing();
    button->hideFlashing();
    button->showDiscount("-20%");
    ASSERT_EQ(background->children().size(), 1u);
    EXPECT_EQ(background->children()[0]->boundingBox(), Rect(127, 60, 78, 30));
}

TEST_F(Widgets, AStruckOutNumberHasOneLineOfItsLength) {
    for (const auto& [number, length] : {std::pair{"1234", 72}, {"1234567", 200}}) {
        Label* label = ui::addLabel(scene, {.text = number, .box = {0, 0, 200, 40}});
        BVLabel::showDeleteLineForNumbers(label, color::kRed, 2);
        // Marking a label again must leave one line, not two.
        BVLabel::showDeleteLineForNumbers(label, color::kRed, 2);
        ASSERT_EQ(label->children().size(), 1u);
        // The rightmost corner of the drawn shape gives the length of the line.
        const auto& corners = static_cast<DrawNode*>(label->children()[0].get())->shapes().at(0).corners;
        EXPECT_FLOAT_EQ(std::ranges::max(corners, {}, &Vec2::x).x, length);
    }
}

TEST_F(Widgets, AShieldUncoversItsSpriteFromTheBottom) {
    auto* target = make<Sprite>();
    target->setSize({50, 80});
    scene->addChild(target);
    const Ref<UIProgressShield> shield = make_auto<UIProgressShield>(target);
    const Node* cover = target->children().at(0)->children().back();
    // A timed change to 1 begins, and the direct change to 0.25 must cancel it. The value 1.2 is
    // above 1 and must be ignored, not cut down to 1. The cover keeps its height of 80 and is
    // lifted by 0.25 * 80 = 20, leaving the lowest 20 of the sprite free.
    shield->setPercentage(1, true, 1);
    shield->setPercentage(0.25f, false, 0);
    shield->setPercentage(1.2f, false, 0);
    wait(1.1);
    EXPECT_EQ(cover->boundingBox(), Rect(0, 20, 50, 80));
}

TEST_F(Widgets, AConfirmReportsExactlyOnce) {
    // The places are relative to the alert. Besides the two answering buttons there is a third
    // spot, which closes it and counts as no.
    const std::pair<Vec2, std::string> cases[] = {{{160, -233}, "yes"}, {{-157, -233}, "no"}, {{310, -40}, "no"}};
    for (const auto& [place, answer] : cases) {
        const Weak<UIAlert> alert = open<UIAlert>();
        alert->showConfirm("?", [&](bool confirmed) { trace += confirmed ? "yes" : "no"; });
        tap(alert->toWorld(place));
        // The second tap and the call to close come while the alert may still be closing; neither
        // may add an answer. After the wait the alert must have been destroyed.
        tap(alert->toWorld(place));
        alert->closeMe();
        wait(0.3);
        EXPECT_EQ(std::exchange(trace, ""), answer);
        EXPECT_FALSE(alert);
    }
}

TEST_F(Widgets, ANewPanelGoesOnTopAndEveryRemovalSettlesOnce) {
    // Static because a class defined inside a function can't use the function's ordinary
    // variables.
    static int settled = 0;
    struct Owing : UIAlert {
        void onRemoveFromStack() override { ++settled; }
    };
    stack->onRemoveCallback = [&](IStackablePanel*) { trace += "gone "; };
    auto* first = open<Owing>();
    auto* second = open<Owing>();
    EXPECT_EQ(std::pair(first->zOrder(), second->zOrder()), std::pair(20, 30));
    first->closeMe();
    // Closing takes time, so nothing is reported yet, and the repeated call must not lead to a
    // second report. The wait inside the next open gives the first panel time to go.
    first->closeMe();
    EXPECT_EQ(trace, "");
    // Now two panels are open again, but the new one must still stand above the second, at 30. An
    // order worked out from the number of open panels would give 30 twice.
    EXPECT_GT(open<Owing>()->zOrder() - 1, second->zOrder());
    EXPECT_EQ(trace, "gone ");

    stack->removeAll();
    // One panel was closed by itself and two by emptying the stack. The order then starts again
    // from 10.
    EXPECT_EQ(settled, 3);
    EXPECT_EQ(stack->topZOrder(), 10);
    open<Owing>();
    // Taking away the whole stack must also settle the panel still inside it.
    stack->removeFromParent();
    wait(1);
    EXPECT_EQ(settled, 4);
}

TEST_F(Widgets, APanelsFrameSwallowsTouchesAndEndsAtItsNewSize) {
    struct Growing : UIAlert {
        using UIAlert::frame_;
    };
    // A listener on the scene behind the panel. The tap in the middle must stop at the panel's
    // frame, and the one in the corner must get through, so it is heard once.
    listenToTouch(scene, {.began = [&](Touch&) { return trace += "below ", false; }});
    auto* panel = open<Growing>();
    tap(visibleSize().centre());
    tap({5, 5});
    EXPECT_EQ(trace, "below ");
    panel->transToSize(900, 400);
    // The two long ticks add up to 0.7 seconds; the frame must land on the exact size however
    // coarse the steps are.
    director().tick(0.35);
    director().tick(0.35);
    EXPECT_EQ(panel->frame_->size(), Size(900, 400));
}

// The close mark stands in the title band's corner; a title, short or long, keeps clear of it and in the middle.
TEST_F(Widgets, APanelsTitleKeepsClearOfTheCloseMark) {
    static constexpr float kWidth = 365;
    struct Narrow : UIPanelBase {
        // Fixes the size, because the fixture makes panels without arguments.
        bool init() { return UIPanelBase::init(kWidth, 554); }
        void title(const std::string& text) { titleLabel_->setText(text); }
        using UIPanelBase::titleLabel_;
    };
    auto* panel = open<Narrow>();
    // Measured from the panel's middle: 365 / 2 - 56 = 126.5. A title must end 12 before that, at
    // 114.5 at the latest.
    constexpr float kCloseMarkEdge = kWidth / 2 - 56;
    for (const char* title : {"Locked slot", "Platz gesperrt", "Emplacement verrouillé", "未解锁"}) {
        panel->title(title);
        const Rect text = panel->titleLabel_->textBounds();
        const float right = panel->titleLabel_->toWorld({text.maxX(), text.y}).x - panel->toWorld({0, 0}).x;
        const float left = panel->titleLabel_->toWorld(text.origin()).x - panel->toWorld({0, 0}).x;
        EXPECT_LE(right, kCloseMarkEdge - 12) << title;
        // Equal distances on both sides of the panel's origin mean that the title is centred.
        EXPECT_NEAR(left, -right, 1) << title;
    }
}

TEST_F(Widgets, ToastsStackAndGiveTheirPlaceBack) {
    // Each toast takes a place 25 below the one before it. The place is given when the toast is
    // made, so the last one below can be checked without a scene.
    for (const float y : {448, 423, 398}) {
        auto* toast = make_auto<UIAlertLabel>();
        scene->addChild(toast);
        EXPECT_EQ(toast->y(), y);
    }
    wait(4);
    EXPECT_EQ(make_auto<UIAlertLabel>()->y(), 448);
}

TEST_F(Widgets, AToastLetsWhatLiesUnderItShowAndDriftsFromItsOwnPlace) {
    // Held by a Ref, so that it can still be asked for its parent after it has taken itself off
    // the scene.
    const Ref<UIAlertLabel> toast = make_auto<UIAlertLabel>();
    toast->showAlert("Das Lokal ist voll. Mehr Maschinen, mehr Platz.");
    scene->addChild(toast);
    const float middle = visibleSize().width / 2;
    EXPECT_EQ(toast->position(), Vec2(middle, 448));

    Label* text = nullptr;
    NineSlice* backing = nullptr;
    for (const auto& child : toast->children()) {
        if (auto* label = dynamic_cast<Label*>(child.get())) text = label;
        if (auto* frame = dynamic_cast<NineSlice*>(child.get())) backing = frame;
    }
    ASSERT_TRUE(text && backing);
    EXPECT_TRUE(backing->isVisible());
    // A negative order draws the backing behind the text.
    EXPECT_LT(backing->zOrder(), 0);
    // Takes the text's bounds into the toast's coordinates, where the backing's box is given too.
    const Rect written = text->toParentTransform().apply(text->textBounds());
    const Rect behind = backing->boundingBox();
    EXPECT_TRUE(behind.contains(written.origin()) && behind.contains({written.maxX(), written.maxY()}));
    // The toast reads whole, and its backing lets what lies under it show through.
    EXPECT_GT(backing->opacity(), 0);
    EXPECT_LT(backing->opacity(), 128);
    EXPECT_EQ(text->opacity(), 255);

    wait(3.75f);
    ASSERT_NE(toast->parent(), nullptr);
    EXPECT_EQ(toast->x(), middle);
    // By now it has drifted up by about 37 from 448, without moving sideways; 0.2 seconds later it
    // must be gone.
    EXPECT_NEAR(toast->y(), 485, 1);
    wait(0.2f);
    EXPECT_EQ(toast->parent(), nullptr);
}

TEST_F(Widgets, ACountdownReportsItsRatioAndTime) {
    struct Case {
        int since, left;
        bool showSeconds;
        float ratio;
        std::string text;
    };
    const int now = BVTimeModel::getInstance()->getLocalTimeStamp();
    // 25 seconds gone and 75 left give 25 / 100 = 0.25 and 00:01:15. 3725 seconds are 1 hour, 2
    // minutes and 5 seconds, shown as 01:02 without the seconds. An end already passed gives a
    // ratio of 1 and "00:00", even with seconds asked for.
    for (const Case& c :
         {Case{25, 75, true, 0.25f, "00:01:15"}, Case{0, 3725, false, 0, "01:02"}, Case{9, -3, true, 1, "00:00"}}) {
        auto* countdown = make_auto<UICommonProgressBar>();
        float ratio = -1;
        countdown->showSeconds = c.showSeconds;
        // The handlers are set before the data, because setting the data reports at once.
        countdown->onRatio = [&](float reported) { ratio = reported; };
        countdown->onText = [&](const std::string& text) { trace = text; };
        countdown->setProgressData(now - c.since, now + c.left);
        EXPECT_EQ(ratio, c.ratio);
        EXPECT_EQ(trace, c.text);
        // With no time left there is nothing to count, so no tick may stay scheduled.
        EXPECT_EQ(countdown->isScheduled("tick"), c.left > 0);
    }
}

TEST_F(Widgets, AShelfKeepsItsPageAsFarAsTheListAllows) {
    auto* shelf = make_auto<UIShelf<int>>();
    shelf->cellWidth = shelf->cellHeight = 100;
    shelf->hGap = shelf->vGap = 10;
    shelf->perPage = 4;
    shelf->columns = 3;
    shelf->keepPage = true;
    // Notes each item for which a node is made, which shows that only the items of the visible
    // page are built.
    shelf->itemFactory = [&](int item) { return trace += std::to_string(item), make<Node>(); };
    shelf->setList({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Item 3 is the fourth on its page and opens the second row. The cell size already includes
    // the gap, so that row is 100 lower, not 110, and the page measures 3 * 100 - 10 by 2 * 100 -
    // 10.
    EXPECT_EQ(shelf->children().back()->position(), Vec2(0, -100));
    EXPECT_EQ(Size(shelf->getPageShelfW(), shelf->getPageShelfH()), Size(290, 190));
    shelf->showPage(3);
    // Five items fill only two pages, so the kept page falls back to the last one, which holds
    // item 4.
    shelf->setList({0, 1, 2, 3, 4});
    EXPECT_EQ(trace,
              "0123"
              "89"
              "4");
    shelf->setList({});
    EXPECT_EQ(shelf->getPageShelfW(), 0);
}

TEST_F(Widgets, ANodeHasOneHintOfAKindWhichGoesWithIt) {
    BVButton* button = addButton(scene);
    const Weak<UIBubble> bubble = UIIconBubbleHelper::castTo(button);
    const Weak<UIHand> hand = UIHandHelper::castTo(button);
    // Asking again for the same kind of hint gives the one already there.
    EXPECT_EQ(UIIconBubbleHelper::castTo(button), bubble.get());
    EXPECT_EQ(bubble->position(), Vec2(195, 135));
    EXPECT_EQ(hand->position(), Vec2(100, 85));
    // Removes the hand and must leave the bubble alone; the bubble goes later, with its button.
    UIHandHelper::castOrRemove(button, false);
    wait(0.1);
    EXPECT_TRUE(bubble && !hand);
    button->removeFromParent();
    wait(0.1);
    EXPECT_FALSE(bubble);
}

// On a button with a price the fingertip comes down to the right of the figures, which the glove would cover.
TEST_F(Widgets, ATutorialHandLeavesAPriceReadable) {
    for (const int price : {60, 100, 3000, 30000}) {
        auto* button = ui::addButton(scene, {.type = BTN_YELLOW_CASH, .centre = {568, 300}, .size = {313, 85}});
        button->setVal(price);
        const UIHand* hand = UIHandHelper::castTo(button);
        const Label* value = button->getValLabel();
        // The right end of the digits, which moves as the price gets longer.
        const float figuresEnd = value->toWorld({value->textBounds().maxX(), 0}).x;
        EXPECT_GT(hand->position().x, figuresEnd) << price;
        // The button's right edge is at 568 + 313 / 2 = 724.5, so the hand never points left of
        // 619.5, even for a short price.
        EXPECT_GE(hand->position().x, button->getHitArea().maxX() - 105) << price;
        button->removeFromParent();
        wait(0.1);
    }
}

TEST_F(Widgets, ATapSelectsATabButNotInTheGapBetweenTwo) {
    struct Tabs : TabView {
        int getTabNumber() override { return 3; }
        Node* getTabByIndex(int) override { return make<Label>("tab"); }
        Node* getTabSelectedByIndex(int index) override { return getTabByIndex(index); }
        Node* getTabContentByIndex(int) override { return make<Node>(); }
        Size getTabViewSize() override { return {900, 400}; }
        float getTabHeight() override { return 50; }
        std::string getTabBackgroundFrameName() override { return "mainframe_1"; }
    };
    auto* tabs = make_auto<Tabs>();
    tabs->setY(500);
    scene->addChild(tabs);
    tap({605, 495});
    // The first tap picked the third tab. This one falls into a gap, and index 3 is one past the
    // last, so neither may change the selection.
    tap({500, 495});
    tabs->jumpToTabByIndex(3);
    EXPECT_EQ(tabs->getSelectedIndex(), 2);
    EXPECT_THAT(tapAreaTags(tabs), testing::ElementsAre(500, 501, 502)) << "tagged again from the first";
}

template <class Base>
struct EightEntries : Base {
    bool init() { return Base::init(800, 505, 200); }
    int getTotalSummaryCount() override { return 8; }
    Node* getSummaryContentByIndex(int) override { return make<Node>(); }
    Node* getSelectedSummaryContentByIndex(int) override { return make<Node>(); }
    // Remembers which entry's details were asked for last; -1 means none yet.
    Node* getDetailContentByIndex(int index) override { return detailed = index, make<Node>(); }
    float getSummaryContentHeight() override { return 100; }

    int detailed = -1;
};

TEST_F(Widgets, ASplitPanelShrinksItsEntriesAndATableScrollsThem) {
    struct Table : EightEntries<UITableSplitPanel> {
        void reloadSummaryInfo() override {}
    };
    // The list's top is at -82 and the point lies 260 below it. Entries 100 high put it in entry
    // 2, as 260 / 100 is 2.6. The split panel makes its eight entries smaller so that they fit,
    // and the same point falls in entry 5.
    constexpr Vec2 kInList{-300, -82 - 260};
    auto* split = open<EightEntries<UISplitPanel>>();
    tap(split->toWorld(kInList));
    EXPECT_EQ(split->detailed, 5);
    EXPECT_THAT(tapAreaTags(split), testing::ElementsAre(500, 501, 502, 503, 504, 505, 506, 507));

    auto* table = open<Table>();
    tap(table->toWorld(kInList));
    EXPECT_EQ(table->detailed, 2);
    press(table->toWorld(kInList));
    // Drags the list up by 200 in steps of 10.
    for (int step = 1; step <= 20; ++step) input().touchesMoved({{0, table->toWorld(kInList + Vec2{0, 10 * step})}});
    // The finger rests before it lifts, so that the list is not still moving when the next tap
    // comes. The lift itself must not choose an entry. The same point is now 260 + 200 = 460 down
    // the list, which is entry 4.
    wait(1);
    lift(table->toWorld(kInList + Vec2{0, 200}));
    EXPECT_EQ(table->detailed, 2);
    tap(table->toWorld(kInList));
    EXPECT_EQ(table->detailed, 4);
}

TEST_F(Widgets, AChartDrawsWholeDashesAndSurvivesZeroes) {
    PlotView* chart = PlotView::create();
    chart->setSize({100, 100});
    // No range is set yet, and the result must be the origin, not a division by zero.
    EXPECT_EQ(chart->getLocalPosWithPoint({5, 5}), Vec2());
    chart->setSlightRange({10, 10});
    // On a line from 0 to 10, dashes of 3 fit at 0 to 3 and 6 to 9, and the rest is too short for
    // a third. A dash as long as the line gives one piece, and so does a dash of 0, which must not
    // loop forever.
    for (const auto& [dash, pieces] : {std::pair{3.f, 2u}, {10.f, 1u}, {0.f, 1u}}) {
        chart->addDashLine({}, {10, 0}, dash, 1, color::kWhite);
        EXPECT_EQ(static_cast<DrawNode*>(chart->children().back().get())->shapes().size(), pieces) << dash;
    }
}

}  // namespace
