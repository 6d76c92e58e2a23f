/*
 * Draws a person by combining a Look, which says how somebody is dressed, with a Pose, which says
 * what they are doing. drawPerson puts both into a Figure and passes it to the part functions,
 * which paint from far to near; the look's own drawings are called at fixed places in between. The
 * legs come first, because the canvas is then moved for the bob and the leg length, and everything
 * after that rides on the moved origin. walking makes a pose for a step, and lookOf finds a look
 * by name.
 */
#include "art/parts/People.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {
namespace {

constexpr Point kHeadCentre{0, -44};
constexpr double kShoulderY = -27;
// A look of width 9 has w = 9 at level 1 and 14.8 at level 5.
constexpr double kGirthPerLevel = 1.45;

// A colour counts as unset when its alpha is 0; even a faint one is kept.
Color orElse(Color color, Color fallback) {
    return color.a > 0 ? color : fallback;
}

// Skips drawings that a look leaves null, so callers need no check.
void draw(Detail detail, const Figure& f) {
    if (detail) detail(f);
}

/// One step along the way the figure faces; the back view is drawn mirrored.
Point forward(const Figure& f) {
    // x points left in both views, because the mirroring in drawPerson turns it to the right for
    // the back. Only y has to change sign here.
    return {-0.9, f.front ? 0.42 : -0.42};
}

Path torsoOutline(const Figure& f) {
    const double w = f.w, neck = 3 + w * 0.32;
    Path half;
    half.moveTo({0, -33}).lineTo({neck, -33});
    if (f.look.cut == Cut::Shirt) {
        half.curveTo({w + 0.5, -29}, {w + 2.5, -15}, {w * 0.82, -10.5}).quadTo({w * 0.5, -7}, {0, -7});
        half.quadTo({-w * 0.5, -7}, {-w * 0.82, -10.5}).curveTo({-w - 2.5, -15}, {-w - 0.5, -29}, {-neck, -33});
        return half.close();
    }
    const bool gown = f.look.cut == Cut::Gown;
    // drawPerson lifts the body by tall, so adding tall to a gown's hem cancels that and keeps the
    // hem equally far above the ground on long and short legs.
    const double hem = (gown ? -3.5 : -8) + (gown ? f.look.tall : 0), flare = w + (gown ? 5.5 : 2.5);
    const double sway = f.pose.stride * 1.2;
    half.curveTo({w + 1, -28}, {flare, -17}, {flare + sway, hem}).quadTo({sway, hem + 7}, {-flare + sway, hem});
    return half.curveTo({-flare, -17}, {-w - 1, -28}, {-neck, -33}).close();
}

void drawLeg(const Figure& f, double side) {
    const double spread = 2.2 + f.w * 0.22, swing = f.pose.stride * side;
    const Point hip{side * spread, -12 - f.look.tall};
    // The swing is positive for the foot ahead. Only the trailing foot is lifted, by 1.2 at full
    // stride. Bob is left out, so the feet stay put while the body sinks.
    const Point foot = Point{side * spread, -2.4 + side * (f.front ? 0.7 : -0.7) + std::min(swing, 0.0) * 1.2} +
                       forward(f) * (swing * 4.4);
    f.c.flat(capsule(hip, foot, 2.3 + f.w * 0.09, 2.4), orElse(f.look.trousers, f.look.skin).dark(0.1));
    const auto ankle = f.c.at(foot, 1, (f.front ? -14 : 16) + swing * 16);
    f.c.shape("M3 1.2C3.4-2.6 0-2.8-2-1.8-5.6-1.6-6 2.4-3 2.5H2Q3 2.4 3 1.2Z", f.look.shoes);
}

// A posed hand wins over the tray, and the tray over the swing. The swing has the opposite sign to
// that of the leg on the same side.
Point handAt(const Figure& f, double side) {
    if (const auto& posed = side < 0 ? f.pose.leftHand : f.pose.rightHand) return *posed;
    if (f.pose.tray) {
        // Cancels the shift by bob - tall made in drawPerson, so the hands stay level with the
        // tray, which does the same.
        const double y = kTrayCentre.y + f.look.tall - f.pose.bob;
        if (!f.front) return {side < 0 ? -f.w - 6 : f.w * 0.3, y - 5};
        return {side < 0 ? -f.w - 5 : 3, y + 2};
    }
    return Point{side * (f.w + 3.2), -16.5} + forward(f) * (-side * f.pose.stride * 3.6);
}

void drawSleeve(const Figure& f, double side) {
    const Point shoulder{side * (f.w * 0.62 + 1.5), kShoulderY};
    f.c.shape(capsule(shoulder, handAt(f, side), 3, 2.5), orElse(f.look.sleeves, f.look.top));
}

void drawHand(const Figure& f, double side) {
    const Point hand = handAt(f, side);
    const auto wrist = f.c.at(hand);
    // The prop comes before the hand, so that the fingers lie over it; a tray leaves no hand free
    // for props.
    if (!f.pose.tray) draw(side < 0 ? f.look.leftProp : f.look.rightProp, f);
    const bool posed = (side < 0 ? f.pose.leftHand : f.pose.rightHand).has_value();
    const Path thumb = capsule({}, posed ? Point{-side * 1.2, -2.6} : Point{-side * 2.2, -0.4}, 1.1);
    f.c.shape(circle(0, 0.4, 2.7) + thumb, orElse(f.look.hands, f.look.skin), {.shade = 0.7});
}

void drawArm(const Figure& f, double side) {
    drawSleeve(f, side);
    drawHand(f, side);
}

void drawTray(const Figure& f) {
    const auto place =
        f.c.at(kTrayCentre.x + (f.front ? 0 : 2), kTrayCentre.y + f.look.tall - f.pose.bob - (f.front ? 0 : 8));
    f.c.flat(ellipse(0, 1.4, 15.5, 6.4), kRed.dark(0.25));
    f.c.fill(ellipse(0, 0, 15.5, 6.2), kRed.light(0.15));
    f.c.fill(ellipse(0, 0.2, 12.8, 4.6), kCream);
}

/// A rosette whose metal tells a regular's level.
void drawRosette(const Figure& f) {
    // Starts at level 2, hence the index level - 2. The caller draws no rosette at level 1, and
    // levels must not pass 5.
    constexpr Color kMetals[] = {kMint, 0xe39a5c, 0xe6eef5, kGold};
    const auto pin = f.c.at(f.w * 0.36, -20.5, 0.7 + f.pose.level * 0.07);
    f.c.flat("M-2 1-3 6.5 0 5 3 6.5 2 1Z", f.pose.level == 5 ? kRed : kBlue, {.line = 0.6});
    f.c.flat(star(0, 0, 3.8, 2.7, f.pose.level + 3, 0.6), kMetals[f.pose.level - 2], {.line = 0.6});
    f.c.fill(circle(-0.4, -0.4, 1.1), kWhite.alpha(0.8));
}

void drawTorso(const Figure& f) {
    const Path torso = torsoOutline(f);
    f.c.flat(torso, f.look.top);
    const auto inside = f.c.clip(torso);
    if (f.look.cut == Cut::Shirt && f.look.trousers.a > 0) {
        f.c.fill(Path("M-30-19Q0-8 30-19V0H-30Z"), f.look.trousers);
    }
    draw(f.look.clothes, f);
    // Taking a torso moved up and left away from the rectangle leaves, inside the clip, a strip of
    // shadow along the right and lower edges.
    f.c.fill(rect(-40, -40, 80, 50) - torso.moved(-2.8, -1.8), kShadow.alpha(0.16));
    f.c.fill(ellipse(1, -32, 12, 4.6), kShadow.alpha(0.2));
}

Path hairFromFront(Hair hair) {
    switch (hair) {
        case Hair::Parted:
            return "M-15.5 0C-21-10-12-18.5-1-17.5 11-18.5 19-10 16 3L12.5 1 11-5Q6-6 4.5-10C-1-4-9-4-13.5-6Z";
        case Hair::Bob:
            return "M-16.5 8C-21-12-9-17.5 0-17.5S21-12 17 10Q10.5 7 10-5 4-3.5-1-4.5L-3-8-5-4.5Q-10-4-13-5-13.5 "
                   "3-16.5 8Z";
        case Hair::Spiky:
            return "M-15.5 0Q-17-5-19.5-8L-15-10-16-16-9-15.5-6-21 0-17 6-20.5 9-15.5 15.5-15Q15-12 18-8L16 3 12.5 1 "
                   "11-6 6-3.5 "
                   "3-8-2-3.5-5-8-10-4-12.5-6Z";
        case Hair::Curly: return cloud(0, -11, 15.5, 7, 10) + cloud(14, -3, 3, 4.5, 5) + cloud(-15, -4.5, 2, 3.5, 5);
        default: return "M-15.8 3C-19-11-9-17 0-17S19-11 16 4Q4-1-3-10-8-2-15.8 3Z";
    }
}

Path hairFromBack(Hair hair) {
    if (hair == Hair::Bob) return "M-17 9C-21-12-9-17.5 0-17.5S21-12 17.5 10Q0 18-17 9Z";
    if (hair == Hair::Curly) return cloud(0.5, -4, 15.5, 13.5, 12);
    const Path cap = "M-16 0C-18-12-9-17 0-17S18-12 16.5 2Q15 11 4 11.5-7 11.5-10 6L-11-1Z";
    return hair == Hair::Spiky ? cap + hairFromFront(hair) : cap;
}

void drawHair(const Figure& f) {
    if (f.look.hair == Hair::None) return;
    const Path hair = f.front ? hairFromFront(f.look.hair) : hairFromBack(f.look.hair);
    f.c.shape(hair, f.look.hairColor, {.line = f.c.lineWidth * 0.9, .shade = 0.6});
    f.c.stroke("M-11-10.5Q-8-14-3-14.3M0-14.4H2", f.look.hairColor.light(0.45), 1.5);
}

void drawEar(const Figure& f) {
    const double x = f.front ? 14.2 : -13.5;
    f.c.flat(ellipse(x, 4, 2.7, 3.2), f.look.skin, {.line = f.c.lineWidth * 0.8});
    f.c.fill(ellipse(x, 4.2, 1.1, 1.6), f.look.skin.dark(0.18));
}

void drawBareHead(const Figure& f) {
    // From the front, a bob also needs hair behind the head, so this goes before the skin.
    if (f.front && f.look.hair == Hair::Bob) f.c.flat(rect(-17, -8, 34.5, 21, 6), f.look.hairColor.dark(0.25));
    f.c.shape(headOutline(), f.look.skin, {.shade = 0});
    f.c.fill(headOutline() - headOutline().scaled(0.95).moved(-0.6, -0.6), f.look.skin.mix(kRed, 0.14));
    if (f.front) {
        cheeks(f);
        eyes(f);
        smile(f);
        f.c.fill(ellipse(-3.6, 5, 1.3, 0.9), f.look.skin.dark(0.2));
    }
    drawHair(f);
    if (f.look.hair != Hair::Bob) drawEar(f);
}

void drawHead(const Figure& f) {
    // The head turns about the neck at y = -32; only then does the origin move up 12 to the middle
    // of the head. The other order would spin it about its own middle.
    const auto neck = f.c.at(0, -32, 1, f.pose.nod + f.pose.stride * 2);
    f.c.origin(kHeadCentre.x, kHeadCentre.y + 32);
    const auto cheeky = f.c.stretched(1 + 0.028 * (f.pose.level - 1), 1);
    if (f.front) draw(f.look.nape, f);
    draw(f.look.head ? f.look.head : drawBareHead, f);
    draw(f.front ? f.look.face : f.look.nape, f);
    draw(f.look.hat, f);
}

bool isRaised(const std::optional<Point>& hand) {
    return hand && hand->y < -20;
}

}  // namespace

void drawPerson(Canvas& c, const Look& look, const Pose& pose) {
    const Figure f{c, look, pose, look.width + kGirthPerLevel * (pose.level - 1), !pose.back};
    const auto facing = c.stretched(pose.back ? -1 : 1, 1);
    const double far = f.front ? -1 : 1;
    if (look.shoes.a > 0) {
        drawLeg(f, far);
        drawLeg(f, -far);
    }
    c.origin(0, pose.bob - look.tall);
    // A raised hand must end up in front of the head. The far one is held back here and drawn
    // after the head, while its sleeve stays behind the torso.
    const bool farHandShows = f.front && isRaised(pose.leftHand);
    // A figure that floats has no body: its head's drawing is all of it.
    const bool floats = look.shoes.a == 0;
    // A pack lies behind the body from the front, but over it from the back, where it is drawn
    // after the arms.
    draw(f.front ? look.pack : nullptr, f);
    if (pose.tray && pose.back) drawTray(f);
    if (floats) {
        drawHead(f);
    } else {
        drawSleeve(f, far);
        if (!farHandShows) drawHand(f, far);
        drawTorso(f);
        draw(look.worn, f);
    }
    if (f.front && !pose.tray && pose.level > 1) drawRosette(f);
    if (pose.tray && f.front) drawTray(f);
    if (floats) return;
    if (!isRaised(pose.rightHand)) drawArm(f, -far);
    draw(f.front ? nullptr : look.pack, f);
    drawHead(f);
    if (farHandShows) drawHand(f, far);
    if (isRaised(pose.rightHand)) drawArm(f, -far);
}

Pose walking(double t, bool back) {
    // Rounded, so that the two passing poses of a cycle come out as the same pixels and are stored once.
    const double stride = std::round(wave(t) * 100) / 100;
    // Squaring makes the body sink at both ends of the stride: 1 and -1 both give a bob of 1.5,
    // and 0 gives none.
    return {.back = back, .stride = stride, .bob = 1.5 * stride * stride, .t = stride / 4};
}

// Customers are searched first, so they win if a name occurs in both lists. The result refers to
// the list's own entry; an unknown name throws.
const Look& lookOf(const std::string& name) {
    for (const auto* looks : {&customerLooks(), &staffLooks()}) {
        for (const Look& look : *looks) {
            if (look.name == name) return look;
        }
    }
    throw std::runtime_error("nobody is called " + name);
}

}  // namespace art
