/*
 * Edits one line of text, held as code points with a caret index into them. At most one box owns
 * the keyboard, and focus() and blur() pass that ownership on. Finished input arrives through
 * insert(), unfinished input through compose() and editing keys through press(). Each change ends
 * in refresh(), which rebuilds the label, scroll and caret from the stored state, so caretIndex_
 * must lie within text_ by then.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/events/Input.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Graphemes.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

namespace stage {
namespace {

constexpr float kPadding = 10;
constexpr float kFontSize = 24;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr char32_t kMask = U'•';

// Shows of its children only what lies on its rectangle.
class Field : public Node {
public:
    void visit(Renderer& renderer, const Affine& parentToWorld) override {
        renderer.clipToRect(parentToWorld.apply(boundingBox()), [&] { Node::visit(renderer, parentToWorld); });
    }
};

Weak<EditBox>& keyboardOwner() {
    // Allocated and never freed, so it can still be reached while other static objects are
    // destroyed at exit.
    static auto* owner = new Weak<EditBox>;
    return *owner;
}

void blurOnTouchesElsewhere() {
    const auto began = [](Touch& touch) {
        EditBox* box = EditBox::focused();
        if (box && !box->hitTest(touch.position)) box->blur();
        return false;
    };
    // A static local, so the listener is registered at the first focus and not again.
    [[maybe_unused]] static const auto* listener = listenToTouchAtPriority(std::numeric_limits<int>::min(), {began});
}

bool isControl(char32_t code) {
    return code < ' ' || code == 0x7F;
}

// Keys move and delete by what a reader takes for one character, so that no half of a flag is left behind.
size_t graphemeBefore(const std::u32string& text, size_t at) {
    const std::vector<size_t> bounds = graphemeBounds(text);
    const auto after = std::ranges::lower_bound(bounds, at);
    return after == bounds.begin() ? 0 : *std::prev(after);
}

size_t graphemeAfter(const std::u32string& text, size_t at) {
    const std::vector<size_t> bounds = graphemeBounds(text);
    // The first boundary strictly beyond the index; at the end of the text it gives the length, so
    // moving right or deleting there changes nothing.
    const auto after = std::ranges::upper_bound(bounds, at);
    return after == bounds.end() ? text.size() : *after;
}

}  // namespace

EditBox* EditBox::focused() {
    return keyboardOwner();
}

EditBox::EditBox()
    : field_(make<Field>()),
      label_(make<Label>("", kFontSize)),
      placeholder_(make<Label>("", kFontSize)),
      caret_(make<ColorLayer>(color::kWhite)) {
    // Lets refresh() place the label by the left end and the middle height of its text.
    label_->setAnchor(anchor::kLeft);
    placeholder_->setAnchor(anchor::kBottomLeft);
    placeholder_->setVAlign(VAlign::centre);
    placeholder_->setOverflow(Label::Overflow::shrink);
    placeholder_->setTextColor(color::kGrey);
    caret_->setVisible(false);
    field_->addChild(placeholder_);
    field_->addChild(label_);
    field_->addChild(caret_);
    addChild(field_);
}

// The default constructor runs first, because init() sizes the field and labels that it makes.
EditBox::EditBox(Size size, Sprite* background) : EditBox() {
    init(size, background);
}

bool EditBox::init(Size size, Sprite* background) {
    removeChild(background_);
    background_ = background;
    addChild(background, -1);
    // Named in full so that a subclass's override is not run from here.
    EditBox::setSize(size);
    return true;
}

void EditBox::setSize(Size size) {
    Widget::setSize(size);
    if (background_) {
        background_->setAnchor(anchor::kBottomLeft);
        background_->setPosition({});
        background_->setSize(size);
    }
    field_->setX(kPadding);
    // The padding narrows the field on both sides: a box 300 wide leaves 280 for the text.
    field_->setSize({size.width - 2 * kPadding, size.height});
    placeholder_->setDimensions(field_->size());
    // How far the text scrolls depends on the field's new width.
    refresh();
}

void EditBox::setText(const std::string& text) {
    text_ = decodeUtf8(text);
    std::erase_if(text_, isControl);
    // Moved before the refresh, since the old index may lie beyond the end of a shorter text. The
    // change handler is not called for text set this way.
    caretIndex_ = text_.size();
    refresh();
}

std::string EditBox::text() const {
    return encodeUtf8(text_);
}

void EditBox::setMasked(bool masked) {
    masked_ = masked;
    refresh();
}

void EditBox::setFontSize(float size) {
    label_->setFontSize(size);
    refresh();
}

void EditBox::setTextColor(Color color) {
    label_->setTextColor(color);
    caret_->setColor(color);
}

void EditBox::setPlaceholder(const std::string& text) {
    placeholder_->setText(text);
}

void EditBox::setPlaceholderFontSize(float size) {
    placeholder_->setFontSize(size);
}

void EditBox::setPlaceholderColor(Color color) {
    placeholder_->setTextColor(color);
}

void EditBox::focus() {
    // This may be the same box focused again; blurring it first drops its composition and stops
    // the old blinking before a new one starts.
    if (EditBox* other = focused()) other->blur();
    blurOnTouchesElsewhere();
    keyboardOwner() = this;
    caretIndex_ = text_.size();
    caret_->setVisible(true);
    caret_->run(
        act::forever(act::sequence({act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds), act::show()})));
    refresh();
}

void EditBox::blur() {
    // Only the owner gives up the keyboard, so onExit() can call this for a box that is not
    // focused.
    if (focused() != this) return;
    keyboardOwner() = nullptr;
    // Unfinished input is dropped, not inserted.
    composition_.clear();
    // Stopped before hiding, or the blinking would show the caret again.
    caret_->stopAllActions();
    caret_->setVisible(false);
    // With the owner cleared, this scrolls the text back to its start.
    refresh();
}

void EditBox::onExit() {
    Widget::onExit();
    blur();
}

void EditBox::insert(const std::string& text) {
    std::u32string typed = decodeUtf8(text);
    std::erase_if(typed, isControl);
    // The inner minimum keeps the unsigned subtraction from wrapping when the text is already over
    // the limit: with a limit of 5 and a length of 7, the room is 0.
    const size_t room = maxLength_ - std::min(maxLength_, text_.size());
    if (typed.size() > room) {
        const std::vector<size_t> bounds = graphemeBounds(typed);
        // Cuts at the last whole character that fits: two flags have bounds 0, 2, 4, so room for 3
        // code points keeps 2. The bound at 0 means there is one to step back to.
        typed.resize(*std::prev(std::ranges::upper_bound(bounds, room)));
    }
    // Cleared before the early return, so that input of which nothing is left still ends the
    // composition on screen.
    composition_.clear();
    if (typed.empty()) return refresh();
    text_.insert(caretIndex_, typed);
    caretIndex_ += typed.size();
    edited();
}

void EditBox::compose(const std::string& text) {
    // Kept apart from text_: it is shown at the caret, but text() does not include it and the
    // change handler is not called.
    composition_ = decodeUtf8(text);
    refresh();
}

void EditBox::press(EditKey key) {
    // While it composes, the keys belong to the input method.
    if (!composition_.empty()) return;
    const size_t length = text_.size();
    switch (key) {
        case EditKey::backspace: {
            const size_t from = graphemeBefore(text_, caretIndex_);
            // At the start of the text both positions are 0 and nothing is erased.
            text_.erase(from, caretIndex_ - from);
            caretIndex_ = from;
            break;
        }
        case EditKey::forwardDelete: text_.erase(caretIndex_, graphemeAfter(text_, caretIndex_) - caretIndex_); break;
        case EditKey::left: caretIndex_ = graphemeBefore(text_, caretIndex_); break;
        case EditKey::right: caretIndex_ = graphemeAfter(text_, caretIndex_); break;
        case EditKey::home: caretIndex_ = 0; break;
        case EditKey::end: caretIndex_ = length; break;
        case EditKey::enter: blur(); break;
    }
    // The keys can remove text but not add or replace it, so an equal length means that nothing
    // was edited.
    text_.size() == length ? refresh() : edited();
}

void EditBox::edited() {
    refresh();
    // Calls a copy, so a handler that replaces onChanged_ does not destroy itself while it runs.
    if (const auto handler = onChanged_) handler();
}

void EditBox::refresh() {
    std::u32string shown = text_;
    shown.insert(caretIndex_, composition_);
    // The caret stands after the composition, which is inserted in front of the rest of the text.
    size_t caret = caretIndex_ + composition_.size();
    if (masked_) {
        const std::vector<size_t> bounds = graphemeBounds(shown);
        // Turns the caret from code points into whole characters, as each gets one bullet: with
        // bounds 0, 2, 3, a caret at 2 becomes 1 and two bullets are shown.
        caret = std::ranges::lower_bound(bounds, caret) - bounds.begin();
        shown.assign(bounds.size() - 1, kMask);
    }
    placeholder_->setVisible(shown.empty());

    float caretX = 0;
    if (focused() == this) {
        // Borrows the label to measure the text before the caret; the full text is put back below.
        // An unfocused box skips this and shows its text from the start.
        label_->setText(encodeUtf8(shown.substr(0, caret)));
        caretX = label_->size().width;
    }
    // Scrolls just far enough to keep the caret inside: with a field of 280 and the caret at 300,
    // the text moves left by 300 + 2 - 280 = 22, and the caret takes up 278 to 280.
    const float scrolled = std::max(0.f, caretX + kCaretWidth - field_->size().width);
    const float middle = size().height / 2;
    label_->setText(encodeUtf8(shown));
    label_->setPosition({-scrolled, middle});
    caret_->setSize({kCaretWidth, label_->fontSize()});
    caret_->setPosition({caretX - scrolled, middle - label_->fontSize() / 2});
}

}  // namespace stage
