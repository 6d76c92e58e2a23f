// The shop's goods, rewards, and the little scenes that explain essence and tickets.
#include <cmath>

#include "art/parts/Interface.h"
#include "art/parts/Machines.h"
#include "art/parts/People.h"

namespace art {
namespace {

/// The goods stand on y = 45, which leaves room for the amount that a gift reveal writes below them.
void enterGoods(const std::string& name, void (*draw)(Canvas&)) {
    closeUpSheet().frame(name, {190, 170}, [=](Canvas& c) {
        c.origin(95, 85);
        // Set here for the goods as well: the drawing functions count on the origin in the middle
        // of the picture and on this line width.
        c.lineWidth = 2.2;
        // The shadow goes under the goods and the sparkles over them, so `draw` has to stay
        // between the two. y = 45 is 130 in the picture, which leaves 40 free below.
        c.shadow(0, 45, 74, 11, 0.45);
        draw(c);
        c.sparkle(-62, -34, 10, kYellow.light(0.5));
        c.sparkle(66, -50, 8);
        c.sparkle(76, -26, 5, kYellow);
    });
}

// `foot` is the lowest point of the stack, not the middle of the bottom coin.
void coinStack(Canvas& c, double x, double foot, int count) {
    for (int i = 0; i < count; ++i) {
        // A coin reaches 15 below its origin, 7 for its thickness and 8 for the ellipse, so the
        // first one rests exactly on `foot`. The others follow 9 apart: with a foot of 44 and
        // three coins, the origins are at 29, 20 and 11. Going upwards lets each coin cover part
        // of the one below. The sideways shift depends on index and count, so stacks of the same
        // height lean the same way.
        const auto disc = c.at(x + 3 * noise(i, count) - 1.5, foot - 15 - 9 * i);
        c.flat(rect(-22, 0, 44, 7) + ellipse(0, 7, 22, 8) + ellipse(0, 0, 22, 8), 0xe8991f, {.line = 1.8});
        c.fill(ellipse(0, 0, 22, 8), kYellow);
        c.fill(ellipse(0, 0, 15, 5), kGold);
    }
}

void sack(Canvas& c, double x, double foot, double scale, Color cloth) {
    // The outline is drawn upwards from y = 0, so the sack stands on `foot` at any scale. At scale
    // 1 it is 108 high.
    const auto place = c.at(x, foot, scale);
    // The gathered top comes first, so that the body covers its lower edge; the cord then hides
    // the seam between them.
    c.shape("M-13-76-27-101Q-14-106-8-98 0-108 8-98 14-106 27-101L13-76Z", cloth);
    c.shape("M-13-78C-62-46-60 0-26 0H26C60 0 62-46 13-78Z", cloth);
    c.tube("M-15-77Q0-72 15-77M10-75Q24-72 25-60", kGold, 5);
    coin(c, 0, -33, 40);
}

// `hoard` is called between the open lid and the front, so whatever it draws stands before the
// dark inside and has its lower part hidden by the front. It draws in the caller's coordinates, as
// the chest sets no placement of its own.
void chest(Canvas& c, Color wood, Strokes hoard) {
    c.shape("M-56-8-50-52Q-48-64-34-64H34Q48-64 50-52L56-8Z", wood);
    c.fill("M-48-8-43-48Q-42-56-32-56H32Q42-56 43-48L48-8Z", wood.dark(0.55));
    hoard();
    c.shape(rect(-58, -4, 116, 50, 7), wood);
    c.stroke("M-56 16H56M-56 31H56", wood.dark(0.35), 1.6);
    for (const double x : {-47, 35}) c.shape(rect(x, -4, 12, 50, 2), kGold);
    // Drawn after the two bands to cover their upper ends.
    c.shape(rect(-61, -8, 122, 12, 4), kGold);
    c.shape(rect(-11, -4, 22, 26, 6), kGold);
    c.fill(circle(0, 6, 3.6) + rect(-1.6, 7, 3.2, 9), kInk);
}

void enterBadge(const std::string& name, Color color, const std::string& sign) {
    // Shown at half size from low on a card; the rosette itself belongs in the upper right corner of the picture box.
    mainSheet().frame(name, {520, 680}, [=](Canvas& c) {
        // From the middle of the picture, (260, 340), the rosette goes 190 right and 250 up, to
        // (450, 90). With a radius of 52 it ends at x = 502, still inside the 520.
        c.origin(260 + 190, 340 - 250);
        // Twice what is wanted on the screen, since the picture is shown at half size.
        c.lineWidth = 4;
        // The ribbons come first so that the rosette covers their upper ends.
        c.shape(Path("M-4 20-12 84-26 68-46 74-30 16Z").paired(), color.dark(0.15));
        c.shape(cloud(0, 0, 52, 52, 14), color);
        c.flat(circle(0, 0, 38), kCream, {.line = 2});
        c.emoji(sign, 0, 0, 54, 2);
    });
}

void enterReportIcon(const std::string& kind, void (*draw)(Canvas&)) {
    mainSheet().frame(kind + "_report_icon", {44, 44}, [=](Canvas& c) {
        c.origin(22, 22);
        draw(c);
    });
}

void drawBottlingRoom(Canvas& c) {
    const Path room = inset(c, 0, 10);
    c.fill(room, vertical(0, c.height(), kMint.light(0.4), kTeal.light(0.3)));
    // Needed for the grid and the floor, which run straight to or past the edges; it keeps them
    // within the room's rounded outline.
    const auto inside = c.clip(room);
    // One loop draws both the level and the upright lines. The factor 1.0 turns the counter into a
    // double, because braces do not accept the narrowing from a variable int.
    for (int i = 25; i < 270; i += 25)
        c.stroke(segment({0, 1.0 * i}, {250, 1.0 * i}) + segment({1.0 * i, 0}, {1.0 * i, 270}), kWhite.alpha(0.3), 1.2);
    // Drawn over the grid, so the tiles end where the floor begins.
    c.fill(rect(0, 232, 250, 40), kBrown);
}

/// Keeps time with the bottles, which stand under the spout from frame 8 to frame 31.
void drawToaster(Canvas& c, int frame) {
    // 31 - 8 = 23 frames, as many as there are bottle pictures. Change these limits and the number
    // of bottle frames together.
    const bool pouring = frame >= 8 && frame < 31;
    // While pouring, the slices hop between 14 and 18, changing every three frames: `frame / 3` is
    // a whole-number division, so frame 8 gives 14 and frames 9 to 11 give 18.
    const double popped = pouring ? 14 + 4 * (frame / 3 % 2) : 0;
    c.origin(c.width() / 2 + 9, 142);
    c.lineWidth = 2;
    if (pouring) c.stroke("M0 0V24", kEssence, 5);
    c.shape(polygon({{-24, -26}, {24, -26}, {6, -8}, {6, 0}, {-6, 0}, {-6, -8}}, 2), kSteel);
    for (const double x : {-22, 18}) {
        // The slices are drawn before the housing, which hides their lower ends. Even at 18 up, a
        // slice ends at about -86, below the housing's top at -92, so no gap shows. Raising them
        // by more than 24 would lift them clear of it.
        const auto slice = c.at(x, -92 - popped, 1, x / 4);
        c.shape("M-15 24V-2C-24-16 24-16 15-2V24Z", kWood);
        c.fill("M-11 24V-3C-16-11 16-11 11-3V24Z", kSand.light(0.3));
    }
    // The lever is up while the slices are. Its inner end, from 52 to 56, lies behind the housing.
    c.shape(rect(52, pouring ? -76 : -48, 16, 9, 4), kCharcoal);
    c.shape(rect(-56, -92, 112, 66, 20), kRed, {.gloss = 0.45});
    c.shape(rect(-60, -34, 120, 12, 5), kSteel);
    happyFace(c, 0, -60, 22);
}

}  // namespace

ART(goods) {
    enterGoods("p_cash_01_cn", [](Canvas& c) {
        // The stack that stands farthest back, with the smallest foot, is drawn first, so the
        // nearer ones overlap it. The sacks below follow the same order.
        coinStack(c, 0, 36, 8);
        coinStack(c, -38, 46, 5);
        coinStack(c, 40, 44, 3);
        coin(c, 8, 24, 48);
    });
    enterGoods("p_cash_01", [](Canvas& c) {
        sack(c, -8, 46, 1, kWood);
        coinStack(c, 46, 50, 3);
    });
    enterGoods("p_cash_02_cn", [](Canvas& c) {
        sack(c, 34, 38, 0.85, kTeal);
        sack(c, -22, 46, 1.08, kRed);
        coinStack(c, 54, 52, 2);
        coin(c, -64, 34, 34);
    });
    enterGoods("p_cash_03_cn", [](Canvas& c) {
        chest(c, kBrown.light(0.1), [&] {
            // The first entry must spell out `Point`: the list's type is deduced from it, which
            // bare braces would not allow. The coins go from the top of the heap down, so lower
            // ones lie in front, and the chest's front then covers the foot of the lowest.
            for (const Point p : {Point{0, -42}, {-19, -30}, {20, -31}, {-38, -13}, {38, -14}, {-12, -12}, {13, -13}}) {
                coin(c, p.x, p.y, 33);
            }
        });
        coinStack(c, -64, 52, 3);
        coin(c, 64, 34, 36);
    });
    enterGoods("purchase_00", [](Canvas& c) {
        c.glow(0, 4, 76, kEssence.alpha(0.6));
        essenceBottle(c, 0, -9, 112);
    });
    enterGoods("purchase_01", [](Canvas& c) {
        c.glow(0, 0, 82, kEssence.alpha(0.6));
        // The outer bottles come first, so that the larger one in the middle overlaps them.
        for (const double x : {-46, 46}) essenceBottle(c, x, 3, 82);
        essenceBottle(c, 0, -5, 112);
    });
    enterGoods("purchase_02", [](Canvas& c) {
        chest(c, kPurple, [&] {
            for (const double x : {-30, 30}) essenceBottle(c, x, -26, 60);
            essenceBottle(c, 0, -33, 78);
        });
        essenceBottle(c, -66, 24, 54);
        essenceDrop(c, 66, 32, 36);
    });
    closeUpSheet().frame("purchase_pack_0", {110, 110}, [](Canvas& c) {
        // At this scale the picture is 110 × 1.7 = 187 units wide, about the 190 of the goods
        // above, so things can be placed with similar coordinates.
        c.origin(55, 50, 1 / 1.7);
        c.shadow(0, 58, 76, 12);
        giftBox(c, 0, 2, 116, kRed, kYellow);
        ticket(c, -62, -22, 52, -30);
        coin(c, -52, 42, 46);
        essenceBottle(c, 56, 32, 66);
    });
}

ART(shopDressing) {
    const Sheet sheet = mainSheet();
    sheet.frame("purchase_background", {215, 220}, [](Canvas& c) {
        // The fills and rays below cover the whole picture or reach past it; this clip gives them
        // all the same rounded edge and must live until the last of them.
        const auto box = c.clip(inset(c, 3, 9));
        c.fill(inset(c, 0, 0), radial({107, 100}, 150, kGold, 0xd8553f));
        sunburst(c, {107, 100}, 170, 12, kCream.alpha(0.22));
        c.fill(rect(0, 160, 215, 60), vertical(160, 198, kWell.alpha(0), kWell));
    });
    enterBadge("bestValue", kGreen, "👍");
    enterBadge("mostPopular", kRed, "🔥");
    sheet.frame("greenLight", {340, 340}, [](Canvas& c) {
        // The colour fades to nothing at 170, which is both the rays' length and half the
        // picture's width, so no hard edge shows at the border.
        sunburst(c, {170, 170}, 170, 12, radial({170, 170}, 170, kYellow.light(0.4), kLime.alpha(0)));
        c.glow(170, 170, 120, kYellow.light(0.5).alpha(0.8));
    });
}

ART(reportIcons) {
    enterReportIcon("mpg_cash", [](Canvas& c) { coin(c, 0, 0, 36); });
    enterReportIcon("mpg_oil", [](Canvas& c) { essenceDrop(c, 0, 0, 38); });
    enterReportIcon("cus", [](Canvas& c) { guests(c, 0, 0, 38); });
    enterReportIcon("advence_cus", [](Canvas& c) { c.emoji("👑", 0, 0, 34); });
    enterReportIcon("sauce", [](Canvas& c) {
        // Adds to the origin that `enterReportIcon` has set, so it shrinks the sauce about the
        // middle of the icon.
        c.origin(0, 0, 0.9);
        drawSauce(c, "dragon", 2);
    });
    enterReportIcon("line_speed_up", [](Canvas& c) { c.shape(boltShape().scaled(0.85), kYellow); });
    enterReportIcon("all_line_speed_up", [](Canvas& c) {
        for (const double x : {-7, 7}) c.shape(boltShape().scaled(0.85).moved(x, 0), kOrange);
    });
    enterReportIcon("stock", [](Canvas& c) { c.emoji("📉", 0, 0, 32); });
}

ART(bottlingPlant) {
    const Sheet sheet = mainSheet();
    sheet.frame("background/background", {250, 264}, drawBottlingRoom, Trim::No);
    sheet.frames("machine/machine_%02d", 46, {170, 172}, [](Canvas& c, int i, double) { drawToaster(c, i); });
    // Frame 0 gives 0 and frame 22 exactly 1. The divisor is a double on purpose: whole-number
    // division would give 0 for all but the last frame. Bottle 0 belongs to machine frame 8 and
    // bottle 22 to frame 30.
    sheet.frames("bottle/bottle_%02d", 23, {46, 64},
                 [](Canvas& c, int i, double) { essenceBottle(c, 23, 35, 57, i / 22.0); });
    sheet.frames("REC/rec_%02d", 3, {56, 24}, [](Canvas& c, int i, double) {
        c.fill(inset(c, 1, 11), kWell);
        c.fill(circle(13, 12, 5), kRed.light(0.1 * i));
        c.text("REC", 36, 12, 13, kWhite);
    });
    sheet.frames("conveyerblet/conveyerbelt_%02d", 6, {250, 46}, [](Canvas& c, int, double t) {
        // Runs 5 past the picture on both sides, so neither the belt's ends nor their outline can
        // be seen.
        c.flat(rect(-5, 2, 260, 26), kCharcoal, {.line = 2});
        for (int i = 0; i < 8; ++i) wheel(c, 16 + 31 * i, 16, 8.5, kSteel, -t / 2);
    });
}

ART(ticketScene) {
    // Shown at 1.4 and 1.5 times their size.
    closeUpSheet().frame("ticketFrameBG", {176, 188}, [](Canvas& c) {
        const auto window = c.clip(inset(c, 0, 8));
        c.fill(inset(c, 0, 0), vertical(0, 130, kSky, kSky.light(0.7)));
        c.fill(cloud(130, 34, 28, 11, 8) + cloud(30, 20, 20, 8, 7), kWhite.alpha(0.85));
        c.fill(ellipse(140, 160, 100, 42), kLime.light(0.25));
        c.fill(ellipse(50, 186, 150, 52), kGreen.light(0.25));
        // Set only after the landscape, which is in the picture's own coordinates. From here on
        // (0, 0) is the ground under the tourist's feet, where the shadow lies too.
        c.origin(118, 170, 1.65);
        c.lineWidth = 1;
        c.shadow(0, 0, 18, 5);
        // The hand is given in the scaled coordinates: (-20, -34) comes out at about (85, 114) in
        // the picture.
        drawPerson(c, lookOf("tourist"), {.mood = Mood::Delighted, .level = 4, .leftHand = Point{-20, -34}});
    });
    crispSheet().frames("mpg_ticket_desc_%d", 12, {160, 170}, [](Canvas& c, int, double t) {
        // The absolute value folds the lower half of the wave upwards, so the ticket never sinks
        // below its resting height of y = 132; a value of 1 lifts it to 62.
        const double bounce = std::abs(wave(t / 2));
        ticket(c, 40, 132 - 70 * bounce, 48, -14 + 22 * wave(t));
    });
}

}  // namespace art
