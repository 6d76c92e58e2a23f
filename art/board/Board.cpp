/*
 * Enters the board's pictures into the sheets and settles where each drawing finds its origin. The
 * centred functions put it in the middle of the frame. Props and stage pictures are built on them,
 * props with one fixed frame, stage pictures with a frame sized from their cell's distance to the
 * loop's middle.
 */
#include "art/board/Board.h"

#include <cmath>

namespace art {
namespace {

constexpr Size kPropFrame{140, 260};

/// Whole pixels, so that the same drawing in another place comes out as the same pixels and is stored once.
Point offsetOf(const Stage& stage, Point cell) {
    const Point offset = iso((cell.x - stage.middle.x) * kCell, (cell.y - stage.middle.y) * kCell);
    // The sheet has 2.5 pixels for a unit, so 2 units make 5 whole pixels where 1 would make 2.5.
    // An x of 7.3 becomes 8.
    return {2 * std::round(offset.x / 2), 2 * std::round(offset.y / 2)};
}

Size reaching(Point offset, double margin) {
    // Doubled because the frame is centred on the loop's middle: an offset of 30 with a margin of
    // 50 needs 160.
    return {2 * (std::abs(offset.x) + margin), 2 * (std::abs(offset.y) + margin)};
}

}  // namespace

void enterCentred(const Sheet& sheet, const std::string& name, Size size, const Drawing& drawing) {
    sheet.frame(name, size, [=](Canvas& c) {
        c.origin(size.w / 2, size.h / 2);
        drawing(c);
    });
}

void enterCentred(const Sheet& sheet, const std::string& pattern, int count, Size size, const Motion& motion) {
    sheet.frames(pattern, count, size, [=](Canvas& c, int i, double t) {
        c.origin(size.w / 2, size.h / 2);
        motion(c, i, t);
    });
}

void enterProp(const std::string& name, const Drawing& drawing) {
    enterCentred(boardSheet(), name, kPropFrame, drawing);
}

void enterProp(const std::string& name, int pictures, const Motion& motion) {
    // Rounded, so that the two passing poses of a swing are stored once.
    enterCentred(boardSheet(), name + "_%d", pictures, kPropFrame,
                 [=](Canvas& c, int i, double t) { motion(c, i, std::round(wave(t) * 100) / 100); });
}

void floatOnSea(Canvas& c, double radius, double swing) {
    c.origin(0, kSeaDepth);
    c.fill(ellipse(0, 1, radius + swing, (radius + swing) * 0.42), kWhite.alpha(0.3));
    c.stroke(ellipse(0, 1, radius + 3 + swing, (radius + 3 + swing) * 0.42), kWhite.alpha(0.45), 1);
    // Comes after the ripple, so that the prop bobs while its ripple stays at sea level.
    c.origin(0, 0.7 * swing);
}

void Stage::piece(int index, Point cell, const Drawing& drawing) const {
    const Point offset = offsetOf(*this, cell);
    enterCentred(boardSheet(), named("l%d_bg_%d", level, index), reaching(offset, 160), [=](Canvas& c) {
        c.origin(offset.x, offset.y);
        drawing(c);
    });
}

void Stage::flourish(int index, Point cell, int pictures, const Motion& motion) const {
    const Point offset = offsetOf(*this, cell);
    // The doubled percent sign leaves a pattern such as l2_dec_3_%d for the picture numbers.
    enterCentred(boardSheet(), named("l%d_dec_%d_%%d", level, index), pictures, reaching(offset, 50),
                 [=](Canvas& c, int i, double) {
                     c.origin(offset.x, offset.y);
                     // Each starts at another point of the cycle.
                     const int shifted = (i + index) % pictures;
                     // The time is worked out again from the shifted picture so that both agree:
                     // with 8 pictures, index 3 and i 6 give picture 1 and time 0.125.
                     motion(c, shifted, static_cast<double>(shifted) / pictures);
                 });
}

}  // namespace art
