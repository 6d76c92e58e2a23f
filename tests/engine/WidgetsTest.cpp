/*
 * Drives buttons, a scrolling list and a text field with synthetic touches and keys, then checks
 * texts, positions, pixels and a shared trace. Callbacks append words to the trace, and tap
 * returns it and empties it, so a check sees just what was added since. Widgets stay in the scene
 * until a test removes them, so loops that reuse a spot clear it after each round.
 */
#include <algorithm>

#include "engine/events/Input.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/Canvas.h"

using namespace stage;

namespace {

class Widgets : public Canvas {
protected:
    static void press(Vec2 point) { input().touchesBegan({{0, point}}); }
    static void lift(Vec2 point) { input().touchesEnded({{0, point}}); }
    // Sends ten moves with a frame after each, so the drag takes time and can build up speed. The
    // finger stays down, and the caller has to lift it.
    static void slide(Vec2 from, Vec2 to) {
        press(from);
        for (int step = 1; step <= 10; ++step) {
            input().touchesMoved({{0, from + (to - from) * (step / 10.f)}});
            frames(1);
        }
    }
    std::string tap(Vec2 point) {
        press(point);
        lift(point);
        return std::exchange(trace, "");
    }

    Button* addButton(Vec2 corner, Node* parent = nullptr) {
        loadSheet();
        Button* button = place(Button::fromFrames("white", "blue", "flag"), corner, parent);
        button->setSize({40, 40});
        button->setOnClick(note("click"));
        return button;
    }
    // 100 x 100 on a container 300 tall.
    ScrollView* addList() {
        auto* list = place(make<ScrollView>(ScrollView::Direction::vertical, Size{100, 100}));
        list->setInnerSize({1280, 300});
        return list;
    }
};

TEST_F(Widgets, ButtonTakesOrPassesATap) {
    listenToTouch(addNode(), {.began = [this](Touch&) { return trace += "below", false; }});
    // Each pair holds the expected trace and a change to the button. With scale -1 and x 40 the
    // button covers 0 to 40 again, so a tap at 20 still hits. Without swallowing, "below" comes
    // first, as it is written on the press and "click" on the lift.
    const std::pair<const char*, std::function<void(Button&)>> cases[] = {
        {"click", [](Button&) {}},
        {"click", [](Button& b) { b.setOpacity(0); }},
        {"click", [](Button& b) { b.setScaleX(-1), b.setX(40); }},
        {"click",
         [](Button& b) {
             Node* parent = b.parent();
             b.removeFromParent(), parent->addChild(&b);
         }},
        {"belowclick", [](Button& b) { b.setSwallowsTouches(false); }},
        {"below", [](Button& b) { b.parent()->setVisible(false); }},
        {"below", [](Button& b) { b.setEnabled(false); }},
        {"below", [](Button& b) { b.setTouchEnabled(false); }},
        {"below", [](Button& b) { b.setScale(0); }},
    };
    for (const auto& entry : cases) {
        Node* parent = addNode();
        entry.second(*addButton({}, parent));
        EXPECT_EQ(tap({20, 20}), entry.first) << "case " << &entry - cases;
        parent->removeFromParent();
    }
}

TEST_F(Widgets, ButtonShowsItsStateAndMayRemoveItself) {
    Button* button = addButton({});
    press({20, 20});
    EXPECT_EQ(pixel(35, 5), color::kBlue);
    // At x 90 the finger is outside the button, which is 40 wide, so it turns white again and the
    // lift there clicks nothing.
    input().touchesMoved({{0, {90, 20}}});
    EXPECT_EQ(pixel(35, 5), color::kWhite);
    lift({90, 20});
    EXPECT_EQ(trace, "");

    const Weak<Button> watched = button;
    button->setOnClick([button] { button->removeFromParent(); });
    tap({20, 20});
    frames(1);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(Widgets, ButtonGivesADragUpToItsScrollView) {
    for (const bool swallows : {true, false}) {
        ScrollView* list = addList();
        list->setInertia(false);
        // The list first shows its top, with the container at y -200, so the button at 200 appears
        // at 0 to 40. The next one, at 160, lands at -40 to 0, outside the view, and a tap on it
        // must do nothing.
        addButton({0, 200}, list)->setSwallowsTouches(swallows);
        addButton({50, 160}, list);
        EXPECT_EQ(tap({20, 20}), "click");
        EXPECT_EQ(tap({70, -20}), "") << "clipped away";

        // The finger rises by 50, which takes the container from -200 to -150. A vertical list
        // ignores the 15 sideways, and the drag must not end as a click.
        slide({20, 20}, {35, 70});
        lift({35, 70});
        pass(1);
        EXPECT_EQ(trace, "");
        EXPECT_EQ(list->innerPosition(), Vec2(0, -150));
        list->removeFromParent();
    }
}

TEST_F(Widgets, ScrollViewCoastsAndBouncesBack) {
    ScrollView* list = addList();
    list->setBounces(true);
    slide({50, 90}, {50, 10});
    EXPECT_LT(list->innerPosition().y, -210);
    lift({50, 10});
    pass(1);
    EXPECT_EQ(list->innerPosition().y, -200);

    // The drag alone reaches -200 + 150 = -50, so the last 50 must come from coasting after the
    // lift.
    slide({50, 0}, {50, 150});
    lift({50, 150});
    pass(3);
    EXPECT_EQ(list->innerPosition().y, 0);
}

TEST_F(Widgets, ScrollPercentRunsFromTheTopLeft) {
    ScrollView* list = addList();
    EXPECT_EQ(list->percentY(), 0);
    // The range is 300 - 100 = 200, so 25 percent is -200 + 50 = -150. Sideways the range is 1280
    // - 100 = 1180.
    list->scrollToPercentY(25);
    EXPECT_EQ(list->innerPosition().y, -150);
    list->scrollToPercentX(100, 1);
    pass(0.25);
    EXPECT_GT(list->percentX(), 25);
    EXPECT_LT(list->percentX(), 100);
    pass(1);
    EXPECT_EQ(list->innerPosition(), Vec2(-1180, -150));

    // A container smaller than the view is raised to the view's size, which leaves nothing to
    // scroll and the percentage at 0.
    list->setInnerSize({10, 10});
    EXPECT_EQ(list->innerSize(), Size(100, 100));
    list->scrollToPercentY(50);
    EXPECT_EQ(list->percentY(), 0);
}

TEST_F(Widgets, EditBoxEditsByCharacter) {
    using enum EditBox::EditKey;
    auto* box = place(make<EditBox>(Size{100, 40}, nullptr));
    box->setOnChanged(note("*"));
    box->setMaxLength(4);
    box->setText("a中");
    EXPECT_EQ(tap({10, 10}), "");
    ASSERT_EQ(EditBox::focused(), box);

    box->press(left);
    // The composition is not part of the text yet, so the backspace after it leaves the stored
    // text alone.
    box->compose("wen");
    box->press(backspace);
    EXPECT_EQ(box->text(), "a中");
    // The caret stands after the a. The line break is dropped, and the limit of 4 leaves room for
    // two characters, so y and z are lost.
    box->insert("文\nxyz");
    EXPECT_EQ(box->text(), "a文x中");
    box->press(backspace);
    box->press(forwardDelete);
    box->press(forwardDelete);
    EXPECT_EQ(box->text(), "a文");
    // The three reports are the insertion, the backspace and the first forward delete. The second
    // forward delete finds nothing after the caret and stays silent.
    EXPECT_EQ(tap({150, 10}), "***");
    EXPECT_EQ(EditBox::focused(), nullptr);

    box->setMasked(true);
    box->press(end);
    const Image masked = window.capture();
    box->setText("WW");
    EXPECT_TRUE(window.capture().pixels == masked.pixels);

    box->focus();
    box->removeFromParent();
    EXPECT_EQ(EditBox::focused(), nullptr);
}

TEST_F(Widgets, EditBoxMovesAndDeletesAWholeEmoji) {
    using enum EditBox::EditKey;
    auto* box = place(make<EditBox>(Size{200, 40}, nullptr));
    box->setText("a👨‍👩‍👧🇫🇷b");
    box->focus();
    box->press(backspace);
    box->press(backspace);
    EXPECT_EQ(box->text(), "a👨‍👩‍👧");
    box->insert("🇫🇷");
    box->press(home);
    box->press(right);
    box->press(right);
    box->insert("x");
    EXPECT_EQ(box->text(), "a👨‍👩‍👧x🇫🇷");
    box->press(left);
    box->press(left);
    box->press(forwardDelete);
    EXPECT_EQ(box->text(), "ax🇫🇷");
    box->press(end);
    box->press(left);
    box->press(backspace);
    EXPECT_EQ(box->text(), "a🇫🇷");
    // What is cut for the length ends where a character does.
    box->setMaxLength(5);
    // The limit counts code points: a and the flag take 3 of the 5, the thumb with its skin tone
    // takes the other 2, and the second flag is left out whole.
    box->insert("👍🏽🇩🇪");
    EXPECT_EQ(box->text(), "a👍🏽🇫🇷");
    // A dot for each of the three.
    box->setMasked(true);
    box->press(end);
    const Image masked = window.capture();
    box->setText("abc");
    EXPECT_TRUE(window.capture().pixels == masked.pixels);
}

TEST_F(Widgets, EditBoxTakesEveryCodePointAndAnyBytes) {
    constexpr char32_t kChunk = 0x1000;
    const auto isKept = [](char32_t code) { return code >= ' ' && code != 0x7F; };
    auto* box = place(make<EditBox>(Size{200, 40}, nullptr));
    box->setMaxLength(kChunk);
    box->focus();
    for (char32_t first = 0; first <= 0x10FFFF; first += kChunk) {
        std::u32string chunk;
        for (char32_t code = first; code < first + kChunk; ++code) chunk += code;
        std::u32string kept = chunk;
        std::erase_if(kept, [&](char32_t code) { return !isKept(code); });
        // In the chunk at 0xD000 this turns the whole second half, 0xD800 to 0xDFFF, into 2048
        // replacement characters.
        std::ranges::replace_if(
            kept, [](char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }, U'\uFFFD');

        box->setText("");
        box->insert(encodeUtf8(chunk.substr(0, kChunk / 2)));
        // These eight characters are composed first and then inserted for real; a composition left
        // in the text would show them twice.
        box->compose(encodeUtf8(chunk.substr(kChunk / 2, 8)));
        box->insert(encodeUtf8(chunk.substr(kChunk / 2)));
        box->press(EditBox::EditKey::home);
        window.draw();
        ASSERT_EQ(decodeUtf8(box->text()), kept) << std::hex << static_cast<unsigned>(first);
    }
    // Lone surrogates, an overlong NUL and bytes that begin nothing, typed and pasted.
    box->setText("");
    box->insert("\xED\xB0\x80\xC0\x80\xFF");
    box->insert(std::string("a\0b", 3));
    EXPECT_EQ(box->text(), "\uFFFD\uFFFD\uFFFDab");
    window.draw();
}

}  // namespace
