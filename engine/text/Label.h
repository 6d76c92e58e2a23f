// A node that shows UTF-8 text in the system's font or in a bitmap font. It takes the size of its text, and wraps
// or shrinks only once it has been given dimensions.
//
// A bitmap font is a text .fnt file (common, page and char lines) whose numbers are design points.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace stage {

class Font;

enum class HAlign { left, centre, right };
enum class VAlign { top, centre, bottom };

class Label : public Node {
public:
    enum class Overflow { spill, shrink };

    // How well the text sits in the label's dimensions.
    struct Fit {
        float scale = 1;  // below 1 when it had to shrink
        bool overflows = false;
        bool splitsWord = false;
        int missingGlyphs = 0;  // characters that no font has
    };

    static constexpr float kDefaultFontSize = 20;

    // Never null: a missing font is reported and the system's stands in.
    static Label* withBitmapFont(const std::string& file, const std::string& text = {});

    explicit Label(std::string text = {}, float fontSize = kDefaultFontSize);
    ~Label() override;

    void setText(const std::string& text);
    const std::string& text() const { return text_; }

    // A bitmap font has one size and one weight, and no outline.
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    void setBold(bool bold = true);
    bool isBold() const { return bold_; }

    // Multiplied by the node's colour and opacity. White at first.
    void setTextColor(Color color) { textColor_ = color; }
    Color textColor() const { return textColor_; }
    // Lies around the letters and adds nothing to the label's size. Width 0 removes it.
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);
    void setUnderlined(bool underlined = true) { underlined_ = underlined; }

    // The box that the text is wrapped and aligned in. On an axis left at 0 the label takes the text's size.
    void setDimensions(Size dimensions);
    Size dimensions() const { return dimensions_; }
    // A label's size follows from its text and dimensions; setting it sets the dimensions.
    Size size() const override;
    void setSize(Size size) override { setDimensions(size); }
    void setOverflow(Overflow overflow);

    // Left and top at first.
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setHAlign(HAlign horizontal) { hAlign_ = horizontal; }
    void setVAlign(VAlign vertical) { vAlign_ = vertical; }
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }

    int lineCount() const;
    // What the text covers, in the label's own space.
    Rect textBounds() const;
    Fit fit() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Typeset;

    const Typeset& typeset() const;
    float lineStart(float lineWidth) const;
    float textTop() const;
    const Font& font() const;
    // `behind` for an outline or a shadow.
    void drawLines(Renderer& renderer, const Affine& toWorld, Color color, float outline, bool steady,
                   bool behind) const;

    std::string text_;
    const Font* bitmapFont_ = nullptr;
    float fontSize_;
    bool bold_ = false;
    bool underlined_ = false;
    Color textColor_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    Color shadowColor_ = color::kClear;
    Vec2 shadowOffset_;
    Size dimensions_;
    Overflow overflow_ = Overflow::spill;
    HAlign hAlign_ = HAlign::left;
    VAlign vAlign_ = VAlign::top;
    float lastPixelsPerPoint_ = 0;
    mutable std::unique_ptr<Typeset> typeset_;
};

}  // namespace stage
