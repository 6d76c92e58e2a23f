/*
 * Draws the face and clothes of one person, each function painting onto the canvas inside the
 * Figure it is given. The mood picks the eyes and mouth, the level deepens the cheeks, and several
 * garments check f.front and draw little or nothing from behind. A position or clip taken from the
 * canvas lasts as long as the local that holds it, so those locals matter though nothing reads
 * them.
 */
#include "art/parts/People.h"

namespace art {
namespace {

// The face is turned a little: the midpoint of the eyes is x -3.1, and the mouth at -3.2 and the
// moustache at -3.4 follow it.
constexpr Point kEyes[] = {{-8.8, 1.8}, {2.6, 2.2}};
constexpr Style kFine{.line = 0.6};

}  // namespace

Path headOutline() {
    return "M0-14C9-14 15.3-8 15.5 1S10 14-1 14-16 9.5-15.7 2C-15.5-8-9-14 0-14Z";
}

void eyes(const Figure& f, Color color) {
    for (const Point eye : kEyes) {
        const auto socket = f.c.at(eye);
        if (f.pose.mood == Mood::Blinking) {
            f.c.stroke("M-2.2 .4Q0 2.2 2.2 .4", color, 1.2);
            continue;
        }
        f.c.fill(ellipse(0, 0, 2.15, 2.9), vertical(-1, 4, color, color.mix(kOrange, 0.4)));
        f.c.fill(circle(-0.65, -1.1, 0.9) + circle(0.8, 1.2, 0.38), kWhite);
        if (f.pose.mood == Mood::Worried) f.c.stroke(eye.x < 0 ? "M-2.6-3.6 1.8-5.4" : "M2.6-3.6-1.8-5.4", color, 0.9);
    }
}

void smile(const Figure& f) {
    const auto mouth = f.c.at(-3.2, 8);
    if (f.pose.mood == Mood::Worried) return f.c.stroke("M-2.6 1.6Q0-.8 2.6 1.6", kInk, 0.9);
    // Worried has already returned, so a level of 4 or more opens the mouth in any other mood.
    if (f.pose.mood != Mood::Delighted && f.pose.level < 4) return f.c.stroke("M-2.4 0Q0 2.4 2.6 0", kInk, 0.95);
    const Path open = "M-3.2-.6Q0 .2 3.4-.6C3.2 4.6-3 4.6-3.2-.6Z";
    f.c.flat(open, kWine.dark(0.3), {.line = 0.4});
    // The pink ellipse reaches down to y 5.1, past the open mouth's lowest point near 3.3, so the
    // clip has to cut it.
    const auto inside = f.c.clip(open);
    f.c.fill(ellipse(0.4, 3.4, 2.4, 1.7), kPink);
}

void cheeks(const Figure& f) {
    f.c.fill(ellipse(-12, 6.8, 2.3, 1.7) + ellipse(7, 7.2, 3, 1.9), Color(0xff6f6f, 0.3 + 0.05 * f.pose.level));
}

void glasses(const Figure& f, Color rim, Color lens) {
    const Path lenses = circle(kEyes[0].x, kEyes[0].y, 4.4) + circle(kEyes[1].x, kEyes[1].y, 4.6);
    f.c.fill(lenses, lens);
    // The bridge and the arm start on the rims: -8.8 + 4.4 = -4.4, 2.6 - 4.6 = -2 and 2.6 + 4.6 =
    // 7.2. Moving an eye or resizing a lens means changing them too.
    f.c.stroke(lenses + "M-4.4 1.4H-2M7.2 1.4 13 .4", rim, 1.05);
    if (lens.a > 0.9) f.c.stroke("M-11 1.5-9-.7M.4 2 2.4-.3", kWhite.alpha(0.8), 0.9);
}

void moustache(const Figure& f, Color color) {
    f.c.flat(Path("M0 5.6C3 3.6 5 8 8.6 5.6 8 10 2 10 0 7.6Z").paired().moved(-3.4, 0), color, kFine);
}

void peakedCap(const Figure& f, Color crown, Color peak) {
    // From behind, the crown is painted over the peak's inner edge; from the front the peak goes
    // over the crown.
    if (!f.front) f.c.shape(ellipse(-12, -8, 9, 4).rotated(15, {-12, -8}), peak);
    f.c.shape("M-15.5-6C-17-16-9-20.5 1-20.5S18-15 16.3-4Q2-9-15.5-6Z", crown);
    if (f.front) f.c.shape("M-14.5-8.5Q-4-11.5 6-7 -4-2.5-15-2.5-25-3-14.5-8.5Z", peak);
}

void brimmedHat(const Figure& f, const Path& crown, double brim, Color felt, Color band) {
    const auto tilt = f.c.at(0.5, -10, 1, 5);
    f.c.shape(ellipse(0, 0.5, brim, 4 + brim * 0.1), felt.dark(0.08), {.shade = 0.6});
    f.c.shape(crown, felt, {.line = f.c.lineWidth * 0.8});
    const auto inside = f.c.clip(crown);
    f.c.stroke("M-15-4Q0 2 15-4", band, 4);
}

void collar(const Figure& f, Color color) {
    if (f.front) f.c.flat(Path("M0-28.5 4-25.5 7.5-31H0Z").paired().moved(-2, 0), color, kFine);
}

void necktie(const Figure& f, Color color) {
    if (f.front) f.c.flat("M-3.6-29H-.4L-1-26 .4-16-2.4-12.5-5-16-3-26Z", color, kFine);
}

void bowTie(const Figure& f, Color color, double y) {
    if (!f.front) return;
    f.c.flat(Path("M0 0 4.6-2.4Q5.6 0 4.6 2.4Z").paired().moved(-2, y), color, kFine);
    f.c.flat(circle(-2, y, 1.1), color.light(0.2), kFine);
}

void buttons(const Figure& f, Color color) {
    if (f.front) f.c.fill(circle(-2.4, -24.5, 1.1) + circle(-2.8, -20, 1.1) + circle(-2.8, -15.5, 1.1), color);
}

void belt(const Figure& f, Color color, Color buckle) {
    f.c.stroke("M-30-21Q0-10 30-21", color, 3);
    if (f.front) f.c.flat(rect(-5, -17.4, 4.4, 3.6, 0.8), buckle, kFine);
}

void shirtFront(const Figure& f, Color color) {
    if (f.front) f.c.flat("M-8-33H4.5Q2-22-2.6-16-7-22-8-33Z", color, kFine);
}

void apron(const Figure& f, Color color) {
    if (!f.front) return f.c.stroke("M-30-21Q0-14 30-21M0-17-3-12M0-17 3-12", color, 1.6);
    // Only the width follows the figure, so f.w 19 doubles it and the hem stays at y -5.
    f.c.flat(Path("M-7-26H3L4-20H8V-5H-11V-20H-8Z").scaled(f.w / 9.5, 1), color, kFine);
    f.c.stroke(rect(-5.5, -17, 7, 4.5, 1.5), color.dark(0.25), 0.7);
}

}  // namespace art
