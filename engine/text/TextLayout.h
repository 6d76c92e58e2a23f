// Breaks a text into lines and shrinks it into a box, for any font. Internal to the engine.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace stage {

struct TextLayout {
    struct Line {
        size_t begin = 0;
        size_t end = 0;   // trailing spaces and the line feed lie beyond it
        float width = 0;  // before shrinking
    };

    struct Request {
        const std::u32string& text;
        const std::vector<float>& advances;  // one for each character
        // For each character, whether the next is drawn with it (as the letters of a flag are), so that no line may
        // come between them. Empty when there is no such pair.
        const std::vector<char>& joinsNext;
        float lineHeight = 0;
        Size box;  // 0 is unbounded, on either axis
        bool shrink = false;
    };

    static TextLayout of(const Request& request);

    std::vector<Line> lines;
    Size size;  // after shrinking
    float scale = 1;
    bool splitsWord = false;
    bool overflows = false;
};

}  // namespace stage
