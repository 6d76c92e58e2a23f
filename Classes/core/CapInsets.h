// The stretchable centre of each nine-slice frame, in the frame's own points from its top left.
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/base/Geometry.h"

// The centre is x, y, width and height, not four margins: "tfBg" starts its centre 34 points from
// the left and 9 from the top and makes it 67 wide and 17 high, so it ends at x 101 and y 26. The
// corners outside it keep their size when the frame is stretched.
struct CapInsets {
    std::string_view frame;
    stage::Rect centre;
};

// Look-ups compare names exactly, capitals included, so "panelbg" would not find "panelBg". Each
// name has one entry; if there were two, capInsetsOf would take the first.
inline constexpr CapInsets S9_CAP_INSETS[]{
    {"tfBg", {34, 9, 67, 17}},
    {"manufacturer_pillar", {2, 2, 20, 12}},
    {"layout_content", {5, 5, 495, 46}},
    {"schedule", {13, 1, 24, 1}},
    {"schedule_content", {13, 1, 22, 1}},
    {"panelBg", {4, 4, 4, 4}},
    {"panelTitleBar", {4, 4, 4, 4}},
    {"CI_evolving", {4, 4, 4, 4}},
    {"indicatorBG", {4, 4, 4, 4}},
    {"mainframe_0", {10, 100, 10, 10}},
    {"mainframe_0_pressed", {10, 100, 10, 10}},
    {"mainframe_1", {32, 32, 32, 32}},
    {"mainframe_1_transparent", {32, 32, 32, 32}},
    {"mainframe_4", {64, 64, 64, 64}},
    {"mainframe_2", {16, 16, 16, 16}},
    {"dialogue", {16, 16, 16, 16}},
    {"frame_dialogue", {16, 16, 16, 16}},
    {"frame_process", {16, 16, 16, 16}},
    {"button_yellow", {16, 16, 16, 16}},
    {"button_yellow_pressed", {16, 16, 16, 16}},
    {"button_green", {16, 16, 16, 16}},
    {"button_green_pressed", {16, 16, 16, 16}},
    {"button_blue", {16, 16, 16, 16}},
    {"button_blue_pressed", {16, 16, 16, 16}},
    {"button_red", {16, 16, 16, 16}},
    {"button_red_pressed", {16, 16, 16, 16}},
    {"button_Unavailable", {16, 16, 16, 16}},
    {"button_yellow_accelerator00", {16, 16, 16, 16}},
    {"button_yellow_accelerator01", {16, 16, 16, 16}},
    {"button_yellow_accelerator02", {16, 16, 16, 16}},
    {"button_yellow_accelerator03", {16, 16, 16, 16}},
    {"button_yellow_accelerator04", {16, 16, 16, 16}},
    {"process_content", {60, 0, 404, 76}},
    {"process_content2", {60, 0, 404, 76}},
    {"s9GuideSquare", {32, 32, 1, 1}},
    {"MPGProgressBar0", {16, 16, 5, 5}},
    {"MPGProgressBar1", {16, 16, 5, 5}},
    {"MPGProgressBar2", {16, 16, 5, 5}},
    {"cash_bg", {50, 16, 5, 5}},
};

constexpr stage::Rect capInsetsOf(std::string_view frame) {
    for (const CapInsets& entry : S9_CAP_INSETS) {
        if (entry.frame == frame) return entry.centre;
    }
    // A frame without an entry still gets a rectangle, one point at its top left, so the result
    // alone does not tell whether the frame is listed; hasCapInsets does.
    return {0, 0, 1, 1};
}

constexpr bool hasCapInsets(std::string_view frame) {
    return std::ranges::count(S9_CAP_INSETS, frame, &CapInsets::frame) > 0;
}
