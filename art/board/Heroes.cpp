// One hero for each board: a rambler, a sailor and a moon walker.
#include "art/board/Board.h"
#include "art/parts/People.h"

namespace art {
namespace {

// Enters the walking and idle pictures of three heroes, seen from the front and from behind. A
// Look holds the colours of a hero and small functions for the clothes and gear, which are handed
// to drawPerson along with a pose. What sets the heroes apart is in their Look; the frames, scale,
// shadow and white edge are shared.
constexpr Size kHeroFrame{70, 160};
constexpr double kHeroScale = 0.86;

void rucksack(const Figure& f, Color canvas, Color roll) {
    // From the front the pack is pushed out by the body's width, so that it can show at the side;
    // from behind it sits near the middle of the back.
    const auto place = f.c.at(f.front ? f.w : 3, 0);
    f.c.shape(rect(-9, -32, 19, 22, 6), canvas);
    f.c.shape(rect(-5, -21, 13, 8, 2.5), canvas.light(0.3), {.line = 0.6});
    f.c.shape(rect(-11, -36, 23, 7, 3.5), roll);
}

Look rambler() {
    return {.hair = Hair::Bob,
            .hairColor = 0xc9642f,
            .top = kRed,
            .trousers = kNavy,
            .pack = [](const Figure& f) { rucksack(f, kWood, kTeal); },
            .clothes = [](const Figure& f) { belt(f, kBrown); },
            .worn = [](const Figure& f) { necktie(f, kYellow); },
            .hat =
                [](const Figure& f) {
                    // The feather is drawn before the hat, so that the hat covers its foot.
                    f.c.shape("M9-16C12-28 19-30 23-30 22-22 17-16 9-16Z", kRed);
                    brimmedHat(f, "M-11.5-1C-11-16 11-16 11.5-1Q0 4-11.5-1Z", 20, kMoss.light(0.15), kYellow);
                }};
}

Look sailor() {
    return {.skin = kTan,
            .hair = Hair::Curly,
            .hairColor = 0x4a3030,
            .top = kWhite,
            .trousers = kNavy,
            .pack = [](const Figure& f) { rucksack(f, kBlue, kCream); },
            .clothes = [](const Figure& f) { f.c.stroke("M-15-26H15M-15-21H15M-15-16H15", kBlue, 2.2); },
            .worn = [](const Figure& f) { bowTie(f, kRed); },
            .hat =
                [](const Figure& f) {
                    peakedCap(f, kWhite, kNavy);
                    // The badge is on the front of the cap, so it is left out when the hero is
                    // seen from behind.
                    if (f.front) f.c.flat(star(-4, -14, 3.6, 1.7), kGold, {.line = 0.5});
                }};
}

Look moonWalker() {
    return {
        .skin = kUmber,
        .hair = Hair::Spiky,
        .hairColor = 0x3f3848,
        .top = kTeal,
        .trousers = kTeal,
        .shoes = kWhite,
        .hands = kWhite,
        .width = 10,
        .pack = [](const Figure& f) { rucksack(f, kSteel, kRed); },
        .clothes = [](const Figure& f) { belt(f, kWhite, kRed); },
        .hat =
            [](const Figure& f) {
                f.c.tube("M8-20 11-26", kSteel, 1);
                f.c.ball(11.5, -27, 2.4, kRed);
                // The tint is clear out to 0.65 of the radius and deepens towards the rim, so the
                // face stays visible through the helmet.
                f.c.fill(ellipse(0, -3, 21, 20), radial({0, -3}, 21, {{0.65, kSky.alpha(0)}, {1, kSky.alpha(0.7)}}));
                f.c.stroke(ellipse(0, -3, 21, 20), kBlue.dark(0.2), 1.3);
                f.c.stroke(arc(0, -3, 17, 200, 245), kWhite, 2.2);
            }};
}

void drawHero(Canvas& c, const Look& look, const Pose& pose) {
    // Drawn outside the outlined part, because the shadow would otherwise get a white edge too.
    c.shadow(0, 1, 16, 6.5, 0.4);
    // The white edge lifts the hero off the block that it stands on.
    c.outlined(1.2, kWhite, [&] {
        const auto place = c.at(0, 2, kHeroScale);
        drawPerson(c, look, pose);
    });
}

void enterHero(int level, const Look& look) {
    for (const bool back : {false, true}) {
        const std::string stem = named("mainRole%d_%s", level, back ? "back" : "front");
        // The phase goes 0, 0.25, 0.5, 0.75 and back to 0, so the fifth frame repeats the first.
        // The lambda copies the look, which matters because the caller's Look is a temporary.
        enterCentred(boardSheet(), stem + "_%d", 5, kHeroFrame,
                     [=](Canvas& c, int i, double) { drawHero(c, look, walking(i % 4 / 4.0, back)); });
        enterCentred(boardSheet(), stem + "_idle_%d", 10, kHeroFrame, [=](Canvas& c, int i, double) {
            // The body is shifted by 0.8 in the last two of every five frames. The eyes close in
            // frame 9 alone, once in two breaths.
            drawHero(c, look,
                     {.back = back, .bob = i % 5 < 3 ? 0 : 0.8, .mood = i == 9 ? Mood::Blinking : Mood::Content});
        });
    }
}

}  // namespace

ART(heroes) {
    enterHero(0, rambler());
    enterHero(1, sailor());
    enterHero(2, moonWalker());
}

}  // namespace art
