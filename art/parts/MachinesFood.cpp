/*
 * Draws the bodies of fourteen food machines, each by a function that foodMachines() lists under a
 * name. Such a function gets a Workshop and works roughly from the back to the front, since later
 * parts cover earlier ones; changing the order changes what hides what. Solid parts go through m.s
 * in the plinth's three axes, flat detail through m.c, where up is negative. Movement is worked
 * out from m.t, and in most machines m.level adds or enlarges parts. Named placements inside
 * braces keep a shift, turn or clip to the parts drawn there.
 */
#include <cmath>

#include "art/parts/Machines.h"

namespace art {
namespace {

constexpr Style kFine{.line = 0.45};
constexpr Color kNoodle{0xffdf7e};
constexpr Color kBrass{0xeeb043};

void piano(const Workshop& m) {
    constexpr Color kCase{0xb9583c};
    Canvas& c = m.c;
    // The pipes appear from level 4 and come first because they stand behind the case. Their
    // heights are 58, 64, 70, 64 and 58.
    for (int i = 0; m.level >= 4 && i < 5; ++i)
        m.s.cylinder({-14 + i * 7.0, -18}, 2.6, 70 - std::abs(i - 2) * 6, m.trim, {.top = kBrown});
    // box() takes a corner, whereas block() and cylinder() take the middle of their footprint:
    // this case runs from x = -20 to 20 and from y = -15 to 0.
    m.s.box({-20, -15}, {40, 15, 42}, kCase, {.round = 1.5});
    m.s.box({-21, -16, 42}, {42, 17, 3}, m.trim, {.round = 2.5});
    const int slots = m.level >= 2 ? 3 : 2;
    for (int i = 0; i < slots; ++i) {
        // Centres the row whatever its length: two slots stand at -6.5 and 6.5, three at -13, 0
        // and 13.
        const auto slot = m.s.onLeft({(i - (slots - 1) / 2.0) * 13, -7, 45});
        c.stroke("M-5.5 0H5.5", kInk, 2.4);
        // Hides the part of the slice that is still in the slot. The slice's foot is at 3, so a
        // lift of 2.6 leaves it at 0.4, just where the clip ends, and no gap opens beneath it.
        const auto above = c.clip(rect(-9, -30, 18, 30.4));
        const Path slice = Path("M-4.4 3V-7C-8-13.5 8-13.5 4.4-7V3Z").moved(0, -2.6 * wave(m.t + i / 3.0));
        c.flat(slice, 0xffe2a3, {.line = 1.2, .ink = 0xa9622c});
    }
    {
        const auto front = m.s.onLeft({0, 0, 33});
        c.flat(rect(-17, -6, 34, 12, 2), kCase.dark(0.2), kFine);
        c.flat(rect(-7, -6.5, 14, 12, 0.6), kCream, kFine);
        c.stroke("M-5-3H5M-5 0H5M-5 3H5", kBrown, 0.4);
        c.fill(circle(-3, 0, 1) + circle(0.5, -2, 1) + circle(3.5, 2, 1), kInk);
        if (m.level >= 3) gauge(c, 12.5, 0, 3.4, m.trim, m.t);
    }
    for (const double x : {-17.5, 17.5}) m.s.cylinder({x, 9}, 1.5, 18, kCase, {.taper = 1.5});
    m.s.box({-20, 0, 17}, {40, 12, 5}, kCase, {.round = 1.5});
    {
        const auto keys = m.s.onTop({-18, 1.5, 22});
        c.flat(rect(0, 0, 36, 9.5), kWhite, kFine);
        // The key being played moves along with t, which has to stay below 1 here: 0.5 gives 4 *
        // (1 + 4) = 20, the sixth key, while 1 would give 36, beyond the last one. The gold goes
        // down before the dividing lines and black keys so that they stay visible on it.
        c.fill(rect(4 * (1 + static_cast<int>(m.t * 8)), 0, 4, 9.5), kGold);
        for (int i = 1; i < 9; ++i) {
            c.stroke(segment({i * 4.0, 0}, {i * 4.0, 9.5}), kSlate, 0.4);
            if (i % 4 != 3) c.fill(rect(i * 4 - 1.2, 0, 2.4, 5.5), kInk);
        }
    }
    c.flat((circle(0, 0, 2.2) + "M1.2 0V-8.5Q6-7.5 5.5-3.5Q4.5-5.5 2.2-5.8V0Z").moved(-35, -42 - 9 * m.t), kTeal,
           kFine);
    m.s.cylinder({2, 19}, 1.5, 5, kBrown);
    m.serve({2, 19, 5});
}

void kettle(const Workshop& m) {
    Canvas& c = m.c;
    if (m.level >= 3) {
        int band = 0;
        for (const Color color : {kRed, kGold, kSky}) c.tube(arc(9, -68, 19 - 2.6 * band++, 200, 385), color, 2.4);
    }
    if (m.level >= 4) c.shape(star(-17, -80, 10.5, 7.5, 10, 1), kGold);
    m.s.cylinder({}, 15, 7, kCharcoal);
    m.s.cylinder({0, 0, 7}, 13, 1.5, m.trim);
    for (const double x : {-13, 0, 13}) flame(c, {x, x ? -1.0 : 2.5}, 8, m.t + x);
    {
        // Puts the origin at the kettle's foot, so that it rocks on the stove and the handle,
        // spout, face and lid tilt along with it.
        const auto wobble = c.at(0, -8, 1, 2.5 * wave(m.t));
        c.tube("M14-30C36-38 36-6 20-10", m.trim, 3.4);
        c.shape("M-18-8C-32-9-29-24-38-28L-31-32C-24-28-26-21-16-22Z", kTeal);
        const Path belly = "M-14-36H14C28-26 28-4 17 0Q0 6-17 0C-28-4-28-26-14-36Z";
        c.shape(belly, kTeal);
        if (m.level >= 2) c.tube("M-22.5-7Q0 3 22.5-7", m.trim, 1.8);
        c.stroke("M-19-20Q-18-27-13-30", kWhite.alpha(0.7), 2.2);
        happyFace(c, -4, -17, 15);
        c.flat(ellipse(0, -36, 14, 5), m.trim);
        c.fill(ellipse(0, -35.7, 11.5, 3.5), 0xb8703a);
    }
    for (int i = 0; i < 6; ++i) {
        // Three columns of two drops. i / 3 is a whole-number division that gives the row, and
        // fmod keeps each fall within 9 points, after which the upper drop has reached the lower
        // one's start. For i = 4 and t = 0.7, fmod(1.1, 1) = 0.1 gives y = -64 + 9 * 1.1 = -54.1.
        const Point drop{-8 + i % 3 * 8.0, -64 + 9 * (i / 3 + std::fmod(m.t + i % 3 * 0.4, 1))};
        c.flat(Path("M0-3C3 1 1.5 2 0 2S-3 1 0-3Z").moved(drop.x, drop.y), kSky, kFine);
    }
    // Drawn after the rain, to cover the drops where they begin.
    c.shape(cloud(0, -73 + wave(m.t), 17, 6.5, 8), kWhite);
    m.serve({5, 20});
}

void loom(const Workshop& m) {
    Canvas& c = m.c;
    // Draws one side post with its foot and knob. The left post is drawn before the noodles and
    // the right one after the shuttle, so that the threads and moving parts pass between the two.
    const auto upright = [&](double x) {
        m.s.box({x - 2, -16}, {4, 26, 4}, kWood.dark(0.1));
        m.s.box({x - 2, -10, 4}, {4, 5, 52}, kWood);
        const Point knob = iso(x, -7.5, 58);
        c.ball(knob.x, knob.y, 3, m.trim);
    };
    upright(-18);
    m.s.rod({-15, -7, 48}, {17, -7, 48}, kWood, 4);
    for (int i = 0; i < 9; ++i) {
        const double x = -13 + i * 3.2, ripple = 1.6 * wave(m.t + i / 3.0);
        Path strand;
        strand.moveTo(iso(x, -8, 52)).quadTo(iso(x, -2, 52), iso(x, -3, 42));
        // The strands start 3.2 apart at the roller and close up to 0.45 of that at the bottom,
        // where the bowl, drawn later, hides their ends. The two strokes that follow, 3 wide and
        // then 2, leave a dark edge of 0.5 on both sides.
        strand.curveTo(iso(x + ripple, -3, 22), iso(x * 0.5 - ripple, 9, 30), iso(x * 0.45, 11, 11));
        c.stroke(strand, kNoodle.dark(0.5), 3);
        c.stroke(strand, kNoodle, 2);
    }
    m.s.box({-16, -3, 35 + 1.5 * wave(m.t)}, {32, 2.5, 3.5}, m.trim);
    {
        const auto shuttle = m.s.onLeft({8 * wave(m.t), 3, 28});
        c.shape("M-9 0Q0-5.5 9 0Q0 5.5-9 0Z", kRed);
    }
    upright(18);
    {
        const auto side = m.s.onRight({21, -7.5, 30});
        wheel(c, 0, 0, 7 + m.level * 0.7, kRed, m.t);
    }
    for (int i = 0; i < m.level - 1; ++i) {
        // Level 1 has no spools and level 5 has four, which uses up this list; a further level
        // would need another colour.
        constexpr Color kSpools[] = {kNoodle, kLime, kPink, kOrange};
        m.s.cylinder({-11 + i * 7.5, -8, 53}, 2.4, 8, kSpools[i]);
        m.s.cylinder({-11 + i * 7.5, -8, 61}, 3, 1, kWood);
    }
    // Stays in force to the end of the function, so the sample's position is measured from the
    // bowl and not from the machine.
    const auto bowl = c.at(iso(0, 12));
    c.shape("M-16-11C-15 7 15 7 16-11Z", kRed);
    c.flat(ellipse(0, -11, 16, 5.5), kCream);
    c.fill(ellipse(0, -10.8, 13.5, 4), kNoodle.dark(0.1));
    c.stroke("M-11-3-8 0-5-2-2 1 1-1 4 .8 7-2 10-2", kCream, 0.8);
    m.sample({0, -17 + wave(m.t)}, 16);
}

void press(const Workshop& m) {
    Canvas& c = m.c;
    // Height of the moving plate, which the plate, its rod and the thread all follow. The rod
    // starts at platen + 6 and is 48 - platen long, so its top stays at 54, inside the beam that
    // is drawn over it, however far the plate has moved.
    const double platen = 31 + 3.5 * wave(m.t + 0.25);
    m.s.block({}, {42, 28, 11}, kRed, {.round = 3, .top = kSteel});
    {
        const auto front = m.s.onLeft({0, 14, 5.5});
        gauge(c, -12, 0, 3.6, m.trim, m.t);
        // One lamp per level. The whole part of t * 3 shifts the pattern, so the white lamp steps
        // along: at t = 0 it is lamp 0, and lamp 3 if there is one, and at t = 0.4 it is lamp 2.
        for (int i = 0; i < m.level; ++i)
            c.flat(circle(-3 + i * 4.6, 0, 1.5), (i + static_cast<int>(m.t * 3)) % 3 ? kGold : kWhite, kFine);
    }
    m.s.block({-17, -2, 11}, {6, 9, 42}, kRed, {.round = 2});
    m.s.cylinder({0, 2, 11}, 9.5, 2, m.trim);
    m.sample(iso(0, 3, 19), 20);
    m.s.cylinder({0, -2, platen + 2}, 10, 4, m.trim);
    m.s.cylinder({0, -2, platen + 6}, 3, 48 - platen, kSteel);
    for (double z = platen + 8; z < 50; z += 2.6) c.stroke(segment(iso(-2, 0, z), iso(2, -4, z + 1.5)), kSlate, 0.7);
    // The right column waits until the plate and its rod are done, because it stands in front of
    // them; the left one had to come before.
    m.s.block({17, -2, 11}, {6, 9, 42}, kRed, {.round = 2});
    m.s.block({0, -2, 51}, {44, 11, 8}, kRed, {.round = 3});
    {
        const auto beam = m.s.onLeft({0, 3.5, 55});
        c.flat(rect(-11, -2.5, 22, 5, 2), m.trim, kFine);
    }
    m.s.cylinder({0, -2, 59}, 2.6, 9, kSteel);
    {
        const auto top = m.s.onTop({0, -2, 68});
        // Two bars make four arms 90 degrees apart, and a cycle turns them by just 90, so the
        // wheel looks the same at its end as at its start.
        for (int i = 0; i < 2; ++i) c.tube(segment(polar(11, (i + m.t) * 90), polar(-11, (i + m.t) * 90)), m.trim, 1.6);
        c.tube(circle(0, 0, 11), m.level >= 3 ? m.trim : kCharcoal, 2.4);
    }
    c.ball(2, -70, 3, kRed);
    if (m.level >= 2) steam(c, iso(19, -3, 60), m.t, 17);
}

void mower(const Workshop& m) {
    Canvas& c = m.c;
    m.s.block({}, {40, 42, 9}, 0x9a6444, {.round = 4});
    m.s.block({0, 0, 9}, {41, 43, 3}, kLime.dark(0.12), {.round = 4, .top = kLime});
    const auto tuft = [&](Point at) {
        c.flat(Path("M-3 0-4-5-1.2-2 0-7 1.4-2 4-5 3 0Z").moved(at.x, at.y), kGreen, kFine);
    };
    if (m.level >= 4) {
        m.s.rod({-17, -6, 12}, {-17, -6, 62}, kCream, 1.2);
        canopy(c, {-17, -6, 60}, 12, 13, kGreen, kWhite);
    }
    {
        // The mower alone is shaken, along y and a little in height. The grass, the parasol and
        // the tufts lie outside this block and keep still.
        const auto rattle = c.at(iso(0, 2 * wave(m.t), 0.6 * wave(m.t + 0.3)));
        c.tube(polyline({iso(-8, -8, 24), iso(-8, -22, 52), iso(8, -22, 52), iso(8, -8, 24)}), m.trim, 2);
        m.s.rod({-5, -22, 52}, {5, -22, 52}, kRed, 3.2);
        if (m.level >= 2) m.s.block({0, -14, 22}, {16, 11, 14}, kSand, {.round = 3, .taper = 1.15, .top = kMoss});
        m.s.block({0, 1, 16}, {24, 30, 9}, 0x36a06a, {.round = 7, .taper = 0.9});
        m.s.cylinder({0, 1, 25}, 7.5, 9, m.trim);
        m.s.dome({0, 1, 34}, 8, 8, kRed);
        for (const double y : {-8, 10}) {
            const auto side = m.s.onRight({13, y, 17});
            wheel(c, 0, 0, 6, kGold, m.t);
        }
        const auto nose = m.s.onLeft({0, 15.5, 21.5});
        happyFace(c, 0, 0, 10);
    }
    for (const Point3 at : {Point3{-16, 17, 12}, Point3{17, 19, 12}, Point3{18, -16, 12}}) tuft(iso(at.x, at.y, at.z));
    // Four clippings share one path at different ages. At t = 1 each has reached the age at which
    // the next one started, and the last, at age 1, gives way to a new one at 0.
    for (int i = 0; i < 4; ++i) {
        const double age = (i + m.t) / 4;
        c.flat(Path("M-3 0Q0-3 3 0Q0 3-3 0Z").rotated(age * 400).moved(-16 - 20 * age, -22 - 22 * wave(age * 0.4)),
               kLime, kFine);
    }
    m.sample({-20, -46 + 2 * wave(m.t)}, 17);
}

void locomotive(const Workshop& m) {
    constexpr Color kEngine{0x2f8f6b};
    Canvas& c = m.c;
    for (double y = -20; y <= 20; y += 8) m.s.block({0, y}, {28, 3.5, 1.2}, kBrown, {.line = 0.5});
    for (const double x : {-9, 10}) m.s.rod({x, -22, 2}, {x, 22, 2}, kSteel, 1.3);
    // Set only after the sleepers and rails are drawn, so that the engine bounces while the track
    // lies still. It holds until the end, for the steam as well.
    const auto chug = c.at(0, 0.7 * wave(m.t));
    m.s.box({-10, -20, 7}, {20, 39, 4}, kCharcoal);
    m.s.box({-10, -20, 11}, {20, 14, 28}, kRed, {.round = 1.5});
    {
        const auto side = m.s.onRight({10, -13, 30});
        c.shape(rect(-4.5, -5, 9, 9.5, 2.5), kSky, {.line = 0.7, .gloss = 0.6, .ink = m.trim});
    }
    m.s.box({-12, -22, 39}, {24, 18, 3}, m.level >= 3 ? m.trim : kCharcoal, {.round = 3});
    m.sample(iso(2, -15, 49), 16);
    // The boiler is built from the cab forwards: a drum from y = -6 to 5, a ring from 4 to 6, then
    // a drum from 6 to 18. Each covers the near end of the one before it.
    drum(c, {0, -6, 20}, 11, 9.5, kEngine);
    drum(c, {0, 4, 20}, 2, 10, m.trim);
    drum(c, {0, 6, 20}, 12, 9.5, kEngine);
    {
        const auto nose = m.s.onLeft({0, 18.5, 20});
        c.flat(circle(0, 0, 9.5), m.trim);
        c.shape(circle(0, 0, 7.7), kCharcoal, kFine);
        c.ball(0, 0, 4.2, kYellow);
    }
    m.s.face({{-10, 19, 11}, {10, 19, 11}, {9, 24, 3}, {-9, 24, 3}}, kRed);
    for (const double x : {-5, 0, 5}) c.stroke(segment(iso(x, 19.5, 10), iso(x, 23.5, 4)), kWine, 0.8);
    {
        const auto side = m.s.onRight({11.5, 0, 2});
        // A wheel's centre is its radius above the plane's origin, 8 for the big one and 5 for the
        // small ones, so that all three stand on the same rail.
        wheel(c, 12, -8, 8, kRed, m.t);
        for (const double x : {-2, -13}) wheel(c, x, -5, 5, kRed, m.t);
        // Both ends of the rod get the same offset, so it circles with the wheels but never tilts
        // any further or changes its length.
        const Point crank = polar(2, m.t * 360);
        c.tube(segment(Point{-13, -5} + crank, Point{12, -7} + crank), m.trim, 1.2);
    }
    m.s.cylinder({0, 10, 28}, 3, 4, kCharcoal);
    // Whole-number division gives 2, 3, 3, 4 and 4 baskets for levels 1 to 5. The lid and the
    // steam are placed from this count: with 4, the lid sits at 32 + 22 = 54 and the steam starts
    // at 60.
    const int baskets = 2 + m.level / 2;
    for (int i = 0; i < baskets; ++i) m.s.cylinder({0.5 * wave(m.t + i * 0.3), 10, 32 + i * 5.5}, 7, 5, 0xeec888);
    m.s.dome({0, 10, 32 + baskets * 5.5}, 6.5, 5, 0xdcae68);
    steam(c, iso(0, 10, 38 + baskets * 5.5), m.t, 24);
}

void snowGlobe(const Workshop& m) {
    Canvas& c = m.c;
    m.s.cylinder({}, 18, 15, 0x6d9be0, {.taper = 0.82});
    m.s.cylinder({0, 0, 15}, 15, 3, m.trim);
    const Path glass = circle(0, -44, 27);
    c.flat(glass, vertical(-70, -20, 0x77bdf0, 0xd8f3ff));
    {
        const auto inside = c.clip(glass);
        c.shape(ellipse(0, -19, 28, 11), kWhite, kFine);
        // Levels 1, 2 and 3 fill two, three and four plots; the second condition keeps higher
        // levels within the four places listed. Plots 0 and 3 get a tree, the others a house.
        for (int i = 0; i < 1 + m.level && i < 4; ++i) {
            constexpr Point kPlots[] = {{-16, -28}, {16, -28}, {-9, -23}, {9, -22}};
            const auto plot = c.at(kPlots[i]);
            if (i % 3 == 0) {
                c.flat("M0-14 3.5-7H2L5.5 0H-5.5L-2-7H-3.5Z", kMoss, kFine);
                continue;
            }
            c.flat(rect(-3.5, -6, 7, 6), kCream, kFine);
            c.flat("M-5-6 0-11 5-6Z", kRed, kFine);
            c.fill(rect(-1, -4, 2, 2.4), kOrange);
        }
        m.sample({0, -45 + wave(m.t)}, 27);
        // A flake's column, starting height and size come from its own number, and only its height
        // changes with t. fmod sends a flake that has fallen 48 points back to the top: a start of
        // 0.9 at t = 0.6 gives fmod(1.1, 1) = 0.1, so y = -72 + 4.8 = -67.2.
        for (int i = 0; i < 22; ++i)
            c.fill(circle(-25 + 50 * noise(i), -72 + std::fmod(noise(i, 1) + m.t / 3, 1) * 48, 0.7 + noise(i, 2) * 0.6),
                   kWhite);
        // Taking a smaller circle, set to the upper left, out of a larger one leaves a shadow
        // along the lower right. The larger is 1 wider than the glass, and the clip trims it to
        // the edge.
        c.fill(circle(0, -44, 28) - circle(-2.5, -46.5, 24.4), kBlue.alpha(0.22));
    }
    c.stroke(arc(0, -44, 22.5, 200, 238) + arc(0, -44, 22.5, 248, 252), kWhite.alpha(0.9), 2.4);
    if (m.level >= 3) c.shape(star(0, -76, 7, 3.2, 6, 0.5), m.trim);
    c.tube(polyline({iso(0, 15, 12), iso(0, 22, 14), iso(0, 23, 10)}), m.trim, 3);
    c.ball(-19, -7, 2.2, kRed);
    m.s.cylinder({0, 23, -1}, 3, 5, kPink, {.taper = 1.3, .top = kWhite});
}

void hen(const Workshop& m) {
    Canvas& c = m.c;
    m.s.cylinder({}, 13, 5, kRed);
    m.s.rod({14, -8, 11}, {22, -16, 15}, kBrown, 3.6);
    m.s.cylinder({0, 0, 5}, 16, 5, kCharcoal, {.taper = 1.15, .top = kCharcoal.dark(0.2)});
    c.tube("M-5-22V-10L-10-8M6-22V-9L1-7", kOrange, 2);
    {
        const auto body = c.at(1, -33 + wave(m.t));
        // Two to four plumes, which is as many as there are colours. They fan out upwards by 19
        // degrees each and come before the body, which covers their roots.
        for (int i = 0; i < 2 + m.level / 2; ++i) {
            constexpr Color kPlumes[] = {kTeal, kRed, kGold, kPurple};
            c.shape(capsule({12, -2}, Point{12, -2} + polar(19, -12 - i * 19 + 4 * wave(m.t)), 2.5, 4.6), kPlumes[i]);
        }
        {
            const auto key = c.at(5, -12, 1, 10);
            c.tube("M0 0V-11", kSteel, 2);
            // Narrowing the two loops between 0.3 and 1 of their width makes the key seem to turn
            // on its stem.
            c.tube(circle(4.4, -14, 3.6).paired().scaled(0.65 + 0.35 * wave(m.t + 0.25), 1), m.trim, 2);
        }
        c.shape(ellipse(0, 0, 20, 16.5), kBrass, {.gloss = 0.25});
        c.shape(Path("M-5-4Q6-9 15-3 16 1 12 2 12 6 8 6 6 10 2 8-7 6-5-4Z").rotated(-12 * wave(m.t), {-4, -2}), m.trim);
        c.flat(circle(-1.5, -1, 1.5), kSlate, kFine);
        // Placed within the body's own placement, so the head bobs with the body and also nods
        // about the base of the neck. The comb, wattle and beak come before the neck shape, which
        // hides where they join.
        const auto neck = c.at(-11, -8, 1, -9 * wave(m.t));
        c.shape(circle(-8, -24, 3.6) + circle(-3, -26.5, 4.2) + circle(2.5, -24, 3.6), kRed);
        c.shape(ellipse(-11.5, -6.5, 2.4, 4), kRed);
        c.shape("M-11-17-20-12.5-11-9.5Z", kOrange);
        c.shape(capsule({0, -1}, {-3, -14}, 8, 9.5), kBrass.light(0.15));
        c.tube("M-8.5 1Q0 7 8 0", m.trim, 1.8);
        c.fill(circle(-6, -15.5, 2.2), kInk);
        c.fill(circle(-6.7, -16.2, 0.8), kWhite);
        c.fill(ellipse(-2, -10.5, 2.4, 1.5), kRed.alpha(0.4));
    }
    m.serve({8, 19});
}

void carousel(const Workshop& m) {
    Canvas& c = m.c;
    m.s.cylinder({}, 21, 6, kNavy, {.top = kSand});
    m.s.cylinder({0, 0, 6}, 19, 2, m.trim, {.top = kCream});
    const auto seats = [&](bool inFront) {
        for (int i = 0; i < 5; ++i) {
            // Five seats 72 degrees apart: during a cycle each moves to where the next one was,
            // and its height depends on i + t in the same way, so the ride joins up without a
            // jump.
            const Point p = polar(15, (i + m.t) * 72 + 20);
            // A larger x + y is nearer the viewer. The first pass draws the seats behind the
            // pillar and the second those in front; a seat exactly on the dividing line counts as
            // behind, so none is drawn twice or left out.
            if ((p.x + p.y > 0) != inFront) continue;
            const double z = 15 + 2.5 * wave((i + m.t) * 0.4);
            m.s.rod({p.x, p.y, 8}, {p.x, p.y, 50}, m.trim, 0.9);
            m.s.cylinder({p.x, p.y, z}, 4.6, 1.2, kWhite);
            m.sample(iso(p.x, p.y, z + 5.5), 12);
        }
    };
    seats(false);
    m.s.cylinder({0, 0, 8}, 4, 44, kRed);
    seats(true);
    canopy(c, {0, 0, 52}, 21, 24, kRed, kCream);
    if (m.level >= 3) canopy(c, {0, 0, 72}, 8, 11, kNavy, kCream);
    // Sits just above the topmost roof: 52 + 24 = 76 with one, 72 + 11 = 83 with the second.
    c.ball(0, m.level >= 3 ? -84 : -77, 2.8, m.trim);
}

void fruitMachine(const Workshop& m) {
    Canvas& c = m.c;
    m.s.box({-17, -14}, {34, 26, 20}, kPurple.dark(0.12), {.round = 3});
    m.s.box({-17, -14, 20}, {34, 19, 32}, kPurple, {.round = 3});
    {
        const auto front = m.s.onLeft({0, 5, 36});
        c.flat(rect(-15, -10, 30, 19, 3), m.trim);
        for (int reel = 0; reel < 3; ++reel) {
            constexpr const char* kFruit[] = {"🍒", "🍋", "🍇"};
            const Path window = rect(-13.2 + reel * 9, -8, 8.4, 15, 1.2);
            c.flat(window, linear({0, -8}, {0, 7}, {{0, kSteel}, {0.5, kWhite}, {1, kSteel}}), kFine);
            // The second and third reels change fruit two and three times as fast as the first. At
            // t = 0.5 the products are 1.55, 3.1 and 4.65; cut to whole numbers and taken modulo 3
            // they pick fruits 1, 0 and 1.
            c.emoji(kFruit[static_cast<int>(m.t * 3.1 * (reel + 1)) % 3], -9 + reel * 9,
                    -0.5 + 2.5 * wave(m.t * (reel + 1)), 7.5, 0);
        }
    }
    {
        const auto crest = m.s.onLeft({0, 2, 52});
        c.shape("M-16 0C-16-22 16-22 16 0Z", kPink);
        for (int i = 0; i < 7; ++i) {
            const Point p = polar(13.5, 192 + i * 26);
            c.flat(circle(p.x, p.y, 1.6), (i + static_cast<int>(m.t * 3.1)) % 3 ? kGold : kWhite, kFine);
        }
        c.shape(star(0, -5.5, 3.6 + m.level * 0.5, 2 + m.level * 0.2), kYellow, kFine);
    }
    for (int i = 0; i < 3; ++i) m.s.cylinder({-9 + i * 9.0, 8.5, 20}, 2, 1.3, i == 1 ? kLime : kRed, {.line = 0.5});
    {
        const auto chute = m.s.onLeft({0, 12, 9});
        c.flat(rect(-9, -6, 18, 13, 3), kPurple.dark(0.7), {.line = 1, .ink = m.trim});
    }
    // The same wave drives both values, so the knob comes forward as it sinks: at a wave of 1 it
    // goes from y = -4, z = 50 to y = 5, z = 43. The rod's lower end stays at the pivot.
    const Point3 knob{22, -4 + 9 * wave(m.t / 2), 50 - 7 * wave(m.t / 2)};
    m.s.rod({17, -4, 27}, {22, -4, 27}, m.trim, 4.5);
    m.s.rod({22, -4, 27}, knob, kSteel, 1.8);
    c.ball(iso(knob.x, knob.y, knob.z).x, iso(knob.x, knob.y, knob.z).y, 4, kRed);
    m.serve({0, 18});
}

void volcano(const Workshop& m) {
    Canvas& c = m.c;
    m.s.cylinder({}, 14, 14, 0xd9794b, {.taper = 1.2});
    m.s.cylinder({0, 0, 14}, 18.5, 5, m.level >= 2 ? m.trim : Color(0xe58c5c), {.top = kMoss});
    if (m.level >= 3) c.emoji("🌴", 21, -38, 22, 0.6);
    {
        const auto heave = c.at(0, -14);
        // Stretches from the origin that the line above has just set near the mountain's foot, so
        // the summit heaves while the base stays in the pot.
        const auto squash = c.stretched(1, 1 + 0.03 * wave(m.t));
        c.shape("M-22-5Q-12-18-9-36H9Q12-18 22-5C14 7-14 7-22-5Z", 0x8a6a72);
        c.flat("M-9-36H9L11-27Q9-22 7-27 6-18 3-22 1-30-1-26-4-21-6-28-9-22-11-27Z", vertical(-36, -20, kGold, kRed),
               kFine);
        c.flat(ellipse(0, -36, 9, 3), kYellow, {.line = 0.7, .ink = kRed});
        happyFace(c, -2, -12, 12);
    }
    // These lie outside the heaving block, so they use the crater's full height, -14 - 36 = -50.
    // The middle flame is the largest and comes last, in front of the other two; x / 13 keeps the
    // three out of step.
    for (const double x : {-5, 5, 0}) flame(c, {x, -50}, x ? 10 : 14, m.t + x / 13);
    for (const double x : {-1, 1}) c.tube(segment({x * 22, -20}, {x * 18, -62}), kCharcoal, 1.3);
    {
        const auto grill = m.s.onTop({0, 0, 62});
        c.tube("M-11-6H11M-12.5 0H12.5M-11 6H11", kSlate, 0.7);
        c.tube(circle(0, 0, 13), m.trim, 1.5);
    }
    m.sample({0, -69 - 2 * wave(m.t)}, 20);
    steam(c, {13, -66}, m.t, 17);
}

void dryer(const Workshop& m) {
    Canvas& c = m.c;
    {
        const auto shake = c.at(0.9 * wave(m.t), 0, 1, 1.2 * wave(m.t));
        c.tube(Path().moveTo(iso(8, -14, 26)).curveTo(iso(22, -22, 26), iso(12, -18, 46), iso(12, -18, 58)), m.trim, 5);
        steam(c, iso(12, -18, 61), m.t, 16);
        m.s.block({0, -2, 1}, {36, 30, 46}, 0xffe08a, {.round = 4, .top = kCream});
        {
            const auto side = m.s.onRight({18, -2, 16});
            c.stroke("M-7-4H7M-7 0H7M-7 4H7", kBrown.alpha(0.6), 1.2);
            c.shape("M-3-29H3V-20Q3-17 0-16L-4-14.5Q-8-15-6-18.5L-3-20Z", kRed);
            c.stroke("M-2.5-27H2.5M-2.5-24H2.5", kWhite, 1.1);
        }
        // The level is the number of rounds stacked on the lid, whose top is at 47. Odd ones are
        // shifted by 1, which makes the pile uneven.
        for (int i = 0; i < m.level; ++i)
            m.s.cylinder({-3.0 + i % 2, -4, 47 + i * 2.2}, 8, 1.8, 0xf2cf8f, {.line = 0.5});
        const auto front = m.s.onLeft({0, 13, 20});
        c.flat(rect(-14, -24.5, 28, 7, 2), kTeal, kFine);
        gauge(c, 9.5, -21, 2.8, m.trim, m.t);
        c.fill(circle(-10, -21, 1.4) + circle(-5.5, -21, 1.4), kWhite);
        c.flat(circle(0, 0, 14), m.trim);
        c.flat(circle(0, 0, 11), radial({}, 11, kSky, kNavy), kFine);
        {
            // Turns the dish once round the door's centre in a cycle; as it sits 1.5 off that
            // centre, it also travels in a small circle. The block ends before the shine on the
            // glass, which must not turn.
            const auto tumble = c.at(0, 0, 1, m.t * 360);
            m.sample({0, 1.5}, 15);
        }
        c.stroke(arc(0, 0, 8.7, 195, 255), kWhite.alpha(0.8), 1.4);
    }
}

void submarine(const Workshop& m) {
    constexpr Color kSoup{0xffcf70};
    Canvas& c = m.c;
    m.s.cylinder({}, 16, 4, kCharcoal);
    for (const double side : {-1, 1}) c.tube(Path("M26-24Q35-24 34-19 33-15 26-16").scaled(side, 1), m.trim, 2.2);
    m.s.cylinder({0, 0, 4}, 19, 22, 0x9fb6cc);
    m.s.cylinder({0, 0, 25}, 20, 2, m.trim);
    c.flat(ellipse(0, -27, 25, 12), kSoup, kFine);
    for (const double x : {-14, 0, 14}) flame(c, {x, x ? 9.0 : 11.5}, 8, m.t + x / 5);
    {
        // The lower edge of this clip is the soup's surface, which cuts off the hull beneath it.
        // It is set before the roll, so the surface stays level while the boat rocks; the other
        // way round it would tilt too.
        const auto afloat = c.clip("M-50-100H50V-30H25Q0-13-25-30H-50Z");
        const auto roll = c.at(0, -35 + 1.3 * wave(m.t), 1, 4 * wave(m.t + 0.25));
        c.tube("M-1-18V-33H-7", m.trim, 2.8);
        c.flat(ellipse(-8, -33, 1.6, 2.8), kSky);
        c.shape(ellipse(27, -1, 2, 5 + 3 * wave(m.t)), m.trim);
        c.shape("M14-6 23-13V10Z", kRed);
        c.shape(rect(-8, -22, 16, 14, 4), kOrange);
        c.shape("M-24 0C-24-16 12-15 25-1 12 15-24 16-24 0Z", kOrange, {.gloss = 0.3});
        for (const double x : {-14, -3, 8}) {
            c.flat(circle(x, -1, 3.9), m.trim, kFine);
            c.shape(circle(x, -1, 2.6), kSky, {.line = 0, .gloss = 0.9});
        }
    }
    c.stroke("M-21-26Q0-16.5 21-26", kCream, 1.6);
    bubbles(c, {18, -50}, m.t, 24);
    m.serve({2, 22, -1});
}

void rocket(const Workshop& m) {
    Canvas& c = m.c;
    m.s.cylinder({}, 17, 3, kSlate, {.top = m.trim});
    {
        const auto hover = c.at(0, -1.5 * wave(m.t));
        {
            const auto exhaust = c.at(0, -17, 1, 180);
            flame(c, {}, 20, m.t);
        }
        c.shape(Path("M14-34Q29-26 27-4L14-16Z").paired(), kRed);
        // Both outlive the loop. The tiers start at 16, 32 and 48 with radii 13, 9.8 and 6.6, and
        // z ends at 64, the top of the last one, where the candle and its flame are placed.
        double z = 16, radius = 13;
        for (int tier = 0; tier < 3; ++tier, z += 16, radius -= 3.2) {
            m.s.cylinder({0, 0, z}, radius, 16, tier == 1 ? Color(0xa9694a) : kPink, {.top = kCream});
            const auto rim = [&](double degrees) {
                return iso(polar(radius, degrees).x, polar(radius, degrees).y, z + 16);
            };
            Path icing;
            // Seven drips from -25 to about 115 degrees, the part of the rim that faces the
            // viewer, whose middle is at 45. Their lengths alternate between 1.5 and 4.
            for (int i = 0; i < 7; ++i)
                icing += capsule(rim(-25 + i * 23.3), rim(-25 + i * 23.3) + Point{0, 1.5 + i % 2 * 2.5}, radius * 0.19);
            c.fill(icing, kCream);
            // Cherries come tier by tier: none at level 1, the lowest tier at level 2, all three
            // from level 4.
            for (int i = 0; tier + 2 <= m.level && i < 3; ++i) c.ball(rim(i * 45).x, rim(i * 45).y - 1.5, 1.7, kRed);
        }
        c.flat(circle(-3, -35, 4.6), m.trim);
        c.shape(circle(-3, -35, 3), kSky, {.line = 0, .gloss = 0.9});
        m.s.cylinder({0, 0, z}, 1.7, 12, kSky);
        flame(c, {0, -z - 13}, 10, m.t);
    }
    // Drawn outside the hovering block, so the smoke stays at the pad, where it spreads outwards
    // and swells as t grows.
    for (const double x : {-17, 18})
        c.shape(cloud(x * (1 + m.t * 0.2), -1, 6 + m.t * 2, 3.5 + m.t, 6), kWhite, {.line = 0.5});
    m.serve({12, 19});
}

}  // namespace

// The table is built on the first call and then shared, so the reference stays valid. drawMachine
// finds a machine by these names; a new drawing function needs an entry here, or its name is
// looked for among the sauces.
const std::map<std::string, Machine>& foodMachines() {
    static const std::map<std::string, Machine> machines = {{"piano", piano},         {"kettle", kettle},
                                                            {"loom", loom},           {"press", press},
                                                            {"mower", mower},         {"locomotive", locomotive},
                                                            {"snowGlobe", snowGlobe}, {"hen", hen},
                                                            {"carousel", carousel},   {"fruitMachine", fruitMachine},
                                                            {"volcano", volcano},     {"dryer", dryer},
                                                            {"submarine", submarine}, {"rocket", rocket}};
    return machines;
}

}  // namespace art
