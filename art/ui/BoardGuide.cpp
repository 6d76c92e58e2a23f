// The board game's guide box and the arrows that lead from it to what it explains; all are shown enlarged.
#include "art/parts/Interface.h"

namespace art {
namespace {

/// A bent arrow from the box's edge; `heading` is the direction of its tip, in degrees from straight up.
void enterPointer(const char* file, Size size, Point from, Point bend, Point to, double heading) {
    picture(file, size, [=](Canvas& c) {
        c.outlined(1.4, kInk, [&] {
            c.stroke(Path().moveTo(from).quadTo(bend, to), kYellow, 5);
            c.fill(circle(from.x, from.y, 5), kYellow);
            c.fill(polygon({{0, -13}, {10, 3}, {-10, 3}}, 1.5).rotated(heading).moved(to.x, to.y), kYellow);
        });
    });
}

}  // namespace

ART(boardGuide) {
    picture("guide-bg.png", {280, 100}, [](Canvas& c) {
        c.flat(inset(c, 3, 12), kCream, {.line = 1.2, .ink = kInk});
        c.flat(inset(c, 6, 9), vertical(0, 100, kPanel, kCard), {.line = 0.6});
    });
    enterPointer("bottom-arrow.png", {218, 86}, {8, 8}, {30, 70}, {200, 70}, 90);
    enterPointer("health-arrow.png", {150, 84}, {142, 76}, {120, 30}, {18, 16}, -80);
    enterPointer("exit-arrow.png", {232, 96}, {8, 88}, {40, 24}, {214, 14}, 86);
}

}  // namespace art
