// The label factories: the one place that decides the font, alignment and shrinking of the interface's texts.
#pragma once

#include <string>

#include "engine/text/Label.h"

class BVLabel {
public:
    enum LabelType { SYSTEM_FONT = 0, NUMBER_FONT = 1, CLOCK_FONT = 2 };

    BVLabel() = delete;

    // Hangs from its top-left corner at (x, y), is centred vertically and shrinks to fit. Bitmap fonts have one size.
    static stage::Label* create(LabelType type, stage::HAlign hAlign, float fontSize, float x, float y, float width,
                                float height, const std::string& text);
    static stage::Label* create(LabelType type, stage::HAlign hAlign, float fontSize, float x, float y, float width,
                                float height, stage::Node* parent, const std::string& text);
    static stage::Label* create(LabelType type, float fontSize, float x, float y, float width, float height,
                                stage::Node* parent, const std::string& text);
    // As large as its text, and centred on (x, y).
    static stage::Label* create(float fontSize, float x, float y, stage::Node* parent, const std::string& text);

    // Eight copies behind the label. They do not follow later changes of its text.
    static void setOutline(stage::Label* label, stage::Color color, float width);
    static void showDeleteLineForNumbers(stage::Label* label, stage::Color color, float width);
};
