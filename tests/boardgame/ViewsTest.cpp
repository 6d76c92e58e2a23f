// The board's pop-ups and figures on their own: their size on each screen shape, the health bar, the gold dice's strip,
// the guide's typing and the hero's steps.
#include <algorithm>
#include <map>
#include <stdexcept>

#include <gmock/gmock.h>

#include "boardgame/UIMPGBars.h"
#include "boardgame/UIMPGPackPanel.h"
#include "boardgame/UIMonopolyGameSelectPanel.h"
#include "boardgame/UIMpgGoldDicePanel.h"
#include "boardgame/UIMpgGuidingPanel.h"
#include "boardgame/UIMpgSelectionPanel.h"
#include "boardgame/VWMonoPolyMainRole.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/events/Input.h"
#include "engine/platform/Audio.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "tests/art/Sheets.h"

namespace {

using namespace stage;

// Collects the nodes of one type below the given node, which is not itself included. A parent
// comes before its own children and siblings keep their order, so at(0) and front() mean the first
// match on the way down.
template <class T>
std::vector<T*> descendants(const Node* node) {
    std::vector<T*> found;
    for (Node* child : node->children()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        for (T* deeper : descendants<T>(child)) found.push_back(deeper);
    }
    return found;
}

// Shows single panels and figures in a bare running scene, with the board's sheets loaded, and
// works them by touch or by direct calls.
class BoardViews : public Sheets {
protected:
    void SetUp() override {
        for (const char* sheet : board::kSheets) ASSERT_TRUE(SpriteFrame::loadSheet(sheet));
        director().replaceScene(scene_);
        support::step();
    }

    // Puts the node in the running scene and hands the same pointer back with its own type, so
    // that a view can be made and shown in one expression.
    template <class T>
    T* show(T* node) {
        scene_->addChild(node);
        return node;
    }

    // The distance is in the node's own units. Converting both ends through the node keeps it
    // right whatever scale the panel has on this screen.
    static void drag(Node* within, float by) {
        const Vec2 from = within->toWorld({});
        const Vec2 to = within->toWorld({by, 0});
        input().touchesBegan({{0, from}});
        input().touchesMoved({{0, to}});
        input().touchesEnded({{0, to}});
        support::wait(0.3);
    }

    // A position is relative to the parent, so the parent converts it. Just one frame is stepped;
    // a caller that needs the closing to finish must wait for it.
    static void tap(const Node* button) {
        const Vec2 at = button->parent()->toWorld(button->position());
        input().touchesBegan({{0, at}});
        input().touchesEnded({{0, at}});
        support::step();
    }

    Scene* scene_ = make<Scene>();
};

TEST_F(BoardViews, PopUpsScaleWithTheShapeOfTheScreen) {
    // The first and last views give about 1.124 times their width over height: 1.778 becomes 1.998
    // and 1.333 becomes 1.498. The widest view, at 2.0, stays below that line with 2.136, so the
    // height limits it.
    const struct {
        Size view;
        float scale;
    } cases[] = {{{1920, 1080}, 1.998f}, {{1280, 640}, 2.136f}, {{1024, 768}, 1.498f}};
    for (const auto& [view, scale] : cases) {
        director().setViewSize(view);
        director().setDesignSize({1136, 640});
        EXPECT_NEAR(UIMPGPanelBase::getPanelScale(), scale, 0.001) << view.width << " x " << view.height;
    }
}

TEST_F(BoardViews, TheHealthBarTurnsRedAsTheThrowsRunOut) {
    // A full bar is 71 wide and the rest is in proportion: 3 of 10 gives 21.3 and 33 of 100 gives
    // 23.43. The icon changes somewhere above 0.30 and has changed by 0.33, and the last one is in
    // place by 0.66.
    const struct {
        int left, most;
        const char* icon;
        float width;
    } cases[] = {{0, 10, "MPGProgressBarIconL2", 0},
                 {3, 10, "MPGProgressBarIconL2", 21.3f},
                 {33, 100, "MPGProgressBarIconL1", 23.43f},
                 {66, 100, "MPGProgressBarIconL0", 46.86f},
                 {100, 100, "MPGProgressBarIconL0", 71}};
    for (const auto& [left, most, icon, width] : cases) {
        auto* bar = show(make_auto<UIMPGHealthProgressBar>(most));
        bar->set_left(left);
        const auto sprites = descendants<Sprite>(bar);
        EXPECT_TRUE(std::ranges::any_of(sprites, [&](const Sprite* s) { return s->frame()->name() == icon; }))
            << left << " of " << most;
        const NineSlice* filling = descendants<NineSlice>(bar).at(0);
        // An empty bar may hide its filling instead of shrinking it, so a hidden one counts as
        // width 0.
        EXPECT_NEAR(filling->isVisible() ? filling->size().width : 0, width, 0.01) << left << " of " << most;
        EXPECT_EQ(descendants<Label>(bar).at(0)->text(), format("%d/%d", left, most));
    }
}

TEST_F(BoardViews, TheGoldDiceStripChoosesTheDieNearestTheMiddle) {
    // The sound check below needs effects switched on.
    BVResUtil::setSfxOn(true);
    int chosen = 0;
    auto* panel = show(make_auto<UIMpgGoldDicePanel>([&](int value) { chosen = value; }));
    support::wait(0.5);
    // Finds a die by its picture. It throws when there is none, so a missing die ends the test
    // with a message instead of a null pointer.
    const auto die = [&](int face) {
        for (Sprite* sprite : descendants<Sprite>(panel)) {
            if (sprite->frame()->name() == format("dice_%d_5", face)) return sprite;
        }
        throw std::runtime_error("no die");
    };

    drag(panel, -70);
    EXPECT_EQ(audio::lastEffect(), "touch.mp3");
    // The strip stays where the drag left it and does not snap: 5 units short of the middle is
    // accepted, and die 4 still gets the chosen size and full opacity.
    EXPECT_NEAR(die(4)->x(), -5, 0.01);
    EXPECT_NEAR(die(4)->scale(), 0.8f, 0.001);
    EXPECT_EQ(die(4)->opacity(), 255);
    for (const int neighbour : {3, 5}) {
        EXPECT_NEAR(die(neighbour)->scale(), 0.45f, 0.001);
        EXPECT_EQ(die(neighbour)->opacity(), 180);
    }
    // Half-way between two dice the lower face counts; a fling past every die keeps what was chosen.
    drag(panel, 35);
    // The drag before this one moved die 4 from -5 to 30, with die 3 equally far on the other
    // side, so 3 was chosen. This one carries the whole strip away and must not change that.
    drag(panel, 1000);
    panel->onConfirm();
    EXPECT_EQ(chosen, 3);
}

TEST_F(BoardViews, TheGuideTypesATextOutAndSkippingItCountsAsNoEnd) {
    auto* guide = show(make_auto<UIMpgGuidingPanel>());
    bool typed = false;
    guide->start_play("甲乙丙", [&] { typed = true; });
    const auto shown = [&] { return descendants<Label>(guide).at(0)->text(); };
    // The checks fall at 0.45, 0.55, 0.65 and 0.75 seconds, between the moments when a character
    // appears. Each character takes several bytes in UTF-8, so the text must grow by whole
    // characters.
    for (const auto& [seconds, text] : {std::pair{0.45, ""}, {0.1, "甲"}, {0.1, "甲乙"}, {0.1, "甲乙丙"}}) {
        support::wait(seconds);
        EXPECT_EQ(shown(), text);
    }
    // The last character alone is not the end; the callback follows within the next tenth of a
    // second.
    EXPECT_FALSE(typed);
    support::wait(0.1);
    EXPECT_TRUE(typed);
    // Every label except the text itself counts as a hint. One appears when typing ends, and
    // asking for the full text afterwards must not add a second.
    const auto hints = [&] { return descendants<Label>(guide).size() - 1; };
    EXPECT_EQ(hints(), 1u);
    guide->show_full_text();
    EXPECT_EQ(hints(), 1u);

    typed = false;
    guide->start_play("丁戊", [&] { typed = true; });
    // Skipping shows the text at once and drops the callback for good, which is why the test waits
    // well past the time that typing would have taken.
    guide->show_full_text();
    support::wait(2);
    EXPECT_EQ(shown(), "丁戊");
    EXPECT_FALSE(typed);
}

TEST_F(BoardViews, TheHeroFacesItsWayAndStepsFromWhereItIsGoing) {
    auto* hero = show(make_auto<VWMonoPolyMainRole>(Vec2{}, Size{50, 25}, 0));
    const Sprite* figure = descendants<Sprite>(hero).at(0);
    // The same drawings serve two ways each: the front view is mirrored for DOWN, while RIGHT uses
    // the back view as drawn.
    hero->set_direction(board::DOWN, true);
    EXPECT_EQ(figure->scaleX(), -1);
    EXPECT_NE(figure->frame()->name().find("front"), std::string::npos);
    hero->set_direction(board::RIGHT, true);
    EXPECT_EQ(figure->scaleX(), 1);
    EXPECT_NE(figure->frame()->name().find("back"), std::string::npos);

    hero->step_next(board::DOWN);
    support::wait(0.1);
    // Given while the first step is still under way. It must start from that step's goal: each
    // step adds 50 across and their heights cancel, giving 100, 0. Starting from the hero's place
    // at that moment would fall short.
    hero->step_next(board::RIGHT);
    support::wait(1);
    EXPECT_LT((hero->position() - Vec2{100, 0}).length(), 0.01);
}

TEST_F(BoardViews, ThePackLaysItsKindsOutFiveToARow) {
    board::Results pack;
    for (const char* kind : {"cus", "advence_cus", "mpg_cash", "mpg_oil", "sauce", "line_speed_up", "stock"}) {
        pack[kind] = 1;
    }
    auto* panel = show(make_auto<UIMPGPackPanel>(pack, nullptr));
    // Icons are counted by height, so each key is one row. Seven kinds fill a row of five at 28
    // and leave two at -13.
    std::map<float, int> rows;
    for (const Sprite* icon : descendants<Sprite>(panel)) {
        // A sprite may have no frame, so that is tested before its name is read.
        if (icon->frame() && icon->frame()->name().ends_with("_pack_icon")) ++rows[icon->y()];
    }
    EXPECT_EQ(rows, (std::map<float, int>{{28, 5}, {-13, 2}}));
}

TEST_F(BoardViews, ABlockWithoutARewardKeepsItsCaptionButNoNumber) {
    for (const int reward : {0, 7}) {
        auto* block = show(make_auto<UIMonopolyGameSelectPanel>("mpg_cash", nullptr, false, 0, reward));
        std::vector<std::string> texts;
        // With no reward the caption must stay, but no label may read "0"; with 7 exactly one
        // label reads "7".
        for (const Label* label : descendants<Label>(block)) texts.push_back(label->text());
        EXPECT_THAT(texts, testing::Contains(tr("大富翁物品数量标签"))) << reward;
        EXPECT_THAT(texts, testing::Contains(std::to_string(reward)).Times(reward > 0 ? 1 : 0));
        block->removeFromParent();
    }
}

TEST_F(BoardViews, AMessageWithoutACallbackStillCloses) {
    for (const bool twoButtons : {false, true}) {
        // Held weakly, so it turns false once the closed message is freed. Both layouts must close
        // although no callback was given.
        const Weak<Node> message = show(make_auto<UIMpgSelectionPanel>(twoButtons, "title", "text"));
        support::wait(0.3);
        tap(descendants<Button>(message.get()).front());
        support::wait(0.3);
        EXPECT_FALSE(message) << twoButtons;
    }
    bool answer = false;
    auto* message = show(make_auto<UIMpgSelectionPanel>(false, "title", "text", [&](bool yes) { answer = yes; }));
    support::wait(0.3);
    tap(descendants<Button>(message).front());
    // The answer is there one frame after the tap, without waiting for the message to close.
    EXPECT_TRUE(answer);
}

}  // namespace
