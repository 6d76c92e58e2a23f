// The people who stay in their place, their portraits, and the loading screen's walkers.
#include "art/kit/Art.h"
#include "art/kit/Iso.h"
#include "art/parts/People.h"

namespace art {
namespace {

constexpr Size kStandingFrame{100, 100};
constexpr double kStandingScale = 1.12;

/// Puts the origin on the middle of the tile that the frame stands on.
void standOnTile(Canvas& c, double scale) {
    // The margin below the feet grows with the scale, so at 1.12 in a frame 100 high the origin
    // lies at y 91.04.
    c.origin(c.width() / 2, c.height() - 8 * scale, scale);
    c.shadow(0, -0.5, 16, 6, 0.3);
}

// The idle loop shared by hired staff and visitors. Frame 4 blinks, which is the last of the five
// staff frames but falls inside the longer loops of the visitors, so a sheet with fewer than five
// frames would not blink.
Pose busy(int index, double t) {
    return {.bob = 0.6 * wave(t),
            .nod = 2.5 * wave(t + 0.25),
            .mood = index == 4 ? Mood::Blinking : Mood::Content,
            .t = t,
            .leftHand = Point{-18, -24 - 1.5 * wave(t)}};
}

void drawFilmCamera(Canvas& c, double t) {
    c.tube("M0-22-8 2M0-22 8 2M0-22 1 5", kWood, 1.6);
    // The legs are drawn before this line because they must stand still; everything after it rocks
    // with the head.
    const auto head = c.at(0, -28, 1, -8 + 4 * wave(t));
    for (const double x : {-4.5, 6.0}) {
        c.shape(circle(x, -11, 5.2), kSlate);
        for (int hole = 0; hole < 3; ++hole) {
            // The three holes are 120 degrees apart and the reel turns by 120 degrees as t goes
            // from 0 to 1. Hole 0 then arrives where hole 1 began, so the loop closes without a
            // jump.
            const Point p = Point{x, -11} + polar(2.8, (hole + t) * 120);
            c.fill(circle(p.x, p.y, 1.2), kCream);
        }
    }
    c.shape("M-8-3-16-6V6L-8 3Z", kSlate);
    c.shape(rect(-9, -6.5, 19, 13, 2.5), kCharcoal);
    c.fill(circle(5, -2, 1.6), t < 0.5 ? kRed : kWine);
}

void drawDie(Canvas& c) {
    Iso s(c);
    s.block({}, {15, 15, 16}, kWhite, {.round = 3});
    // The scope parameter is not read. Passing it in keeps the chosen face in force while the dots
    // are filled, and it ends with the statement, before the next face is set up.
    const auto pips = [&](Canvas::Scope, const Path& dots, Color color) { c.fill(dots, color); };
    pips(s.onTop({0, 0, 16}), circle(0, 0, 2.8), kRed);
    pips(s.onLeft({0, 7.5, 8}), circle(-3, -3.4, 1.7) + circle(3, 3.4, 1.7), kNavy);
    pips(s.onRight({7.5, 0, 8}), circle(-3.4, -4, 1.6) + circle(0, 0, 1.6) + circle(3.4, 4, 1.6), kNavy);
}

void drawGate(Canvas& c) {
    const Path arch = "M-34-8V-62C-34-104 34-104 34-62V-8";
    c.shadow(0, -6, 50, 13);
    // Closes a copy, because the tube below needs the arch open at the bottom.
    c.fill(Path(arch).close(), radial({0, -48}, 52, {{0, kWhite}, {0.45, kSky}, {1, kPurple}}));
    c.tube(arch, kCream, 9);
    int stripe = 0;
    for (const Point p : arch.points()) {
        if (stripe++ % 2) c.flat(circle(p.x, p.y, 2.4), kRed, {.line = 0.5});
    }
    for (const double x : {-34, 34}) {
        const auto foot = c.at(x, -7);
        Iso(c).block({}, {10, 10, 22}, kRed, {.round = 2, .top = kGold});
    }
    const auto top = c.at(0, -96);
    drawDie(c);
}

/// Cut off at the hem by the screen's lower edge.
void enterPortrait(const Sheet& sheet, const std::string& name, const Look& look, const Pose& pose) {
    // The look is captured by reference and the pose by value, so the look must stay alive for as
    // long as the drawing can run.
    sheet.frame(name, {400, 480}, [&look, pose](Canvas& c) {
        c.outlined(5, kWhite, [&] {
            // The origin lies 65 below the frame's edge, which at scale 6.3 hides about the lowest
            // 10 units of the person.
            const auto place = c.at(216, 545, 6.3);
            c.lineWidth = 0.62;
            drawPerson(c, look, pose);
            if (pose.mood == Mood::Worried)
                c.shape("M13-52C18-46 16-43 13-43S8-46 13-52Z", kSky, {.line = 0.4, .gloss = 0.8});
        });
    });
}

void enterLoadingWalker(const char* prefix, int count, const Look& look) {
    for (int i = 0; i < count; ++i) {
        picture(named("%s%d.png", prefix, i), {120, 136}, [=, &look](Canvas& c) {
            standOnTile(c, 1.6);
            // Dividing by count leaves out t 1, which would repeat the first picture: seven
            // pictures run from 0 to 6/7.
            Pose pose = walking(static_cast<double>(i) / count);
            pose.mood = Mood::Delighted;
            // A look with a prop in its left hand gets no tray, and then no burger either.
            pose.tray = !look.leftProp;
            drawPerson(c, look, pose);
            if (pose.tray) c.emoji("🍔", kTrayCentre.x - 2, kTrayCentre.y - 6, 16, 0.8);
        });
    }
}

}  // namespace

ART(hiredStaff) {
    const Sheet sheet("roles5");
    // The size scales the frame and the person together: 2 gives a 200 by 200 frame at scale 2.24.
    // The drawing copies the name, since the string made for this call ends with it.
    const auto enter = [&](const std::string& name, const std::string& pattern, double size) {
        sheet.frames(name + pattern, 5, {kStandingFrame.w * size, kStandingFrame.h * size},
                     [=](Canvas& c, int i, double t) {
                         standOnTile(c, kStandingScale * size);
                         drawPerson(c, lookOf(name), busy(i, t));
                     });
    };
    for (const char* name : {"accountant", "chef", "harvester", "lobbymanager", "scientist", "secretary"}) {
        enter(name, "_%02d", 1);
    }
    enter("lobbymanager", "_x2_%02d", 2);
}

ART(cashier) {
    const Sheet sheet("roles5");
    const auto behindCounter = [](Canvas& c, const Pose& pose) {
        c.origin(c.width() / 2, c.height() - 4);
        drawPerson(c, lookOf("cashier"), pose);
    };
    constexpr Size kFrame{64, 76};
    sheet.frames("clerks/clerk_%02d", 7, kFrame, [=](Canvas& c, int i, double) {
        // Down, held for three frames with the eyes shut, and up again. Half depth gives a bob of
        // 1.75 and a nod of -8. There must be one entry for each of the seven frames.
        constexpr double kDepths[] = {0, 0.5, 1, 1, 1, 0.5, 0};
        const double bow = kDepths[i];
        behindCounter(c, {.bob = 3.5 * bow, .nod = -16 * bow, .mood = bow == 1 ? Mood::Blinking : Mood::Content});
    });
    sheet.frames("clerks/clerk_speedup_%02d", 3, kFrame, [=](Canvas& c, int i, double t) {
        // The hands share one wave with opposite signs, so one rises as the other falls.
        behindCounter(c, {.nod = 6 * wave(t),
                          .mood = Mood::Delighted,
                          .leftHand = Point{-19, -28 + 7 * wave(t + 0.2)},
                          .rightHand = Point{19, -28 - 7 * wave(t + 0.2)}});
        // Changes sides with each frame and sinks by 4: x 24, -23, 24 at y -52, -48, -44.
        c.sparkle(i % 2 ? -23 : 24, -52 + 4 * i, 5, kYellow);
    });
}

ART(visitors) {
    const Sheet sheet("roles5");
    sheet.frames("npc_mission_%02d", 8, {90, 96}, [](Canvas& c, int i, double t) {
        standOnTile(c, kStandingScale);
        drawPerson(c, lookOf("missionGiver"), busy(i, t));
    });
    sheet.frames("camera_man_%d", 6, {110, 88}, [](Canvas& c, int i, double t) {
        standOnTile(c, 1.05);
        drawPerson(c, lookOf("cameraMan"), busy(i, t));
        const auto tripod = c.at(-29, -1.5);
        drawFilmCamera(c, t);
    });
    sheet.frames("mpg_npc_gate_%d", 6, {110, 134}, [](Canvas& c, int i, double t) {
        c.origin(55, 124);
        drawGate(c);
        Pose pose = busy(i, t);
        // Overrides what busy chose, so the gate keeper does not blink in frame 4; the left hand
        // is replaced as well, to wave higher up.
        pose.mood = Mood::Delighted;
        pose.leftHand = Point{-21 + 2.5 * wave(t), -37};
        drawPerson(c, lookOf("gateKeeper"), pose);
    });
}

ART(portraits) {
    const Sheet sheet("roles5");
    enterPortrait(sheet, "portrait_positive", lookOf("guide"),
                  {.nod = 4, .mood = Mood::Delighted, .leftHand = Point{-20, -30}, .rightHand = Point{14.5, -18}});
    enterPortrait(sheet, "portrait_nagetive", lookOf("guide"),
                  {.nod = -6, .mood = Mood::Worried, .leftHand = Point{-18, -21}, .rightHand = Point{18, -21}});
    enterPortrait(sheet, "portrait_tvMan", lookOf("tvMan"),
                  {.nod = 5, .mood = Mood::Delighted, .leftHand = Point{-18, -21}});
}

ART(loadingWalkers) {
    enterLoadingWalker("seller_", 7, lookOf("waiter"));
    enterLoadingWalker("tvman_", 6, lookOf("tvMan"));
}

}  // namespace art
