// Each restaurant's tables and chairs, and the terrace's parasols.
#include "art/rooms/Decoration.h"

namespace art {
namespace {

// Height of the upper face of the tables. Some drawings spell it out, as in the 20 + 4 of the
// parasol table and the tubes that start at -24, so a change here has to be carried over to them.
constexpr double kTableHeight = 24;
// Where the backrest is rooted. The seat block runs from 10 to 14, so the backrest starts one unit
// below the cushion's surface.
constexpr double kSeatHeight = 13;

// Both path strings use the upright plane of the backrest, where negative y is up and 0 is seat
// height.
struct Chair {
    const char* style;
    Color frame, cushion;
    const char* back;   ///< Outline of the backrest, with the origin on the seat.
    const char* inlay;  ///< Drawn on the backrest in the cushion's colour.
};

// A row here enters two decorations, "chair_" and "chairs_" followed by the style, and both names
// must be among maps::kProps.
constexpr Chair kChairs[] = {
    {"cottage", 0xc98748, kCream, "M-9 0V-19Q0-28 9-19V0Z", "M0-8L-4-13A2.3 2.3 0 0 1 0-16A2.3 2.3 0 0 1 4-13Z"},
    {"diner", kSteel, kRed, "M-10 0V-17Q-10-23-4-23H4Q10-23 10-17V0Z", "M-8-3V-17Q-8-21-4-21H4Q8-21 8-17V-3Z"},
    {"harbour", 0xfafaf2, kBlue, "M-9 0V-22H9V0Z", "M-9-18H9V-14H-9ZM-9-10H9V-6H-9Z"},
    {"teahouse", 0x8c4a38, kGold, "M-8 0V-19L-11-24Q0-21 11-24L8-19V0Z", "M0-16L4.5-11 0-6-4.5-11Z"},
    {"palace", kGold, kWine, "M-7 0Q-13-14-8-23Q-4-26 0-30Q4-26 8-23Q13-14 7 0Z",
     "M-5-3Q-10-14-6-21Q0-27 6-21Q10-14 5-3Z"},
};

// `facingAway` decides where the backrest goes and when it is painted: behind the seat at y = -8
// and before it, or in front at y = 10 and after it. Swapping the order would let the wrong part
// cover the other.
void drawChair(Canvas& c, Iso& s, const Chair& chair, Point at, bool facingAway) {
    const auto spot = c.at(iso(at.x, at.y));
    const auto backrest = [&](double y) {
        {
            // A darker copy 2.5 units farther back gives the backrest its thickness. The braces
            // end this plane before the next is opened, so the two do not nest.
            const auto rear = s.onLeft({0, y - 2.5, kSeatHeight});
            c.flat(chair.back, chair.frame.dark(0.2));
        }
        const auto plane = s.onLeft({0, y, kSeatHeight});
        c.flat(chair.back, chair.frame, {.line = 0.7});
        c.fill(chair.inlay, chair.cushion);
    };
    s.shadow(-8, -8, 15, 15, 0.2);
    // The legs are 10 high and end exactly where the seat block begins.
    drawLegs(s, {}, 14, 14, kSeatHeight - 3, chair.frame, 3);
    if (!facingAway) backrest(-8);
    s.block({0, 0, kSeatHeight - 3}, {19, 18, 4}, chair.frame, {.round = 4, .top = chair.cushion});
    if (facingAway) backrest(10);
}

/// A table top 70 x 42 and whatever `cover` paints on it.
void drawTop(Canvas& c, Iso& s, Color edge, Color top, double thickness, double round, Strokes cover) {
    // The block hangs down from kTableHeight, so a thicker top grows toward the floor and the
    // surface stays level for what stands on it.
    s.block({0, 0, kTableHeight - thickness}, {70, 42, thickness}, edge, {.round = round, .top = top});
    const auto plane = s.onTop({0, 0, kTableHeight});
    // `cover` may paint past the edge, since the clip trims it to the rounded top. It runs in the
    // plane of the table top, with x from -35 to 35 and y from -21 to 21.
    const auto inside = c.clip(rect(-35, -21, 70, 42, round));
    cover();
    // The plates follow the cover so that cloths and runners lie beneath them.
    for (const double x : {-21, 21}) {
        for (const double y : {-11, 11}) {
            c.flat(circle(x, y, 6.5), kWhite, {.line = 0.5});
            c.stroke(circle(x, y, 4), kSteel, 0.7);
        }
    }
}

// Must come before drawTop. The legs reach 21, past the underside of the tops used with them (15,
// 18 and 20), and the top then hides their upper ends.
void drawUnderside(Iso& s, Color legs, double thickness = 5) {
    s.shadow(-32, -18, 62, 36);
    drawLegs(s, {}, 56, 30, kTableHeight - 3, legs, thickness);
}

void drawParasol(Canvas& c, Iso& s, const Variant& variant, Color stripe) {
    c.shadow(6, 2, 54, 27, 0.22);
    s.cylinder({}, 10, 3, kCharcoal);
    s.cylinder({0, 0, 3}, 2.5, 18, kCharcoal);
    // Covers the post, which ends at 21, and brings the surface to 24, where the items are set.
    s.cylinder({0, 0, 20}, 27, 4, variant.color.light(0.3), {.top = kCream});
    drawItem(c, variant.pick({"🍰", "🍹", "🍋"}), {-6, 13, kTableHeight}, 14);
    drawItem(c, "☕", {14, -3, kTableHeight}, 12);
    // The pole rises from the table top to -100, just inside the canopy, which is painted later
    // and hides its end.
    c.tube("M0-24V-100", kCream, 2.4);
    constexpr int kGores = 10;
    const auto gore = [](int i) {
        // Points on the canopy's rim: a circle flattened to 0.36 of its height and raised to -97,
        // so a radius of 50 becomes an ellipse 100 wide and 36 high.
        const auto rim = [](double degrees, double radius) {
            const Point p = polar(radius, degrees);
            return Point{p.x, p.y * 0.36 - 97};
        };
        // Gore 0 starts at the rear of the rim and each covers 36 degrees. The count must stay
        // even, or two gores of one colour would meet at the rear.
        const double from = 270 + i * 360.0 / kGores, to = from + 360.0 / kGores;
        const Point tip{0, -121}, a = rim(from, 50), b = rim(to, 50);
        // The hem's control point lies slightly outside the rim and 5 lower, which makes each gore
        // droop between its ribs.
        return Path()
            .moveTo(tip)
            .quadTo({a.x * 0.7, a.y - 14}, a)
            .quadTo(rim((from + to) / 2, 52) + Point{0, 5}, b)
            .quadTo({b.x * 0.7, b.y - 14}, tip)
            .close();
    };
    // Outlines first, then the fills, so that the fills cover the lines between gores and the
    // outer edge remains.
    for (int i = 0; i < kGores; ++i) c.flat(gore(i), variant.color);
    // Runs in pairs from the rear, gores 0 and 9, to the front, gores 4 and 5. Gores 0 to 4 form
    // the right half and are shaded.
    for (const int i : {0, 9, 1, 8, 2, 7, 3, 6, 4, 5})
        c.fill(gore(i), (i % 2 ? stripe : variant.color).dark(i < 5 ? 0.1 : 0));
    c.ball(0, -123, 3, kGold);
}

}  // namespace

ART(chairs) {
    for (const Chair& chair : kChairs) {
        decoration(indoors(), std::string("chair_") + chair.style, {},
                   [=](Canvas& c, Iso& s, const Variant&) { drawChair(c, s, chair, {}, false); });
        // Stands a row in front of the seats that it is drawn on, so that it covers the diners' legs.
        decoration(indoors(), std::string("chairs_") + chair.style, {}, [=](Canvas& c, Iso& s, const Variant&) {
            // The seats are two tiles apart, and the one with the smaller x lies farther back, so
            // it is drawn first.
            for (const double x : {-22, 26}) drawChair(c, s, chair, {x, -20}, true);
        });
    }
}

ART(tables) {
    const Point3 middle{0, 0, kTableHeight};
    decoration(indoors(), "table_cottage", {{kRed, kBlue, kGold}}, [=](Canvas& c, Iso& s, const Variant& variant) {
        drawUnderside(s, kWood);
        drawTop(c, s, variant.color.light(0.25), kCream, 9, 4, [&] {
            // Stripes 7 wide repeat every 14, five across and three down, with 3.5 left at the
            // edges. Being translucent, they deepen where they cross and form a gingham check.
            for (double x = -35; x < 35; x += 14) c.fill(rect(x + 3.5, -21, 7, 42), variant.color.alpha(0.42));
            for (double y = -21; y < 21; y += 14) c.fill(rect(-35, y + 3.5, 70, 7), variant.color.alpha(0.42));
        });
        s.cylinder(middle, 3.5, 9, kSky, {.taper = 0.7, .line = 0.8});
        c.emoji(variant.pick({"🌼", "🌷", "🌻"}), 0, -40, 17, 0.6);
    });
    decoration(indoors(), "table_diner", {{kRed, kTeal, kPurple}}, [=](Canvas& c, Iso& s, const Variant& variant) {
        s.shadow(-30, -16, 58, 32);
        for (const double x : {-18, 18}) {
            // Foot and column reach 20, one unit into the top, whose underside is at 19.
            s.cylinder({x, 6, 0}, 9, 2, kSteel);
            s.cylinder({x, 6, 2}, 2.5, 18, kSteel);
        }
        drawTop(c, s, kSteel, variant.color, 5, 12,
                [&] { c.fill(rect(-31, -17, 62, 34, 9), variant.color.light(0.72)); });
        s.cylinder({-3, -5, kTableHeight}, 2.6, 12, kRed, {.taper = 0.6, .line = 0.8});
        drawItem(c, variant.pick({"🥤", "🍨", "🧁"}), {3, 4, kTableHeight}, 16);
    });
    decoration(indoors(), "table_harbour", {{kNavy, kRed, kTeal}}, [=](Canvas& c, Iso& s, const Variant& variant) {
        drawUnderside(s, kWhite);
        drawTop(c, s, kWood, kWood.light(0.25), 4, 2, [&] {
            // The two seams divide the 42-unit depth into three boards of 14.
            c.stroke("M-35-7H35M-35 7H35", kWood.dark(0.15), 0.7);
            c.fill(rect(-11, -21, 22, 42), kWhite);
            for (const double x : {-11, -2, 7}) c.fill(rect(x, -21, 4, 42), variant.color);
        });
        drawItem(c, variant.pick({"⛵", "🦞", "🐚"}), middle, 19);
    });
    decoration(indoors(), "table_teahouse", {{0x9a523c, kMoss, kCharcoal}},
               [=](Canvas& c, Iso& s, const Variant& variant) {
                   drawUnderside(s, variant.color.dark(0.1), 7);
                   drawTop(c, s, variant.color, variant.color.light(0.12), 6, 6, [&] {
                       c.stroke(rect(-32, -18, 64, 36, 4), kGold, 1);
                       c.fill(circle(0, 0, 11), kSand);
                   });
                   drawItem(c, variant.pick({"🫖", "🍵", "🌸"}), middle, 19);
               });
    decoration(indoors(), "table_palace", {{kPurple, kTeal, kPink}}, [=](Canvas& c, Iso& s, const Variant& variant) {
        s.shadow(-34, -20, 66, 40);
        // The cloth reaches 18 and the top starts at 16, so no gap shows between them.
        s.block({0, 0, 2}, {69, 41, 16}, variant.color, {.round = 14});
        // One unit wider than the table at either end, so the clip cuts off the runner's end lines
        // and it seems to continue over the edge.
        drawTop(c, s, kWhite, kWhite, 8, 14,
                [&] { c.flat(rect(-36, -4, 72, 8), variant.color.light(), {.line = 0.7, .ink = kGold}); });
        c.tube("M0-24V-42M-7-41Q-7-33 0-33T7-41", kGold, 1.6);
        // Each point is the upper end of a candle 7 tall. The glow is laid down before the flame
        // so that it does not veil it.
        for (const Point wick : {Point{-7, -47}, Point{0, -50}, Point{7, -47}}) {
            c.flat(rect(wick.x - 1.3, wick.y, 2.6, 7), kCream, {.line = 0.6});
            c.glow(wick.x, wick.y - 3, 7, kYellow);
            c.fill(ellipse(wick.x, wick.y - 3, 1.6, 2.6), kOrange);
        }
    });
}

ART(parasols) {
    // Props with a single colour have index 0, so pick() gives them the first item of its list.
    const auto parasol = [](const char* name, const std::vector<Color>& variants, Color stripe) {
        decoration(indoors(), name, {variants},
                   [=](Canvas& c, Iso& s, const Variant& variant) { drawParasol(c, s, variant, stripe); });
    };
    parasol("parasol_table", {kRed, kTeal, kGold}, kCream);
    parasol("parasol_beach", {kBlue}, kYellow.light(0.4));
    parasol("parasol_paper", {kPink}, kPink.light(0.5));
    parasol("parasol_royal", {kPurple}, kCream);
    decoration(indoors(), "stool", {}, [](Canvas& c, Iso& s, const Variant&) {
        c.shadow(1, 1, 15, 8, 0.25);
        drawLegs(s, {}, 9, 9, 10, kBrown, 3);
        // The seat ends at 9 + 4 = 13, level with kSeatHeight, and overlaps the legs by one unit.
        s.cylinder({0, 0, 9}, 9, 4, kWood);
    });
}

}  // namespace art
