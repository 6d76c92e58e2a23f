// Street furniture, the restaurant's gateway and the things of the beach.
#include "art/rooms/Decoration.h"

namespace art {
namespace {

void entrance(Canvas& c, Iso& s, const Variant&) {
    for (const double x : {-62, 62}) {
        s.shadow(x - 7, -7, 13, 13);
        s.block({x, 0, 0}, {15, 15, 14}, kStone, {.round = 2});
        // The post stands on its base, so it starts at 14, the height of the block below, and ends
        // at 98, just above the ends of the arch.
        s.block({x, 0, 14}, {8, 8, 84}, kCream, {.round = 2});
    }
    // From here on the drawing lies in the plane of the gateway's front. The object has to live
    // until the end of the function, or the arch and the sign would lose that plane.
    const auto front = s.onLeft({0, 4, 0});
    c.tube("M-62-96Q0-150 62-96", kCream, 7);
    for (int i = -5; i <= 5; ++i) {
        // A parabola that follows the arch: the middle clump is at -124, and the outer ones, at i
        // = -5 and 5, come down to -96, where the tube ends.
        const double x = i * 12.5, y = -124 + 28 * i * i / 25.0;
        drawFoliage(c, x, y, 11, 9, kGreen);
        // For negative odd i the remainder is -1, which still counts as true, so the colours
        // alternate on both sides of the middle.
        drawBlossoms(c, {x - 8, y - 7, 16, 12}, 2, i % 2 ? kPink : kWhite);
    }
    c.shape(circle(0, -126, 19), kRed);
    c.flat(circle(0, -126, 15), kCream, {.line = 0.6});
    c.emoji("🍴", 0, -126, 21, 0.7);
}

void bench(Canvas&, Iso& s, const Variant& variant) {
    s.shadow(-30, -8, 58, 16, 0.22);
    drawLegs(s, {}, 50, 12, 12, kCharcoal, 3);
    // The back posts run from 12 to 34, flush with the top of the upper slat at 28 + 6. The back
    // is drawn before the seat because the seat slats lie nearer to the viewer.
    for (const double x : {-25, 25}) s.block({x, -8, 12}, {3, 3, 22}, kCharcoal);
    for (const double z : {19, 28}) s.block({0, -6, z}, {62, 2.5, 6}, variant.color, {.line = 1});
    for (const double y : {-1, 7}) s.block({0, y, 12}, {62, 7, 2.5}, variant.color, {.line = 1});
}

void streetLamp(Canvas& c, Iso& s, const Variant& variant) {
    c.shadow(1, 1, 14, 7);
    s.cylinder({}, 6, 14, variant.color, {.taper = 0.55});
    c.tube("M0-14V-92M-8-82H8", variant.color, 3);
    // The glow goes before the lantern, so the light spreads behind it. The lantern then fills 93
    // to 109, exactly where the roof begins.
    c.glow(0, -103, 26, kYellow.alpha(0.55));
    s.block({0, 0, 93}, {8, 8, 16}, kYellow.light(0.4), {.taper = 1.5});
    s.block({0, 0, 109}, {16, 16, 9}, variant.color, {.taper = 0.15});
    c.ball(0, -120, 2.2, kGold);
}

void postbox(Canvas& c, Iso& s, const Variant&) {
    c.shadow(1, 1, 17, 9);
    s.cylinder({}, 9, 5, kCharcoal);
    s.cylinder({0, 0, 5}, 8, 32, kRed);
    // The parts are stacked by height: the foot ends at 5, the body at 5 + 32 = 37, and the dome
    // starts there.
    s.dome({0, 0, 37}, 9.5, 11, kRed);
    c.fill(rect(-8, -26, 11, 3, 1), kInk);
    c.flat(rect(-7, -19, 9, 8, 1), kCream, {.line = 0.4});
}

void bicycle(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-22, -4, 44, 8, 0.2);
    const auto side = s.onLeft({});
    // paired() mirrors the wheel about x = 0, giving hubs at 14 and -14. The frame below is drawn
    // to meet those two points, so they have to change together.
    c.tube(circle(14, -10, 9.5).paired(), kCharcoal, 1.4);
    c.stroke(Path("M5-10H23M14-19V-1").paired(), kSteel, 0.7);
    c.tube("M-14-10L-6-24H9L-1-10ZM-1-10L-7-28M14-10L8-32H3", variant.color, 1.8);
    c.shape(rect(-12, -31, 10, 3.5, 1.7), kBrown, {.line = 0.8});
    drawBlossoms(c, {11, -38, 13, 7}, 4, kPink);
    // The basket is painted over the lower edge of the flowers, so they seem to stand in it.
    c.shape(polygon({{11, -32}, {24, -32}, {22, -23}, {13, -23}}, 1), kWood, {.line = 0.8});
}

void balloons(Canvas& c, Iso& s, const Variant&) {
    constexpr Color kColors[] = {kBlue, kGold, kPink, kMint, kRed};
    c.shadow(1, 1, 14, 7);
    s.block({}, {12, 12, 12}, kWood, {.round = 1});
    for (int i = 0; i < 5; ++i) {
        // Four balloons form a ring of radius 17, at 200, 300, 400 and 500 degrees. The fifth has
        // radius 0 and sits in the middle, in front because it is drawn last.
        const Point at = polar(i < 4 ? 17 : 0, 200 + i * 100) + Point{0, -68};
        c.stroke(segment({0, -12}, at), kInk, 0.5);
        c.ball(at.x, at.y, 10, kColors[i]);
    }
}

void pigeons(Canvas& c, Iso&, const Variant& variant) {
    // The x position also decides which way a bird looks and shifts its pecking in time, so moving
    // a bird changes both. The legs are drawn before the body is tilted and therefore stay
    // upright.
    for (const Point at : {Point{4, -8}, Point{-16, 0}, Point{16, 5}}) {
        const auto spot = c.at(at);
        // The bird is drawn looking left; the one at a negative x is mirrored and looks right.
        const auto facing = c.stretched(at.x < 0 ? -1 : 1, 1);
        c.shadow(0, 0, 8, 3, 0.3);
        c.stroke("M-1-3V0M2-3V0", kOrange, 1);
        // The birds take turns to peck.
        const auto body = c.at(0, -5, 1, wave(variant.t + at.x / 48) > 0.8 ? -45 : 0);
        c.flat("M-8-7L-11-6-8-4Z", kOrange, {.line = 0.4});
        c.shape(ellipse(0, -1, 6, 4) + circle(-5, -6, 3.4) + Path("M2-4L11-5 5 2Z"), kSteel.light(0.3), {.line = 0.8});
        c.fill(ellipse(1.5, -1.5, 4, 2) + circle(-6, -6.5, 0.8), kSlate);
    }
}

void dog(Canvas& c, Iso&, const Variant&) {
    drawItem(c, "🐕", {}, 36);
}

void clinicSign(Canvas& c, Iso& s, const Variant&) {
    c.shadow(1, 1, 14, 7);
    s.cylinder({}, 6, 5, kStone);
    c.tube("M0-5V-62", kWhite, 3.5);
    c.shape(rect(-19, -96, 38, 38, 10), kTeal);
    // Both bars are centred on (0, -77), the middle of the panel, and make a cross.
    c.fill(rect(-4.5, -90, 9, 26, 2) + rect(-13, -81.5, 26, 9, 2), kWhite);
}

void fountain(Canvas& c, Iso& s, const Variant& variant) {
    const Color water = kSky.mix(kTeal, 0.2);
    c.shadow(4, 3, 72, 36);
    s.cylinder({}, 44, 14, variant.color);
    c.flat(ellipse(0, -14, 53, 26), water, {.line = 0.8});
    // The ring widens as it fades. Over one cycle its radii grow from 32 and 15 to 44 and 21 while
    // the opacity falls from 0.8 to 0.2.
    c.stroke(ellipse(0, -12, 32 + 12 * variant.t, 15 + 6 * variant.t), kWhite.alpha(0.8 - 0.6 * variant.t), 1.2);
    s.cylinder({0, 0, 13}, 8, 26, variant.color, {.taper = 0.6});
    s.cylinder({0, 0, 38}, 8, 10, variant.color, {.taper = 2.5});
    c.fill(ellipse(0, -48, 23, 11), water);
    s.cylinder({0, 0, 48}, 3.5, 18, variant.color);
    for (const double side : {-1, 1}) {
        c.stroke(Path("M0-68Q10-100 20-52M27-46Q37-42 39-14").scaled(side, 1), kGlass.alpha(0.9), 2.6);
        for (int drop = 0; drop < 3; ++drop) {
            // The drops are a third of the path apart. At the end of a cycle each has reached the
            // place where the next one started, so the animation repeats without a jump.
            const double along = (drop + variant.t) / 3;
            // The height changes with the square of the distance along the path, so a drop speeds
            // up as it falls. It goes from (29, -45) to (39, -13), close to the falling part of
            // the jet above.
            c.fill(circle(side * (29 + 14 * along - 4 * along * along), -45 + 32 * along * along, 2), kWhite);
        }
    }
    c.ball(0, -68, 4, kGold);
    drawItem(c, "🦆", {2, 26, 11}, 15);
}

void marketStall(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-44, -20, 86, 40);
    // The rear posts come before the counter and the front ones after the goods, with the awning
    // last, so that each part covers what is behind it.
    for (const double x : {-42, 42}) s.rod({x, -18, 0}, {x, -18, 88}, kBrown, 3);
    s.block({0, 4, 0}, {86, 30, 24}, kWood, {.round = 1.5});
    int item = variant.index;
    for (const double x : {-28, 0, 28}) {
        constexpr const char* kGoods[] = {"🍎", "🍐", "🍊", "💐", "🌻", "🌷"};
        s.block({x, 6, 24}, {24, 22, 4}, kSand, {.top = kBrown, .line = 0.8});
        // Each variant has three goods of its own, and its index also shifts the order. Variant 0
        // shows 🍎 🍐 🍊, variant 1 shows 🌻 🌷 💐. A third colour would need three more goods in the
        // list.
        const char* goods = kGoods[variant.index * 3 + item++ % 3];
        // The back pair comes before the front pair, so the nearer goods overlap.
        for (const Point at : {Point{-5, 1}, Point{5, 1}, Point{-5, 11}, Point{5, 11}})
            drawItem(c, goods, {x + at.x, at.y, 27}, 13);
    }
    for (const double x : {-42, 42}) s.rod({x, 19, 0}, {x, 19, 76}, kBrown, 3);
    drawAwning(c, {-48, -22, 92}, 96, 44, 14, variant.color);
}

void deckchair(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-9, -20, 18, 40, 0.2);
    for (const double x : {-10, 10}) s.rod({x, -20, 0}, {x, 4, 10}, kWood, 2);
    for (int stripe = 0; stripe < 5; ++stripe) {
        // Five strips, each 4 wide, fill the space from -10 to 10 between the rails. They have no
        // outline, so the cloth looks like one piece.
        const double a = -10 + stripe * 4, b = a + 4;
        s.face({{a, -22, 30}, {b, -22, 30}, {b, -2, 9}, {b, 18, 10}, {a, 18, 10}, {a, -2, 9}},
               stripe % 2 ? kWhite : variant.color, {.line = 0});
    }
    // The rails trace the same bends as the cloth and then go down to the ground. Drawn last, they
    // cover the raw edges of the outer strips.
    for (const double x : {-10, 10})
        c.tube(polyline({iso(x, -22, 30), iso(x, -2, 9), iso(x, 18, 10), iso(x, 19, 0)}), kWood, 2);
}

void sailboat(Canvas& c, Iso& s, const Variant& variant) {
    c.fill(ellipse(0, 0, 56, 24), kWhite.alpha(0.3));
    s.prism("M-34-10H10Q30-8 40 0Q30 8 10 10H-34Z", 0, 15, variant.color, {.taper = 1.25, .top = kWood.light()});
    s.rod({2, 0, 15}, {2, 0, 112}, kBrown, 2.6);
    // The sails hang in a plane that starts at the mast, 24 above the water. They leave 3 free on
    // either side of its line, and the pennant spans heights 106 to 116, around the mast top at
    // 112.
    const auto sails = s.onLeft({2, 0, 24});
    c.shape("M-3-84Q-34-44-42-2H-3Z", kWhite);
    c.shape("M3-76Q30-40 38 0H3Z", variant.color.light(0.45));
    c.flat("M0-92L16-87 0-82Z", kGold, {.line = 0.8});
}

}  // namespace

ART(street) {
    decoration(outdoors(), "entrance", {.height = 170}, entrance);
    decoration(outdoors(), "bench", {{kWood, kTeal, kRed}}, bench);
    // The plain double braces elsewhere fill the first member, the variants. Once another option
    // such as the height is set by name, the variants have to be named too, and in the order of
    // declaration.
    decoration(outdoors(), "street_lamp", {.variants = {kMoss.dark(0.2), kNavy, kWine}, .height = 140}, streetLamp);
    decoration(outdoors(), "postbox", {}, postbox);
    decoration(outdoors(), "bicycle", {{kTeal, kRed, kGold}}, bicycle);
    decoration(outdoors(), "balloons", {}, balloons);
    // The frame count gives the drawing its successive values of t. Pictures that use t, the
    // pigeons and the fountain, need more than one frame to move.
    decoration(outdoors(), "pigeons", {.frames = 10}, pigeons);
    decoration(outdoors(), "dog", {}, dog);
    decoration(outdoors(), "clinic_sign", {}, clinicSign);
    decoration(outdoors(), "fountain", {.variants = {kStone}, .frames = 2}, fountain);
    decoration(outdoors(), "market_stall", {.variants = {kGreen, kPink}, .height = 140}, marketStall);
    decoration(outdoors(), "deckchair", {{kRed, kBlue, kGold}}, deckchair);
    decoration(outdoors(), "sailboat", {{kRed}}, sailboat);
}

}  // namespace art
