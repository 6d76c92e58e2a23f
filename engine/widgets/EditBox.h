// A one-line text field. A tap gives it the keyboard, which the window then feeds; a touch elsewhere, the return key
// or leaving the scene takes it away.
#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Widget.h"

namespace stage {

class Label;
class Sprite;

class EditBox : public Widget {
public:
    enum class EditKey { backspace, forwardDelete, left, right, home, end, enter };

    // The box that has the keyboard, or null.
    static EditBox* focused();

    EditBox();
    EditBox(Size size, Sprite* background);

    // The background, usually a nine-slice, is stretched to the box and may be null.
    bool init(Size size, Sprite* background);

    // Does not run the change handler.
    void setText(const std::string& text);
    std::string text() const;
    // Runs after every change that the player makes.
    void setOnChanged(std::function<void()> handler) { onChanged_ = std::move(handler); }

    // Shows a dot for each character as a reader counts them: a flag is one.
    void setMasked(bool masked);
    bool isMasked() const { return masked_; }
    // In code points; what is typed beyond it is cut where a character ends, never within a flag or a family.
    void setMaxLength(size_t length) { maxLength_ = length; }
    void setFontSize(float size);
    // White at first.
    void setTextColor(Color color);

    // Shown while the box is empty, shrunk if need be.
    void setPlaceholder(const std::string& text);
    void setPlaceholderFontSize(float size);
    void setPlaceholderColor(Color color);

    void focus();
    void blur();
    // Typed or pasted text, put in at the caret; control characters are dropped. Keys move and delete by what a reader
    // takes for one character: a letter with its accents, or an emoji such as a flag.
    void insert(const std::string& text);
    // What an input method is still composing: shown at the caret, not yet part of the text.
    void compose(const std::string& text);
    void press(EditKey key);

    void setSize(Size size) override;

protected:
    void onExit() override;
    void clicked() override { focus(); }

private:
    void edited();
    void refresh();

    std::u32string text_;
    std::u32string composition_;
    size_t caretIndex_ = 0;
    size_t maxLength_ = 256;
    bool masked_ = false;
    std::function<void()> onChanged_;

    Sprite* background_ = nullptr;
    Node* field_ = nullptr;
    Label* label_ = nullptr;
    Label* placeholder_ = nullptr;
    Node* caret_ = nullptr;
};

}  // namespace stage
