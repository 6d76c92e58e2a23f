/*
 * Describes the 22 customers, each as a function that fills in a Look with colours, sizes and
 * small drawings. customerLooks gathers them in one list, and drawPerson calls the drawings when
 * it reaches their layer, with the origin already at the body, head or hand. The drawings are
 * lambdas without captures, because Detail is a plain function pointer; whatever they need to know
 * comes in through the Figure, such as the pose, the belly's half width w or the look's own
 * colours. Fields have to be named in the order in which Look declares them, and those left out
 * keep their defaults.
 */
#include "art/parts/People.h"

namespace art {
namespace {

constexpr Style kFine{.line = 0.6};
constexpr Color kJet{0x3f3848};
constexpr Color kGinger{0xe8772e};
constexpr Color kSilver{0xe4e2ee};
constexpr Color kBrass{0xe6a744};

// Skin and width are left at their defaults, so this is the plain figure of width 9 that the
// others vary.
Look clerk() {
    return {.name = "clerk",
            .hair = Hair::Parted,
            .hairColor = 0x5a3d36,
            .top = kWhite,
            .trousers = kNavy,
            .shoes = kJet,
            .worn =
                [](const Figure& f) {
                    // The tie goes first, so that the collar lies over its top end.
                    necktie(f, kRed);
                    collar(f, kWhite);
                },
            .rightProp =
                [](const Figure& f) {
                    // The case starts at y = 2.5 and the hand, drawn later, reaches down to 3.1,
                    // so the fingers overlap the upper edge and seem to hold it.
                    f.c.shape(rect(-6, 2.5, 13, 9.5, 1.8), kBrown);
                    f.c.stroke("M-6 6.5H7", kBrown.dark(0.4), 0.7);
                    f.c.fill(rect(-0.8, 5.4, 2.6, 2.6, 0.6), kGold);
                }};
}

// The blue top shows only as the skirt, since the clothes paint the upper body in the colour of
// the sleeves. With no trousers set, the legs take the skin's colour, and a tall of -3 shortens
// them.
Look granny() {
    return {.name = "granny",
            .hair = Hair::Swept,
            .hairColor = kSilver,
            .cut = Cut::Coat,
            .top = 0x6f8fc4,
            .sleeves = 0xc3a2e6,
            .shoes = kWine,
            .width = 9.5,
            .tall = -3,
            .clothes =
                [](const Figure& f) {
                    // Far wider than the body on purpose: the clip to the torso trims it at every
                    // level. Its lower tip is on x = -2, the line of the buttons.
                    f.c.flat("M-24-34H24V-28L-2-14-24-28Z", 0xc3a2e6, kFine);
                    if (f.front) f.c.flat(circle(-2, -25, 1.8), kGold, kFine);
                },
            .nape =
                [](const Figure& f) {
                    // The needles come before the bun, which hides their middles and leaves the
                    // ends sticking out. From the front the head then covers the lower part of the
                    // bun.
                    f.c.tube("M-7-27 14-17M13-28-6-16", kWood, 1);
                    f.c.flat(circle(-7, -27, 1.6) + circle(13, -28, 1.6), kRed, kFine);
                    f.c.shape(circle(3, -19, 6.6), kSilver);
                },
            .face = [](const Figure& f) { glasses(f, kWine); },
            .leftProp = [](const Figure& f) { f.c.tube("M-3 13V1Q-3-3 1-1", kWood, 1.6); }};
}

Look student() {
    return {.name = "student",
            .skin = kPeach,
            .hair = Hair::Spiky,
            .hairColor = 0x8b5530,
            .top = kGreen,
            .trousers = 0x4b6aa8,
            .shoes = kWhite,
            .width = 8.5,
            .pack =
                [](const Figure& f) {
                    // From the front the pack moves out with the belly, so that it still shows at
                    // the side: by 8.5 at level 1 and 14.3 at level 5. From the back it stays near
                    // the middle.
                    const auto place = f.c.at(f.front ? f.w : 3, 0);
                    f.c.shape(rect(-10, -37, 21, 27, 6), kOrange);
                    f.c.shape(rect(-6, -22, 15, 9, 2.5), kGold, kFine);
                    f.c.stroke("M-9-27H10", kOrange.dark(0.4), 0.8);
                },
            .clothes =
                [](const Figure& f) {
                    f.c.stroke("M-5-29V-23M1-29V-23", kCream, 0.9);
                    f.c.fill("M-7-19H3L5-14H-9Z", kGreen.dark(0.2));
                },
            .face = [](const Figure& f) { glasses(f, kJet); }};
}

Look postman() {
    return {.name = "postman",
            .skin = kUmber,
            .hair = Hair::Parted,
            .hairColor = kJet,
            .top = kSky,
            .trousers = kNavy,
            .shoes = kJet,
            .tall = 1,
            .clothes =
                [](const Figure& f) {
                    buttons(f, kNavy);
                    // The strap belongs to the clothes, so it is cut off at the torso's edge. It
                    // runs down to the left hip, where the bag is drawn.
                    f.c.stroke("M7-33-12-14", kBrown, 2.4);
                },
            .worn =
                [](const Figure& f) {
                    // The bag is part of worn, which is not clipped, so it can hang out past the
                    // belly. It follows the belly's edge, from x = -8 at level 1 to -13.8 at level
                    // 5.
                    const auto hip = f.c.at(-f.w + 1, -14, 1, 8);
                    // The letter spans y -7.5 to -1.5 and the bag starts at -4, so drawing the bag
                    // second leaves 3.5 of the paper showing.
                    f.c.flat(rect(-4, -7.5, 8, 6), kWhite, kFine);
                    f.c.shape(rect(-6, -4, 12, 9.5, 2.4), kWood);
                    f.c.stroke("M-6-1Q0 3 6-1", kBrown, 0.8);
                },
            .hat =
                [](const Figure& f) {
                    peakedCap(f, kBlue, kNavy);
                    // The cap is seen from both sides, but the badge only from the front. A hat is
                    // drawn in both views, so it has to check for itself.
                    if (!f.front) return;
                    f.c.flat(rect(-7.5, -17, 7.5, 5, 0.8), kYellow, kFine);
                    f.c.stroke("M-7-16.5-3.7-14-.5-16.5", kBrown, 0.6);
                }};
}

// Sleeves in another colour than the top make the orange read as a vest. Hair colour and shoes
// keep the default brown.
Look builder() {
    return {.name = "builder",
            .skin = kTan,
            .hair = Hair::Parted,
            .top = kOrange,
            .sleeves = kSteel,
            .trousers = 0x4b6aa8,
            .width = 11.5,
            .clothes =
                [](const Figure& f) {
                    // The band runs to x = 30 on both sides, wider than any level needs, and is
                    // trimmed by the clip. The belt follows, over the lower part of the vest.
                    f.c.stroke("M-30-24Q0-15 30-24M-8-33V-20M5-33V-20", kYellow, 2.2);
                    belt(f, kBrown, kSteel);
                },
            .face = [](const Figure& f) { moustache(f, kBrown.dark(0.3)); },
            .hat =
                [](const Figure& f) {
                    f.c.shape("M-16-6C-17-26 17-26 16.5-5Z", kGold, {.gloss = 0.35});
                    f.c.shape(rect(-5.5, -23, 6, 14, 2.5), kYellow, kFine);
                    // The brim goes last, to cover the lower edge of the shell.
                    f.c.shape("M-19-7Q0-11 18-6.5 20-3 16-3.5 0-6.5-18-3-23-4-19-7Z", kGold);
                },
            .rightProp =
                [](const Figure& f) {
                    f.c.tube("M-1 4 4-8", kWood, 1.8);
                    // The handle runs from (-1, 4) to (4, -8), which leans about 22.6 degrees from
                    // upright. Turning the head by 22 about a point near the handle's end sets it
                    // square on top.
                    f.c.shape(rect(-1, -11.5, 10, 4.6, 1.2).rotated(22, {4, -9}), kSlate);
                }};
}

// Sleeves in the skin's colour give bare arms.
Look jogger() {
    return {.name = "jogger",
            .skin = kPeach,
            .hair = Hair::Swept,
            .hairColor = 0xf5c04e,
            .top = kTeal,
            .sleeves = kPeach,
            .trousers = kPurple,
            .shoes = kPink,
            .width = 7,
            .tall = 3,
            .clothes =
                [](const Figure& f) {
                    f.c.flat(rect(-6, -25, 7.5, 6, 1), kWhite, {.line = 0});
                    f.c.fill(star(-2.2, -22, 2.4, 1.1), kRed);
                },
            .nape =
                [](const Figure& f) {
                    // The ponytail swings about its root, by 14 degrees at full stride. The pink
                    // tie is drawn in the same turned frame, so it stays on the root. As part of
                    // the nape, it is behind the head from the front and over it from the back.
                    const auto knot = f.c.at(9, -14, 1, f.pose.stride * 14);
                    f.c.shape("M-2 0C-1-12 15-11 14 2Q13 10 17 14C7 15 5 6 4 2Z", f.look.hairColor);
                    f.c.flat(circle(0.5, -1, 2.6), kPink, kFine);
                },
            .hat = [](const Figure& f) { f.c.tube("M-15-5.5Q0-11.5 15.5-4.5", 0xff7fae, 3.2); }};
}

Look tourist() {
    return {
        .name = "tourist",
        .skin = 0xffc4a8,
        .hair = Hair::Parted,
        .hairColor = kGinger,
        .top = 0x2fb5d6,
        .trousers = kSand,
        .width = 10,
        .clothes =
            [](const Figure& f) {
                // Scatters nine flowers without random numbers, so that each drawing comes out the
                // same. x goes up in steps of 3.6, while i * 2 % 3 runs 0, 2, 1 and gives y = -27,
                // -17, -22 over and over. Colours alternate, so the pattern repeats after six.
                for (int i = 0; i < 9; ++i) {
                    f.c.fill(cloud(-14 + i * 3.6, -27 + (i * 2 % 3) * 5, 1.7, 1.7, 5),
                             i % 2 ? kYellow : kPink.light(0.3));
                }
            },
        .worn =
            [](const Figure& f) {
                if (!f.front) return;
                f.c.stroke("M-7-31-7-22M3-31 1-22", kJet, 0.8);
                // The straps end at y = -22, 1 below the camera's upper edge, so the camera has to
                // be drawn over them.
                f.c.shape(rect(-9, -23, 11.5, 7.5, 1.6), kCharcoal);
                f.c.flat(circle(-3.6, -19.2, 2.3), kSky, {.line = 0.8, .ink = kSteel});
            },
        .hat = [](const Figure& f) { brimmedHat(f, "M-11.5-1C-12-17 12-17 11.5-1Q0 4-11.5-1Z", 24, 0xf7dc8a, kRed); }};
}

// The dark skin colours the hands and, with no trousers set, the legs as well. The head does not
// use it, because it has a drawing of its own.
Look panda() {
    return {.name = "panda",
            .skin = kJet,
            .top = kWhite,
            .sleeves = kJet,
            .shoes = kJet,
            .width = 12,
            .tall = -1,
            .clothes =
                [](const Figure& f) {
                    // Darkens the shoulders, so that the black sleeves join up across the white
                    // body.
                    f.c.fill("M-30-34H30V-28Q0-20-30-28Z", kJet);
                    if (!f.front) f.c.stroke("M3-24V-11M1.5-22H4.5M1.5-19H4.5M1.5-16H4.5", kSlate, 0.8);
                },
            .head =
                [](const Figure& f) {
                    // The ears come first and the head covers their inner halves. A look with its
                    // own head gets no hair, ear or face from the rig, so eyes and smile are
                    // called here.
                    f.c.shape(circle(-12, -12, 5.4) + circle(12.5, -11.5, 5.6), kJet);
                    f.c.shape(headOutline().scaled(1.1, 1.04), kWhite, {.shade = 0.6});
                    if (!f.front) return;
                    // Built up from below: dark patches, then the whites, then the eyes. Changing
                    // the order would bury the eyes.
                    f.c.fill(ellipse(-9.4, 2.2, 4, 5.2).rotated(22, {-9.4, 2.2}) +
                                 ellipse(3.4, 2.6, 4.3, 5.4).rotated(-22, {3.4, 2.6}),
                             kJet);
                    f.c.fill(ellipse(-8.8, 1.8, 2.7, 3.3) + ellipse(2.6, 2.2, 2.7, 3.3), kWhite);
                    eyes(f);
                    smile(f);
                    f.c.fill(ellipse(-3.3, 6, 2.1, 1.4), kJet);
                    f.c.fill(ellipse(10, 8, 2.8, 1.8), kPink.alpha(0.7));
                },
            .leftProp =
                [](const Figure& f) {
                    f.c.tube("M1 7-5-17", kLime, 2.2);
                    f.c.flat("M-5-15Q-12-15-13-22-6-22-5-15ZM-4-10Q-9-7-13-11-8-14-4-10Z", kGreen, kFine);
                }};
}

// Red hands on white sleeves read as mittens. The legs get the snow's colour through the skin, as
// no trousers are set.
Look snowman() {
    constexpr Color kSnow{0xeef8ff};
    return {.name = "snowman",
            .skin = kSnow,
            .top = kSnow,
            .shoes = kSnow,
            .hands = kRed,
            .width = 11.5,
            .tall = -2,
            .clothes = [](const Figure& f) { buttons(f, kJet); },
            .worn =
                [](const Figure& f) {
                    // The loose end of the scarf hangs from (4, -30) and swings with the stride
                    // between -18 and -6 degrees. The loop round the neck follows and hides where
                    // it is fixed.
                    f.c.shape(rect(2, -30, 5.5, 14, 1.5).rotated(-12 + f.pose.stride * 6, {4, -30}), kRed);
                    f.c.tube("M-9-30.5Q0-25 9.5-30.5", kRed, 4.4);
                },
            .head =
                [](const Figure& f) {
                    f.c.shape(ellipse(0, 0, 15, 14), f.look.skin);
                    if (!f.front) return;
                    cheeks(f);
                    eyes(f);
                    // Four coals at x = -6.5, -3.7, -0.9 and 1.9. i % 3 is 0 for the first and the
                    // last, which puts them at y = 9.4, above the middle two at 10.6, and so bends
                    // the row into a smile.
                    for (int i = 0; i < 4; ++i) f.c.fill(circle(-6.5 + i * 2.8, i % 3 ? 10.6 : 9.4, 0.8), kJet);
                    f.c.shape("M-3 3.4Q0 5.5-3 7.6L-17 8Z", kOrange, {.line = 0.8});
                },
            .hat =
                [](const Figure& f) {
                    const auto tilt = f.c.at(3, -10, 1, 14);
                    f.c.shape("M-12 0-9-15Q0-18 9-15L12 0Q0 4-12 0Z", 0x6fa3c7);
                    f.c.tube("M-12.5 0Q0 4 12.5 0", kSteel, 1.8);
                }};
}

// With a coat, the trousers colour only the legs; drawTorso fills them in on the body just for a
// shirt.
Look detective() {
    constexpr Color kTrench{0xd9b06f};
    return {.name = "detective",
            .hair = Hair::Parted,
            .hairColor = kJet,
            .cut = Cut::Coat,
            .top = kTrench,
            .trousers = kCharcoal,
            .shoes = kJet,
            .tall = 1,
            .clothes =
                [](const Figure& f) {
                    // The order matters: the buttons lie on the shirt front, and the belt crosses
                    // both.
                    shirtFront(f);
                    buttons(f, kBrown);
                    belt(f, kBrown);
                },
            .worn =
                [](const Figure& f) {
                    // The collar is in worn rather than clothes, because the clip would cut off
                    // the tips that stand out beyond the torso. It takes its colour from the look,
                    // as a lambda with a capture would not fit Detail.
                    f.c.flat(Path("M3-24 12-29 12-36 6-31Z").paired(-1), f.look.top.light(0.2), {.line = 0.8});
                },
            .hat =
                [](const Figure& f) {
                    brimmedHat(f, "M-12-1-9.5-13Q-6-16 0-12.5 6-16 9.5-13L12-1Q0 4-12-1Z", 20, 0x9a6b48, kJet);
                },
            .leftProp =
                [](const Figure& f) {
                    f.c.tube("M0 1-4-5", kBrown, 1.6);
                    // The ring has a radius of 4.4 and the glass one of 3.6 about the same centre,
                    // so the glass fills the ring. The handle stops 4.7 from that centre, at the
                    // ring.
                    f.c.tube(circle(-6.5, -9, 4.4), kGold, 1.3);
                    f.c.shape(circle(-6.5, -9, 3.6), kSky, {.line = 0, .gloss = 0.9});
                }};
}

Look farmer() {
    return {.name = "farmer",
            .skin = kPeach,
            .hair = Hair::Bob,
            .hairColor = 0xb8552e,
            .top = kCream,
            .trousers = kBlue,
            .shoes = kMoss,
            .clothes =
                [](const Figure& f) {
                    f.c.stroke("M-7-33V-22M3.5-33V-22", kBlue, 2.2);
                    // The bib has the trousers' blue and merges with them. It reaches down to y =
                    // -10, while the waistline dips to about -13.5 in the middle, so no cream
                    // shows between the two.
                    f.c.fill(rect(-8.5, -24, 13.5, 14, 1), kBlue);
                    f.c.fill(circle(-6.6, -22.4, 1) + circle(3, -22.4, 1), kGold);
                },
            .hat =
                [](const Figure& f) {
                    f.c.flat("M15-3 23-6 21 0 23 6 16 2Z", kRed);
                    f.c.shape("M-17-4C-17-23 19-23 17.5 1Q4-13-17-4Z", kRed);
                    f.c.fill(circle(-9, -11, 1.2) + circle(-1, -13, 1.2) + circle(7, -12, 1.2) + circle(13, -7, 1.2),
                             kWhite);
                    // The chick lags behind the head. At full stride the bob lowers the body by
                    // 1.5, and this lifts the chick by 0.9 against it, so it sinks by only 0.6 and
                    // seems to bounce.
                    const auto chick = f.c.at(0, -22 - f.pose.bob * 0.6);
                    f.c.flat("M-5-3-9-1.5-5 0Z", kOrange, kFine);
                    f.c.shape("M-5.5 0C-7-9 3-9 3-2L8-3.5C8 7-5.5 7-5.5 0Z", kYellow);
                    f.c.fill(circle(-2.6, -2.8, 0.9), kInk);
                }};
}

// The widest customer: w starts at 14.5 and reaches 20.3 at level 5.
Look sumo() {
    return {.name = "sumo",
            .skin = kPeach,
            .hair = Hair::Swept,
            .hairColor = kJet,
            .cut = Cut::Coat,
            .top = 0x4d78c9,
            .shoes = kWood,
            .width = 14.5,
            .clothes =
                [](const Figure& f) {
                    // Seven half rings from x = -19 to 19.4, by turns at y = -7.5 and -22. The
                    // outermost are mostly cut off by the clip at level 1 and come into view as
                    // the belly grows.
                    for (int i = 0; i < 7; ++i)
                        f.c.stroke(arc(-19 + i * 6.4, i % 2 ? -22 : -7.5, 2.2, 180, 360), kSky, 0.9);
                    // The open neck is painted in the skin's colour on top of the robe, so it
                    // needs no hole in the torso.
                    if (f.front) f.c.flat("M-10-33H7L-3-19Z", f.look.skin, {.line = 1.6, .ink = kWhite});
                    f.c.stroke("M-30-19Q0-10 30-19", kGold, 4.4);
                },
            .hat =
                [](const Figure& f) {
                    f.c.shape("M-2-16-6-24Q1-29 8-24L4-16Z", kJet);
                    f.c.stroke("M-2-18H4", kWhite, 1.6);
                }};
}

// The arms and legs are bare: the sleeves repeat the skin's colour and no trousers are set.
Look ballerina() {
    return {.name = "ballerina",
            .skin = kUmber,
            .hair = Hair::Swept,
            .hairColor = 0x4a2f33,
            .top = kPink,
            .sleeves = kUmber,
            .shoes = kPink,
            .width = 6.5,
            .tall = 4,
            .worn =
                [](const Figure& f) {
                    // The tutu turns about the waist with the stride, up to 5 degrees each way. It
                    // is in worn because it reaches 11 past the belly, where the clip would cut it
                    // off.
                    const auto waist = f.c.at(0, -12.5, 1, f.pose.stride * 5);
                    f.c.shape(cloud(0, 1.2, f.w + 11, 4.6, 14), kPink);
                    // The paler layer is narrower by 3.5 on each side and sits 2 higher, so the
                    // lower one shows as a rim all round. The waistband then covers the join to
                    // the body.
                    f.c.flat(cloud(0, -0.8, f.w + 7.5, 3, 12), kPink.light(0.6), {.line = 0.5, .ink = kPink.dark(0.2)});
                    f.c.fill(ellipse(0, -3, f.w + 0.6, 2.4), kPink);
                },
            .nape = [](const Figure& f) { f.c.shape(circle(1.5, -20, 5.8), f.look.hairColor); },
            .hat =
                [](const Figure& f) {
                    // Flowers at x = -4, 1 and 6. i * i lowers the outer two by 1.2, following the
                    // curve of the head, and i is 0 only for the middle one, which is pink.
                    for (int i = -1; i <= 1; ++i)
                        f.c.flat(cloud(1 + i * 5, -16.5 + i * i * 1.2, 1.7, 1.7, 5), i ? kWhite : kPink, kFine);
                }};
}

Look pirate() {
    return {.name = "pirate",
            .skin = kTan,
            .hair = Hair::Bob,
            .hairColor = 0x53362f,
            .cut = Cut::Coat,
            .top = 0xd23f3f,
            .trousers = kCream,
            .shoes = kJet,
            .width = 9.5,
            .clothes =
                [](const Figure& f) {
                    // The shirt shows only from the front, but the belt goes round and is drawn in
                    // both views, over the shirt.
                    if (f.front) f.c.flat(rect(-6, -34, 7, 32), kCream, {.line = 1.2, .ink = kGold});
                    belt(f, kJet);
                },
            .face =
                [](const Figure& f) {
                    f.c.stroke("M-8-6 12 5", kJet, 1);
                    // A face is drawn after the usual head, so the patch covers the eye that is
                    // already there.
                    f.c.fill(ellipse(2.8, 2.4, 3.9, 3.8), kJet);
                    f.c.stroke(circle(14, 10, 2.2), kGold, 1.1);
                },
            .hat =
                [](const Figure& f) {
                    const Path hat = "M-23-9Q-14-13-11-20 0-29 11-20 14-13 23-8 13-3-2-7-14-4-23-9Z";
                    f.c.shape(hat, kJet);
                    f.c.stroke("M-21.5-9.5Q-13-13-10.5-19.5 0-27.5 10.5-19.5 13-13 21.5-8.5", kGold, 1.3);
                    if (!f.front) return;
                    // The bones come first, so that the skull hides their crossing; its eye holes
                    // go on last.
                    f.c.stroke("M-6-17 3-10.5M3-17-6-10.5", kWhite, 1.1);
                    f.c.flat(circle(-1.5, -15.5, 3), kWhite, kFine);
                    f.c.fill(circle(-2.7, -15.5, 0.8) + circle(-0.3, -15.5, 0.8), kJet);
                },
            .rightProp = [](const Figure& f) { f.c.shape(ellipse(2.5, -3, 4, 3), kYellow); }};
}

// Shoes of no colour make the figure float: drawPerson then leaves out legs, arms and torso, and
// the head's drawing has to supply the whole sheet. Clothes, worn or props set here would not be
// drawn.
Look ghost() {
    constexpr Color kSheet{0xf3f0ff};
    return {.name = "ghost",
            .skin = kSheet,
            .top = kSheet,
            .shoes = kNone,
            .width = 8,
            .tall = 3,
            .head = [](const Figure& f) {
                // The sheet leans with the stride, in place of the legs that would show the walk.
                const auto billow = f.c.skewed(1, 0, f.pose.stride * 0.05, 1, {});
                const Path sheet =
                    "M-15.5 0C-16-20 16-20 15.5 0Q15 20 19 35 15 40 11.5 35.5 8 43 3 37.5-2 43-6 37-11 41-13 35-18 "
                    "38-18 33-15 18-15.5 0Z";
                // Without a torso the level has to widen the sheet: the factor is 0.96 at level 1
                // and 1.12 at level 5. drawHead stretches by up to 1.112 as well, which makes
                // about 1.25 in all.
                f.c.shape(sheet.scaled(0.92 + f.pose.level * 0.04, 1), f.look.skin);
                if (!f.front) return;
                cheeks(f);
                eyes(f);
                f.c.fill(ellipse(-3.2, 8.6, 1.8, 2.2), kWine.dark(0.4));
                // The origin is the middle of the head, 44 above the ground line, so the bow's
                // usual height of -27 would land above the face. 16.5 puts it near the same place
                // on the body.
                bowTie(f, kPurple, 16.5);
            }};
}

// The sleeves match the default skin, which leaves the arms bare.
Look viking() {
    return {.name = "viking",
            .hair = Hair::Bob,
            .hairColor = kGinger,
            .top = 0x6c8f5a,
            .sleeves = kFair,
            .trousers = kBrown,
            .shoes = kSand,
            .width = 11.5,
            .clothes =
                [](const Figure& f) {
                    f.c.fill(cloud(0, -31, 18, 5, 12), kSand);
                    belt(f, kJet);
                },
            .face =
                [](const Figure& f) {
                    // Beard, mouth, moustache, in this order: the mouth opens in the beard and the
                    // moustache lies over both.
                    f.c.shape("M-16 4Q-10 9-3 6 6 9 14 3C17 16 8 21 4 21L-3 27-9 21C-14 20-18 13-16 4Z", kGinger);
                    f.c.fill(ellipse(-3.3, 11, 2.4, 1.7), kWine.dark(0.4));
                    moustache(f, kGinger.light(0.2));
                },
            .hat =
                [](const Figure& f) {
                    // The horns go before the helmet, which covers their roots.
                    f.c.shape(Path("M12-14Q20-15 19-27C28-19 25-7 14-6Z").paired(), kCream);
                    f.c.shape("M-16-5C-16-26 16-26 16-4Z", kSteel, {.gloss = 0.4});
                    f.c.tube("M-15.5-5.5Q0-8.5 15.5-4.5M-2-8V-19.5", kGold, 2.4);
                },
            .rightProp =
                [](const Figure& f) {
                    f.c.flat(ellipse(1, 0, 7.4, 8.4), kCream, {.line = 1.6});
                    // Two opposite quarters of a circle of radius 1, scaled to the shield's radii
                    // of 7.4 and 8.4 and only then moved by 1. Moving first would scale the offset
                    // too, and put them 7.4 to the right.
                    f.c.fill((pie(0, 0, 1, 0, 90) + pie(0, 0, 1, 180, 270)).scaled(7.4, 8.4).moved(1, 0), kRed);
                }};
}

Look cowboy() {
    return {.name = "cowboy",
            .skin = kTan,
            .hair = Hair::Parted,
            .hairColor = kJet,
            .top = kSand,
            .trousers = 0x4b6aa8,
            .tall = 2,
            .worn =
                [](const Figure& f) {
                    // The side corners follow the belly, 6 beyond it: x = 15 at level 1 and 20.8
                    // at level 5.
                    const Path poncho = polygon({{-6, -33}, {6, -33}, {f.w + 6, -21}, {-2, -9}, {-f.w - 6, -21}}, 2);
                    f.c.flat(poncho, kOrange);
                    // Worn drawings are not clipped to the torso, so the poncho sets a clip of its
                    // own. The stripes run to x = 22 on both sides, past its widest corner, and so
                    // reach the edge at every level.
                    const auto inside = f.c.clip(poncho);
                    f.c.stroke("M-22-30-2-14.5 22-30", kTeal, 2.6);
                    f.c.stroke("M-22-35-2-19.5 22-35", kCream, 1.6);
                    f.c.stroke("M-22-40-2-24 22-40", kRed, 2.6);
                },
            .face = [](const Figure& f) { moustache(f, kJet); },
            .hat =
                [](const Figure& f) {
                    f.c.shape("M-11-10-10-25Q-6-31 0-26.5 6-31 10-25L11.5-10Z", 0xb87a45);
                    f.c.stroke("M-10-13.5H10.5", kJet, 2.6);
                    // The brim goes last, over the lower edge of the crown.
                    f.c.shape("M-24-16Q-16-10 0-11.5 16-10 24-16 25-3 0-5.5-25-3-24-16Z", 0xc98c52);
                }};
}

// The robe's colour is named once; the hat reads it back through f.look.top, so the two stay the
// same.
Look wizard() {
    constexpr Color kRobe{0x6a58c9};
    return {.name = "wizard",
            .hair = Hair::Bob,
            .hairColor = kSilver,
            .cut = Cut::Gown,
            .top = kRobe,
            .shoes = kGold,
            .width = 8.5,
            .tall = -1,
            .clothes =
                [](const Figure& f) {
                    f.c.stroke("M-24-8Q0 2 24-8", kGold, 1.8);
                    f.c.fill(star(7, -12, 2.4, 1.1), kYellow);
                },
            .face =
                [](const Figure& f) {
                    // The beard reaches 33 below the middle of the head, to y = -11 on the body.
                    // It can lie over the robe because the head is drawn after the torso.
                    f.c.shape("M-15 5Q-9 9-3 6 6 9 12 4C13 18 2 22-1 33-8 26-17 18-15 5Z", kWhite);
                    moustache(f, kSilver);
                },
            .hat =
                [](const Figure& f) {
                    brimmedHat(f, "M-12-1Q-7-14-1-23 6-28 14-19 8-21 6-18L12-1Q0 4-12-1Z", 21, f.look.top, kGold);
                    f.c.fill(star(0, -21, 3.2, 1.5) + star(4, -29, 1.8, 0.8), kYellow);
                },
            .leftProp =
                [](const Figure& f) {
                    f.c.tube("M1 15-9-15", kBrown, 1.7);
                    // The ball comes after the staff and covers its upper end at (-9, -15). Both
                    // are placed from the hand and move with it.
                    f.c.ball(-10, -18, 3.4, kMint);
                }};
}

/// A face behind a helmet's window.
void faceInWindow(const Figure& f, const Path& window, Color glass) {
    // The clip holds to the end of the function, so the face may be larger than the window.
    // Callers draw the rim afterwards, over the cut edge.
    const auto inside = f.c.clip(window);
    f.c.fill(window, glass);
    {
        // The face is shrunk to 0.82 to sit inside the helmet. The block ends before the tint and
        // the glint, which belong to the glass and keep their full size.
        const auto smaller = f.c.at(-0.8, 0, 0.82);
        f.c.fill(headOutline(), f.look.skin);
        // Just a fringe in the hair's colour. The two looks that use this set a hairColor but no
        // hair style, as their own head drawing takes the place of the usual hair.
        f.c.fill(cloud(0, -12, 15, 6, 9), f.look.hairColor);
        cheeks(f);
        eyes(f);
        smile(f);
    }
    f.c.fill(window, kSky.alpha(0.18));
    f.c.stroke("M-11-2Q-10-6-6-7.5", kWhite.alpha(0.85), 1.5);
}

// Top and trousers share a colour, so that they read as one suit.
Look diver() {
    return {
        .name = "diver",
        .hairColor = kGinger,
        .top = 0x3f9e9a,
        .trousers = 0x3f9e9a,
        .shoes = kYellow,
        .hands = kYellow,
        .width = 10,
        .pack = [](const Figure& f) { f.c.shape(rect(f.front ? f.w - 3 : -3, -34, 10, 23, 5), kRed, {.gloss = 0.3}); },
        .clothes = [](const Figure& f) { belt(f, kJet, kSteel); },
        .worn = [](const Figure& f) { f.c.shape(ellipse(0, -29, 11.5, 4.6), kBrass.dark(0.1)); },
        .head =
            [](const Figure& f) {
                // The valve spans y -21 to -15 and the ball's top is at -17.5, so the ball drawn
                // next covers the valve's foot.
                f.c.shape(rect(-3, -21, 7, 6, 1.5), kBrass.dark(0.15));
                f.c.ball(0, -1, 16.5, kBrass);
                f.c.flat(ellipse(f.front ? 14 : -12, 0, 3, 5), kSky.dark(0.2));
                // Draws the hose and leaves at once, since everything below belongs to the front
                // view.
                if (!f.front) return f.c.tube("M4 0Q14 4 4 13", kSlate, 2.4);
                // One path serves as the glass, the clip and the rim, so the three fit. It is off
                // centre to the left, the way the figure faces.
                const Path window = ellipse(-3.4, 1, 10.8, 10.4);
                faceInWindow(f, window, kNavy);
                f.c.tube(window, kGold, 1.7);
            },
        .rightProp = [](const Figure& f) { f.c.flat(star(2, 4, 5.5, 2.6, 5, 1), kPink); }};
}

Look robot() {
    constexpr Color kTin{0xaec3d6};
    return {.name = "robot",
            .skin = kTin,
            .top = kTin,
            .sleeves = kSlate,
            .trousers = kSlate,
            .shoes = kRed,
            .hands = kGold,
            .width = 9.5,
            .clothes =
                [](const Figure& f) {
                    // The back has three slots in place of the dial, and nothing more to draw.
                    if (!f.front) return f.c.stroke("M-4-25H7M-4-22H7M-4-19H7", kSlate, 1.2);
                    f.c.flat(circle(-3, -21.5, 4.2), kCream, {.line = 0.8});
                    // The needle tells the level: its angle goes from -134 degrees at level 1 to
                    // -30 at level 5, in steps of 26. Both ends are reckoned from (-3, -21), so it
                    // turns about a fixed point.
                    f.c.stroke(segment({-3, -21}, Point{-3, -21} + polar(3, -160 + f.pose.level * 26)), kRed, 1);
                },
            .head =
                [](const Figure& f) {
                    f.c.tube("M1-13V-21", kSlate, 1.2);
                    f.c.ball(1, -23, 3, kRed);
                    // Wider than the head and drawn before it, so that only the ends show, 3 on
                    // the left and 3.5 on the right, as ears.
                    f.c.shape(rect(-18, -4, 36.5, 9, 2), kOrange);
                    f.c.shape(rect(-15, -14, 30, 27, 5.5), f.look.skin);
                    if (!f.front) return f.c.stroke(rect(-5, -6, 14, 12, 2), kSlate, 1);
                    f.c.flat(rect(-13, -8, 21, 17, 4), 0x2c3a58, kFine);
                    // This face does not call eyes, so it handles blinking itself: the height
                    // drops from 6 to 1.4. Half of it is taken off y, which keeps the eyes centred
                    // on -1.5 as they close. Other moods look the same.
                    const double open = f.pose.mood == Mood::Blinking ? 1.4 : 6;
                    f.c.fill(rect(-9.5, -1.5 - open / 2, 3.8, open, 1.6) + rect(0.5, -1.5 - open / 2, 3.8, open, 1.6),
                             0x7df5e0);
                    f.c.stroke("M-5.5 4.4Q-2.6 6.6 .4 4.4", 0x7df5e0, 1.1);
                }};
}

Look astronaut() {
    return {.name = "astronaut",
            .skin = kTan,
            .hairColor = kJet,
            .top = kWhite,
            .trousers = kWhite,
            .shoes = kOrange,
            .hands = kOrange,
            .width = 10,
            .pack =
                [](const Figure& f) {
                    // As with other packs, it moves out with the belly from the front, here to x =
                    // 9 at level 1 and 14.8 at level 5, so that it is not hidden.
                    const auto place = f.c.at(f.front ? f.w - 1 : 2, 0);
                    f.c.shape(rect(-9, -35, 19, 22, 3.5), kSteel);
                    f.c.fill(rect(-5, -22, 12, 3, 1), kOrange);
                },
            .clothes =
                [](const Figure& f) {
                    belt(f, kSlate, kOrange);
                    f.c.flat(rect(-8, -26, 9.5, 6, 1.2), kSteel, kFine);
                    f.c.fill(circle(-5.4, -23, 1.3), kRed);
                    f.c.fill(circle(-1.4, -23, 1.3), kBlue);
                },
            .head =
                [](const Figure& f) {
                    // The aerial's foot at (14, -4) lies inside the helmet, which is drawn over
                    // it.
                    f.c.tube("M14-4 17-19", kSteel, 0.8);
                    f.c.flat(circle(17, -19, 1.6), kRed, kFine);
                    f.c.shape(ellipse(0, -1, 17.5, 16), kWhite);
                    f.c.shape(ellipse(f.front ? 15 : -14, 1, 3.2, 5), kOrange, {.line = 0.8});
                    if (!f.front) return f.c.stroke("M3-16Q8-2 4 14", kOrange, 3);
                    const Path window = rect(-15, -10, 25, 21.5, 10);
                    faceInWindow(f, window, kNavy);
                    // The rim is drawn after the face, to cover the edge where the clip cuts it.
                    f.c.stroke(window, kNavy, 1.3);
                }};
}

// The glasses have dark lenses, drawn over the usual eyes.
Look queen() {
    return {.name = "queen",
            .hair = Hair::Curly,
            .hairColor = 0xf0e6f5,
            .cut = Cut::Gown,
            .top = 0xd6354f,
            .shoes = kGold,
            .hands = kWhite,
            .width = 10,
            .clothes =
                [](const Figure& f) {
                    // The panel runs down past the hem to y = 2 and is cut to the gown by the
                    // clip. The white trim then crosses its lower part.
                    if (f.front) f.c.flat("M-2.5-20 4 2H-11Z", kGold, kFine);
                    f.c.stroke("M-26-8Q0 4 26-8", kWhite, 4);
                    // The spots follow the trim's curve: -0.26 * i * i raises them towards the
                    // sides. i = 3 gives x = 16.2 and y = -4.54, where the middle of the trim is
                    // at about -4.3.
                    for (int i = -3; i <= 3; ++i) f.c.fill(ellipse(i * 5.4, -2.2 - i * i * 0.26, 0.6, 1), kJet);
                },
            .worn = [](const Figure& f) { f.c.flat(cloud(-0.5, -29.5, 10, 3.4, 10), kWhite, {.line = 0.8}); },
            .face = [](const Figure& f) { glasses(f, kGold, kJet); },
            .hat =
                [](const Figure& f) {
                    // The velvet goes first and shows between the crown's points. Each pearl sits
                    // 0.5 above the tip of a point, so the two sets of numbers have to change
                    // together.
                    f.c.shape(ellipse(1, -23, 7.5, 6.5), kWine);
                    f.c.shape("M-8-15-11-28-4-22 1-31 6-22 13-28 10-15Q1-12.5-8-15Z", kGold);
                    f.c.flat(circle(-11, -28.5, 1.4) + circle(1, -31.5, 1.5) + circle(13, -28.5, 1.4), kWhite, kFine);
                    f.c.flat(ellipse(0.5, -18.5, 1.8, 2.2), kTeal, kFine);
                }};
}

}  // namespace

// Builds the list on the first call and returns the same one from then on. It is const, so
// references to its entries, such as those lookOf hands out, stay valid. A new customer has to be
// added here to be found by name.
const std::vector<Look>& customerLooks() {
    static const std::vector<Look> looks = {clerk(),     granny(), student(),   postman(),   builder(), jogger(),
                                            tourist(),   panda(),  snowman(),   detective(), farmer(),  sumo(),
                                            ballerina(), pirate(), ghost(),     viking(),    cowboy(),  wizard(),
                                            diver(),     robot(),  astronaut(), queen()};
    return looks;
}

}  // namespace art
