// The title, "Dine at Mossgate": three words whose widths fill the places the cover gives them, or one Chinese picture.
#include "art/cover/Cover.h"

namespace art {
namespace {

/// Plump letters with a dark side, on a cream sticker.
void drawWord(Canvas& c, const Path& word, double plumpness, Color top, Color bottom) {
    constexpr double kDepth = 7;
    const Path solid = word + word.moved(0, kDepth / 2) + word.moved(0, kDepth);
    const auto paint = [&](const Path& path, const Paint& with, double grown) {
        c.stroke(path, with, plumpness + 2 * grown);
        c.fill(path, with);
    };
    const Box box = word.bounds();
    paint(solid.moved(0, 5), kShadow.alpha(0.3), 11);
    paint(solid, kWhite, 11);
    paint(solid, kInk, 4.5);
    paint(solid, bottom.dark(0.38), 0);
    paint(word, top.light(0.65), 0);
    paint(word.moved(0.5, 1.5), vertical(box.y, box.y + box.h * 0.85, top, bottom), -1.4);
}

/// Moss grows on everything above the line `hem`.
void drawMossyWord(Canvas& c, const Path& word, double plumpness, double hem) {
    drawWord(c, word, plumpness, kYellow, kOrange.mix(kGold, 0.25));
    Path moss = rect(0, 0, c.width(), hem);
    for (int i = 0; i * 13 < c.width(); ++i) moss += capsule({13.0 * i, 0}, {13.0 * i, hem + 7 * noise(i)}, 7);
    for (const bool shade : {true, false}) {
        const auto grown = c.clip(moss.moved(0, shade ? 3 : 0));
        const Paint green = shade ? Paint(kMoss) : vertical(hem - 40, hem + 10, kLime.light(0.3), kGreen);
        c.stroke(word, green, plumpness);
        c.fill(word, green);
    }
}

}  // namespace

ART(title) {
    const Sheet sheet = Sheet("Cover").neverReduced();
    sheet.frame("cover/title_0", {290, 180}, [](Canvas& c) {
        drawWord(c, bouncyLettering({"D", "i", "n", "e"}, 145, 82, 108), 8, kRed.light(0.35), kRed);
    });
    sheet.frame("cover/title_1", {130, 180}, [](Canvas& c) {
        c.fill(circle(61, 99, 54), kShadow.alpha(0.3));
        c.fill(circle(61, 94, 54), kWhite);
        c.flat(circle(61, 94, 44), kCream, {.line = 4, .ink = kInk});
        c.stroke(circle(61, 94, 37), kTeal, 3);
        c.text("at", 61, 92, 50, kInk);
    });
    sheet.frame("cover/title_2", {700, 180}, [](Canvas& c) {
        drawMossyWord(c, bouncyLettering({"M", "o", "s", "s", "g", "a", "t", "e"}, 340, 90, 130), 9, 56);
    });
    // The cover fits the picture's width to the screen; the margins keep the title from growing too tall.
    sheet.frame("cover/title_cn", {960, 200}, [](Canvas& c) {
        drawMossyWord(c, bouncyLettering({"苔", "门", "小", "馆"}, 480, 96, 150), 5, 52);
    });
}

}  // namespace art
