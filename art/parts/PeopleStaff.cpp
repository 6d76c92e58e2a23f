/*
 * Builds the character looks for the staff and hands them out as one list. Each builder returns a
 * Look whose plain fields set colours and proportions and whose lambdas draw clothes, headwear,
 * face details and hand-held props. The lambdas capture nothing: canvas, facing and animation time
 * reach them through the Figure at draw time, so one stored Look can serve many poses. Within a
 * lambda, later calls paint over earlier ones, so statement order is layer order. The builders
 * have internal linkage, and staffLooks() is the way to reach them from outside.
 */
#include "art/parts/People.h"

namespace art {
namespace {

// Thinner outline shared by small pieces such as coins, the cap star and the bubble; a change here
// shows on several characters at once.
constexpr Style kFine{.line = 0.6};
constexpr Color kJet{0x3f3848};
/// The house's own uniform.
constexpr Color kLivery{0x3fa070};

// Draws the leaf emblem in the given colour, and nothing unless the figure faces front. The path
// is laid out around the origin, so x and y say where that origin goes in whatever placement the
// caller has active. Call it after the garment or hat it sits on, or that piece will cover it.
void leafBadge(const Figure& f, double x, double y, Color color) {
    if (!f.front) return;
    // The result is kept in a named local so that it lives until the function ends; as an unnamed
    // temporary it would be destroyed before the fill runs.
    const auto place = f.c.at(x, y);
    f.c.fill("M-3 2.4C-3.6-2 0-3 3.4-2.8 3.4 1 1 3.4-3 2.4Z", color);
}

// Designated initializers must follow the order in which Look declares its members, so a field
// added here has to go in its declared position. Fields left out, such as the skin here, take
// Look's defaults.
Look cashier() {
    return {.name = "cashier",
            .hair = Hair::Bob,
            .hairColor = 0x7a4630,
            .top = kWhite,
            .trousers = kMoss,
            .width = 8.5,
            .clothes = [](const Figure& f) { apron(f, kLivery); },
            .worn = [](const Figure& f) { bowTie(f, kRed); },
            .hat =
                [](const Figure& f) {
                    const auto tilt = f.c.at(1, -13, 1, 8);
                    f.c.shape("M-13 1-12-8Q0-13 12-8L13 1Q0-2-13 1Z", kWhite);
                    f.c.stroke("M-12-.6Q0-3.6 12-.6", kLivery, 2.2);
                    // The hat's placement is still alive here, so the badge is positioned relative
                    // to the hat: ignoring the tilt, -2, -6.5 on top of 1, -13 comes out at -1,
                    // -19.5. Moving or tilting the hat takes the badge with it.
                    leafBadge(f, -2, -6.5, kLivery);
                }};
}

// Sleeves differ in colour from the top, which makes the green read as a waistcoat over a white
// shirt.
Look waiter() {
    return {.name = "waiter",
            .skin = kPeach,
            .hair = Hair::Parted,
            .hairColor = kJet,
            .top = kLivery,
            .sleeves = kWhite,
            .trousers = kCharcoal,
            .shoes = kJet,
            .clothes = [](const Figure& f) { shirtFront(f); },
            .worn = [](const Figure& f) { bowTie(f, kRed); },
            .hat =
                [](const Figure& f) {
                    peakedCap(f, kLivery, kCream);
                    // No placement is opened in this lambda, so these are coordinates of the hat
                    // hook itself, unlike the cashier's badge.
                    leafBadge(f, -4, -14.5, kCream);
                }};
}

/// The manageress who guides the player.
Look guide() {
    return {
        .name = "guide",
        .hair = Hair::Bob,
        .hairColor = 0xc9642f,
        .cut = Cut::Coat,
        .top = kWhite,

        .shoes = kRed,
        .width = 9.5,
        .tall = 2,
        .clothes =
            [](const Figure& f) {
                apron(f, kLivery);
                leafBadge(f, -2, -21, kCream);
            },
        .worn = [](const Figure& f) { bowTie(f, kRed, -27.5); },
        .nape = [](const Figure& f) { f.c.shape(circle(-14.5, -12.5, 5.8) + circle(15, -12, 6), f.look.hairColor); },
        .face =
            [](const Figure& f) {
                f.c.stroke("M-10.6 .2-12-.6M4.4 .6 6-.3", kInk, 0.7);
                f.c.fill(circle(6, 6.4, 0.3) + circle(7.6, 7.4, 0.3) + circle(8.4, 6, 0.3) + circle(-12.4, 6.2, 0.3) +
                             circle(-11, 7, 0.3),
                         kBrown);
            },
        .hat =
            [](const Figure& f) {
                const auto tilt = f.c.at(1.5, -15.5, 1, 7);
                f.c.shape(cloud(0, -8, 9, 4.4, 7), kWhite);
                // The band comes after the puffed crown to cover its lower edge. Its outline is
                // 0.7 of the canvas's current line width, so it stays in proportion if that width
                // changes.
                f.c.shape("M-7.5 1-8-5Q0-7 8-5L7.5 1Q0-.8-7.5 1Z", kWhite, {.line = f.c.lineWidth * 0.7});
                leafBadge(f, -1, -2.9, kLivery);
            }};
}

Look missionGiver() {
    return {
        .name = "missionGiver",
        .hair = Hair::Parted,
        .hairColor = 0xdcd8e4,
        .cut = Cut::Coat,
        .top = 0x7a5cb8,
        .trousers = kCharcoal,
        .shoes = kJet,
        .hands = kWhite,
        .width = 11,
        .clothes =
            [](const Figure& f) {
                shirtFront(f);
                // The sash follows the shirt front so that it crosses over it.
                f.c.stroke("M8-33-13-12", kGold, 3);
            },
        .face =
            [](const Figure& f) {
                moustache(f, kWhite);
                // Rim and chain are joined into one path. The circle's right edge is at 2.6 + 4.4
                // = 7, which is where the chain starts, so moving or resizing the lens means
                // moving the chain's first point too.
                f.c.stroke(circle(2.6, 2.2, 4.4) + "M7 3Q10 10 7 15", kGold, 0.9);
            },
        .hat =
            [](const Figure& f) { brimmedHat(f, "M-10-1-11.5-18Q0-22 11.5-18L10-1Q0 3-10-1Z", 17.5, kCharcoal, kRed); },
        .leftProp =
            [](const Figure& f) {
                f.c.shape(rect(-10, -9, 11, 15, 1), kCream);
                f.c.stroke("M-8-5H-1M-8-2H-1M-8 1H-4", kBrown, 0.7);
                // The roller is 2 thick and centred on y = -9.5, so it spans -10.5 to -8.5 and
                // hides the sheet's top edge at -9.
                f.c.tube("M-11-9.5H2", kSand, 2);
            }};
}

// The one look here that supplies its own head. The head hook draws the set and then calls the
// face helpers itself to put the features on the screen.
Look tvMan() {
    return {.name = "tvMan",
            .skin = kWhite,
            .top = kGold,
            .trousers = kNavy,
            .shoes = kRed,
            .tall = 2,
            .clothes =
                [](const Figure& f) {
                    f.c.stroke("M-9-33V-14M5-33V-14M9-33V-14", kOrange, 1.2);
                    shirtFront(f);
                },
            .worn = [](const Figure& f) { bowTie(f, kBlue); },
            .head =
                [](const Figure& f) {
                    f.c.tube("M1-14-7-25M1-14 11-24", kSteel, 0.9);
                    f.c.ball(-7, -25, 1.8, kGold);
                    f.c.ball(11, -24, 1.8, kGold);
                    // Aerials and their base come before the case. The base reaches from y = -17.5
                    // to -11.5 and the case starts at -14.5, so its lower half is hidden and it
                    // seems to sit on top.
                    f.c.shape(ellipse(1, -14.5, 5, 3), kSlate);
                    f.c.shape(rect(-18.5, -14.5, 37, 28, 6), kRed);
                    // Seen from behind, the set gets vent slats and stops here; screen, knobs and
                    // face belong to the front view.
                    if (!f.front) return f.c.stroke("M-6-6H10M-6-2H10M-6 2H10", kWine, 1.4);
                    f.c.flat(rect(-15.5, -11, 24.5, 21.5, 6), vertical(-11, 11, 0xd9fbff, kSky), {.line = 0.8});
                    // The screen ends at x = 9 and the case at 18.5. Knobs of radius 2 at 13.6
                    // cover 11.6 to 15.6, so they fit in the strip between.
                    f.c.flat(circle(13.6, -6.5, 2) + circle(13.6, -0.5, 2), kCream, {.line = 0.5});
                    f.c.stroke("M11.5 5H15.7M11.5 7.5H15.7", kWine, 0.8);
                    f.c.stroke("M-13-4Q-13-8.5-8.5-8.7", kWhite, 1.1);
                    // Shrinks the features to 0.88 and shifts them left and up to suit the
                    // off-centre screen. The object must outlive the three calls below.
                    const auto screen = f.c.at(-0.5, -3, 0.88);
                    cheeks(f);
                    eyes(f);
                    smile(f);
                },
            .leftProp =
                [](const Figure& f) {
                    f.c.tube("M0 3-1.5-5", kCharcoal, 1.7);
                    f.c.ball(-2, -7.5, 3, kSlate);
                }};
}

Look cameraMan() {
    return {.name = "cameraMan",
            .skin = kTan,
            .hair = Hair::Spiky,
            .hairColor = kJet,
            .top = 0x9a9460,
            .sleeves = kWhite,
            .trousers = kNavy,
            .width = 10,
            .clothes = [](const Figure& f) { shirtFront(f); },
            .hat =
                [](const Figure& f) {
                    f.c.shape("M-15-9C-20-19 6-25 17-14Q21-7 13-7 0-11-15-9Z", kRed);
                    f.c.tube("M2-20V-23", kRed, 1.2);
                }};
}

Look gateKeeper() {
    return {.name = "gateKeeper",
            .skin = kPeach,
            .hair = Hair::Curly,
            .hairColor = kGold,
            .cut = Cut::Coat,
            .top = kRed,
            .trousers = kWhite,
            .shoes = kJet,
            .hands = kWhite,
            .clothes =
                [](const Figure& f) {
                    f.c.stroke("M-7-26H2M-7-22H2", kGold, 1.3);
                    belt(f, kWhite);
                },
            .hat =
                [](const Figure& f) {
                    // The plume goes first so that the cap hides its foot: it starts at y = -25,
                    // while the crown's top edge arches to about -27 there.
                    f.c.shape("M3-25C0-36 12-37 9-29Z", kWhite);
                    f.c.shape("M-11-10-12-25Q0-29 13-25L12-10Q0-7-11-10Z", kRed);
                    f.c.tube("M-11-10.5Q0-7.5 12-10.5", kGold, 1.7);
                    f.c.flat(star(-2, -18, 4.4, 2.2), kGold, kFine);
                }};
}

Look accountant() {
    return {.name = "accountant",
            .hair = Hair::Parted,
            .hairColor = 0x9a93a6,
            .top = kBrown,
            .sleeves = kWhite,
            .trousers = kCharcoal,
            .shoes = kJet,
            .clothes =
                [](const Figure& f) {
                    shirtFront(f);
                    necktie(f, kGold);
                },
            .face = [](const Figure& f) { glasses(f, kBrown); },
            .hat =
                [](const Figure& f) {
                    f.c.tube("M-15-7.5Q0-12 15.5-6", kMoss, 2.2);
                    f.c.shape("M-14.5-8.5Q-4-11.5 7-8-4-3.5-15-3.5-25-4-14.5-8.5Z", kGreen);
                },
            .leftProp = [](const Figure& f) { f.c.ball(-1, -7 - 5 * wave(f.pose.t), 3.8, kGold); },
            .rightProp =
                [](const Figure& f) {
                    f.c.shape("M-2.5 2H3.5C12 9 8 15 .5 15S-11 9-2.5 2Z", kSand);
                    f.c.flat(circle(0.5, 9.5, 2.6), kGold, kFine);
                }};
}

Look chef() {
    return {.name = "chef",
            .skin = kPeach,
            .hair = Hair::Parted,
            .hairColor = kJet,
            .top = kWhite,
            .trousers = kCharcoal,
            .shoes = kJet,
            .width = 12.5,
            .clothes = [](const Figure& f) { buttons(f, kCharcoal); },
            .worn = [](const Figure& f) { f.c.flat("M-9-31H7L-2-25Z", kRed, kFine); },
            .face = [](const Figure& f) { moustache(f, kJet); },
            .hat =
                [](const Figure& f) {
                    // The puffs are painted first, and the upright band then covers their lower
                    // part.
                    f.c.shape(cloud(1, -22, 13.5, 6.5, 7), kWhite);
                    f.c.shape("M-11.5-8.5-11-18Q1-20.5 13-17.5L13-8Q1-11-11.5-8.5Z", kWhite, {.line = 0.8});
                },
            .leftProp =
                [](const Figure& f) {
                    // The handle runs to x = -6, just inside the pan's right edge at -5, so the
                    // pan drawn next hides the joint.
                    f.c.tube("M2 0H-6", kBrown, 1.6);
                    f.c.shape(ellipse(-13, 0, 8, 3.4), kCharcoal);
                    // Height follows the wave while the angle makes one full turn as t goes from 0
                    // to 1, so both ends of the cycle show the same angle. The ellipse below is
                    // centred on the origin so that it spins about its own middle; x = -13 matches
                    // the pan's centre.
                    const auto toss = f.c.at(-13, -7 - 6 * wave(f.pose.t), 1, f.pose.t * 360);
                    f.c.flat(ellipse(0, 0, 5.4, 2), kGold, kFine);
                }};
}

Look harvester() {
    return {.name = "harvester",
            .skin = kUmber,
            .hair = Hair::Curly,
            .hairColor = kJet,
            .top = kYellow,
            .trousers = kMoss,
            .shoes = kRed,
            .width = 9.5,
            .clothes = [](const Figure& f) { apron(f, kMoss); },
            .hat = [](const Figure& f) { brimmedHat(f, "M-11-1C-11-15 11-15 11-1Q0 4-11-1Z", 22, kSand, kGreen); },
            .leftProp =
                [](const Figure& f) {
                    // The whole tool swings about the hook's origin, around a resting lean of -18
                    // with 8 times the wave added. Pole, cloth and hoop share this placement and
                    // stay joined.
                    const auto swing = f.c.at(0, 0, 1, -18 + 8 * wave(f.pose.t));
                    f.c.tube("M0 9V-13", kWood, 1.5);
                    f.c.shape("M-5-19C-17-19-17-8-2-13Z", kCream);
                    f.c.tube(ellipse(-1, -19, 4.4, 6), kSteel, 1);
                },
            .rightProp =
                [](const Figure& f) {
                    // The fruit is drawn before the basket, whose rim at y = 5 cuts across both
                    // circles and leaves their tops showing.
                    f.c.flat(circle(-2.5, 4, 3) + circle(3.5, 3.5, 3), kGold, kFine);
                    f.c.shape("M-7.5 5H8.5L6.5 13H-5.5Z", kWood);
                    f.c.stroke("M-6.5 9H7.5M-2 5V13M3 5V13", kBrown, 0.6);
                }};
}

Look lobbyManager() {
    return {.name = "lobbymanager",
            .skin = kTan,
            .hair = Hair::Parted,
            .hairColor = 0x4a3030,
            .cut = Cut::Coat,
            .top = kNavy,
            .trousers = kNavy,
            .shoes = kJet,
            .hands = kWhite,
            .tall = 3,
            .clothes =
                [](const Figure& f) {
                    shirtFront(f);
                    f.c.fill(rect(3, -24, 4, 2, 0.5), kGold);
                },
            .worn = [](const Figure& f) { bowTie(f, kGold); },
            .leftProp =
                [](const Figure& f) {
                    // Knob, dome and base rock together about the point -2, -2, by 14 times the
                    // wave to either side of upright.
                    const auto ring = f.c.at(-2, -2, 1, 14 * wave(f.pose.t));
                    f.c.flat(circle(0, -9, 1.3), kGold, kFine);
                    f.c.shape("M-6-1C-6-10 6-10 6-1Z", kGold, {.gloss = 0.6});
                    f.c.tube("M-7-.5H7", kSlate, 1.4);
                }};
}

Look scientist() {
    return {.name = "scientist",
            .hair = Hair::Spiky,
            .hairColor = 0xbfe6f5,
            .cut = Cut::Coat,
            .top = kWhite,
            .trousers = kPurple,
            .shoes = kJet,
            .hands = kLime,
            .clothes =
                [](const Figure& f) {
                    shirtFront(f, kTeal);
                    f.c.stroke("M-2.6-16V-3", kSteel, 0.8);
                },
            .face = [](const Figure& f) { glasses(f, kOrange, kLime.alpha(0.3)); },
            .leftProp =
                [](const Figure& f) {
                    f.c.shape("M-5-13H-1V-8L3 0Q3 2 1 2H-7Q-9 2-9 0L-5-8Z", kSky.light(0.5));
                    // The liquid reuses the flask's lower outline, and its surface ends lie on the
                    // sloping walls. The left wall runs from -5, -8 to -9, 0, so at y = -4.4 it is
                    // at x = -6.8; the right wall is at 0.8. Changing the flask or the level means
                    // recomputing both.
                    f.c.fill("M-6.8-4.4H.8L3 0Q3 2 1 2H-7Q-9 2-9 0Z", 0xf06fc0);
                    // The bubble rises and swells with time: from y = -16 and radius 1.2 at t = 0
                    // to y = -25 and radius 2.4 at t = 1, swaying sideways with the wave.
                    f.c.flat(circle(-4 + wave(f.pose.t), -16 - f.pose.t * 9, 1.2 + f.pose.t * 1.2), kPink, kFine);
                }};
}

Look secretary() {
    return {.name = "secretary",
            .hair = Hair::Swept,
            .hairColor = 0x5b3550,
            .cut = Cut::Coat,
            .top = 0xf0708c,
            .shoes = kWine,
            .width = 7.5,
            .tall = 3,
            .clothes =
                [](const Figure& f) {
                    shirtFront(f);
                    belt(f, kWine);
                },
            .nape =
                [](const Figure& f) {
                    // The hair stick goes before the bun, which covers its middle. Both ends lie
                    // farther from the bun's centre than its 6.4 radius, so they stick out on
                    // either side.
                    f.c.tube("M5-24 20-12", kGold, 1.2);
                    f.c.shape(circle(10, -15.5, 6.4), f.look.hairColor);
                },
            .face = [](const Figure& f) { glasses(f, kRed); },
            .leftProp =
                [](const Figure& f) {
                    f.c.shape(rect(-10, -9, 11, 14, 1.2), kWood);
                    f.c.fill(rect(-8.6, -7, 8.2, 10.5), kWhite);
                    f.c.stroke("M-7-3-5.5-1.5-2.5-5", kGreen, 1);
                }};
}

}  // namespace

// Returns the full staff list, built on the first call and kept for the rest of the program, so
// the reference stays valid and later calls do no work. Initialisation of the local static is
// thread-safe. A new builder has to be added to this list to be seen outside.
const std::vector<Look>& staffLooks() {
    static const std::vector<Look> looks = {cashier(),      waiter(),     guide(),      missionGiver(), tvMan(),
                                            cameraMan(),    gateKeeper(), accountant(), chef(),         harvester(),
                                            lobbyManager(), scientist(),  secretary()};
    return looks;
}

}  // namespace art
