// The cover's centrepiece: the restaurant on its island in the sky. The title lies over the island's underside.
#include <cmath>

#include "art/cover/Cover.h"
#include "art/parts/Machines.h"

namespace art {
namespace {

// With the origin at (420, 284) a drawing has room from -420 to 420 across and from -284 to 246
// down. The sunshine nearly fills it, reaching 411 to each side and 282 up.
constexpr Size kPicture{840, 530};
/// The origin is the foot of the gate.
constexpr Point kOrigin{420, 284};
constexpr Color kMossGreen{0x6cbf4a};

void drawSunshine(Canvas& c) {
    constexpr Point kSun{0, -40};
    const auto widened = c.stretched(1.7, 1);
    const Paint light =
        radial(kSun, 242, {{0, kYellow.light(0.4)}, {0.55, kYellow.light(0.5).alpha(0.7)}, {1, kCream.alpha(0)}});
    c.fill(circle(kSun.x, kSun.y, 242), light);
    // The rays are 9 degrees wide and 20 apart, in the same paint as the disc. They show only
    // where that paint is translucent and a second coat tells, so they emerge away from the middle
    // and fade out at the rim.
    for (int ray = 0; ray < 18; ++ray) c.fill(pie(kSun.x, kSun.y, 242, ray * 20, ray * 20 + 9), light);
}

void drawIsland(Canvas& c) {
    c.shape(polygon({{-380, 24},
                     {380, 24},
                     {352, 92},
                     {280, 112},
                     {236, 166},
                     {140, 172},
                     {70, 224},
                     {-24, 204},
                     {-96, 218},
                     {-170, 160},
                     {-262, 150},
                     {-306, 100},
                     {-356, 86}},
                    22),
            0xb9794a, {.shade = 3});
    for (int i = 0; i < 9; ++i) c.fill(ellipse(-240 + 60 * i, 128 + 26 * wave(i * 0.37), 15, 8), kBrown.alpha(0.6));
    Path turf = ellipse(0, 22, 388, 58);
    // The clumps join the turf's path before anything is painted, so a single outline runs round
    // them all. From 6 to 174 degrees there are 25, along one half of the rim.
    for (int degrees = 6; degrees < 180; degrees += 7) {
        const Point edge = polar(1, degrees);
        turf += circle(372 * edge.x, 26 + 54 * edge.y, 13 + 9 * noise(degrees));
    }
    c.flat(turf, kMossGreen.dark(0.15));
    // The lawn is 2 smaller than the turf each way, which leaves a darker edge showing.
    c.fill(ellipse(0, 20, 386, 56), vertical(-36, 76, kMossGreen, kLime.light(0.15)));
    // The path from the gate runs on to 80, past the lawn's edge at 76, and this clip rounds off
    // its end.
    const auto lawn = c.clip(ellipse(0, 20, 386, 56));
    c.fill("M-42 0H42Q60 44 130 80H-130Q-60 44-42 0Z", kSand.light(0.2));
}

void drawWindow(Canvas& c, double x) {
    const auto place = c.at(x, -58);
    c.flat(rect(-30, -26, 60, 56, 4), vertical(-26, 30, kYellow.light(0.4), kGold));
    c.stroke("M0-26V30M-30 8H30", kBrown, 3);
    // Five half circles of radius 8 make the hem, 16 apart from 40 to -40.
    const Path awning =
        "M-32-46H32L40-20A8 8 0 0 1 24-20 8 8 0 0 1 8-20 8 8 0 0 1-8-20 8 8 0 0 1-24-20 8 8 0 0 1-40-20Z";
    c.flat(awning, kRed);
    {
        const auto cloth = c.clip(awning);
        // At the hem each stripe is 16 wide, from -24 to -8 and its mirror image, so white falls
        // on the second and fourth scallops. The stripes run on below the hem and rely on the
        // clip.
        c.fill(Path("M-19-46H-6L-8-20V0H-24V-20Z").paired(), kWhite);
    }
    c.shape(cloud(0, 28, 32, 8, 10), kGreen, {.line = 1.4});
    c.shape(rect(-35, 30, 70, 12, 3), kWood);
    for (int i = 0; i < 5; ++i) c.fill(star(-24 + 12 * i, 24, 4.5, 3, 5, 1.5), i % 2 ? kYellow : kPink);
}

void drawRoof(Canvas& c) {
    // The chimney comes before the roof, which hides its foot.
    c.shape(rect(92, -214, 32, 60, 3), kRed.dark(0.08));
    c.shape(rect(87, -222, 42, 13, 4), kCream);
    for (int i = 0; i < 3; ++i) c.fill(cloud(114 + 17 * i, -235 - 13 * i, 9 + 4 * i, 7 + 2 * i, 6), kWhite);
    Path roof = "M-176-122C-160-180-130-198-84-198H84C130-198 160-180 176-122Z";
    for (int i = -7; i <= 7; ++i) roof += circle(23.5 * i, -123, 13 + 3 * noise(i + 7));
    c.shape(roof, kMossGreen.dark(0.06), {.shade = 1.6});
    for (int i = 0; i < 22; ++i) {
        const Point p{-130 + 12.4 * i, -136 - 46 * noise(i, 2)};
        // Every fourth spot gets a flower, from i = 0 to 20, and the others a tuft of grass.
        if (i % 4) {
            c.stroke(arc(p.x, p.y, 6, 20, 160), kLime, 2.4);
        } else {
            c.fill(star(p.x, p.y, 6.5, 4, 5, 2), kWhite);
            c.fill(circle(p.x, p.y, 2.2), kGold);
        }
    }
}

void drawSignboard(Canvas& c) {
    const auto place = c.at(0, -192);
    for (const double side : {-1, 1}) {
        // One pass draws the fork and the other the spoon, leaning opposite ways about the same
        // point. The disc painted afterwards hides where the handles cross.
        const auto lean = c.at(0, 12, 1, 48 * side);
        const Path fork = capsule({-8, -88}, {-8, -68}, 2.6) + capsule({0, -88}, {0, -68}, 2.6) +
                          capsule({8, -88}, {8, -68}, 2.6) + rect(-10.6, -74, 21.2, 16, 8);
        c.shape(capsule({0, -62}, {0, 0}, 4) + (side < 0 ? fork : ellipse(0, -74, 12, 17)), kSteel.light(0.3));
    }
    c.shape(circle(0, 0, 50), kGold);
    c.flat(circle(0, 0, 42), kCream, {.line = 1.2});
    c.emoji("🍔", 0, 0, 62, 1.4);
}

void drawGate(Canvas& c) {
    c.flat("M-46 0V-76A46 46 0 0 1 46-76V0Z", radial({0, -40}, 86, kYellow.light(0.6), kOrange));
    for (const double x : {-54, 54}) {
        for (int i = 0; i < 3; ++i)
            c.shape(rect(x - 12, -25 - 25 * i, 24, 25, 5), kSteel.mix(kSand, 0.3 + 0.2 * (i % 2)));
    }
    // Seven stones 25.7 degrees apart fill the half circle. They lie 42 to 66 from the arch's
    // centre, the same span as the pillars at 54 give or take 12, so arch and pillars meet.
    for (int i = 0; i < 7; ++i) {
        const auto stone = c.at(0, -76, 1, (i - 3) * 25.7);
        c.shape(polygon({{-14, -66}, {14, -66}, {9.5, -42}, {-9.5, -42}}, 4), kSteel.mix(kSand, 0.3 + 0.2 * (i % 2)));
    }
    for (const Box moss :
         {Box{-44, -125, 19, 10}, {-62, -96, 9, 14}, {34, -132, 17, 8}, {62, -62, 8, 13}, {-60, -8, 16, 9}}) {
        c.shape(cloud(moss.x, moss.y, moss.w, moss.h, 7), kLime.mix(kGreen, 0.4), {.line = 1.5});
    }
}

void drawRestaurant(Canvas& c) {
    c.shadow(0, 0, 190, 18);
    c.shape(rect(-158, -130, 316, 130, 6), kCream);
    // The shade under the eaves is gone by -90, before the rectangle ends at -86, so no edge shows
    // on the wall.
    c.fill(rect(-158, -130, 316, 44), vertical(-116, -90, kBrown.alpha(0.4), kBrown.alpha(0)));
    c.shape(rect(-161, -14, 322, 16, 4), kWood);
    drawWindow(c, -113);
    drawWindow(c, 113);
    drawRoof(c);
    drawSignboard(c);
    drawGate(c);
}

void drawBunting(Canvas& c, Point from, Point to) {
    const auto along = [&](double t) { return from + (to - from) * t + Point{0, 22 * wave(t / 2)}; };
    constexpr Color kFlags[] = {kRed, kGold, kTeal, kPink, kBlue};
    constexpr int kCount = 7;
    for (int i = 0; i < kCount; ++i) {
        // Each flag starts where the one before ended, so the string has no gaps. The 1.0 keeps
        // the division from being done in whole numbers.
        const Point a = along(1.0 * i / kCount), b = along((i + 1.0) / kCount);
        c.flat(polygon({a, b, (a + b) * 0.5 + Point{0, 20}}), kFlags[i % 5], {.line = 1.2});
    }
}

void placeMachine(Canvas& c, const std::string& kind, const std::string& dish, double x, double y, double scale) {
    const auto place = c.at(x, y, scale);
    c.lineWidth = 1.2;
    drawMachine(c, kind, 3, dish, 0.3);
}

// Later figures overlap earlier ones, so the pair at 34 stands at the back and the guide, the
// largest, in front. Those left of the middle are mirrored to face inwards.
void drawCrowd(Canvas& c) {
    const auto glad = [](int level, double nod) { return Pose{.nod = nod, .mood = Mood::Delighted, .level = level}; };
    stand(c, "wizard", -196, 34, 1.35, {.level = 2}, true);
    stand(c, "pirate", 192, 34, 1.35, {.level = 3});
    stand(c, "panda", -250, 60, 1.45, glad(5, -5), true);
    stand(c, "granny", 246, 60, 1.45, glad(2, 5));
    stand(c, "ballerina", -146, 62, 1.45, glad(1, 4), true);
    stand(c, "robot", 140, 62, 1.45, glad(2, -4));
    Pose serving = walking(0.25);
    serving.tray = true;
    serving.mood = Mood::Delighted;
    stand(c, "waiter", 78, 50, 1.5, serving);
    // The cake is placed apart from the waiter and repeats his x and his scale of 1.5. If he moves
    // or grows, change this line too.
    c.emoji("🍰", 78 + 1.5 * kTrayCentre.x, 38 + 1.5 * kTrayCentre.y, 26, 1.4);
    stand(c, "chef", -82, 50, 1.5, glad(3, 3), true);
    stand(c, "guide", 0, 58, 1.85, {.nod = 5, .mood = Mood::Delighted, .leftHand = Point{-21, -36}});
}

}  // namespace

ART(island) {
    Sheet("Cover").frame("cover/Icon", kPicture, [](Canvas& c) {
        c.origin(kOrigin.x, kOrigin.y);
        c.lineWidth = 2.2;
        // From here the order is from back to front: the trees and machines must follow the island
        // they stand on, and the crowd comes last.
        drawSunshine(c);
        drawIsland(c);
        drawBunting(c, {-310, -150}, {-150, -160});
        drawBunting(c, {150, -160}, {310, -150});
        tree(c, -326, 0, 1.35, kGreen);
        tree(c, 326, 0, 1.35, kPink);
        drawRestaurant(c);
        placeMachine(c, "carousel", "🍭", -232, -10, 1.2);
        placeMachine(c, "rocket", "🧁", 232, -10, 1.2);
        placeMachine(c, "kettle", "☕", -326, 24, 1.15);
        placeMachine(c, "hen", "🥞", 326, 24, 1.15);
        drawCrowd(c);
    });
}

}  // namespace art
