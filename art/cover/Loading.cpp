// The two loading screens, the game's and the board game's. They show before any sheet is loaded, so all are loose.
#include "art/cover/Cover.h"

namespace art {
namespace {

/// Backdrops are scaled to the screen's height; these proportions cover a screen of 21:9.
constexpr Size kBackdrop{760, 320};

void drawCountryside(Canvas& c, Color zenith, double horizon) {
    c.fill(rect(0, 0, kBackdrop.w, kBackdrop.h), vertical(0, horizon, zenith, kCream.light(0.4)));
    for (const Box p : {Box{50, 60, 46}, {190, 26, 28}, {430, 36, 38}, {540, 104, 30}, {690, 56, 50}})
        puff(c, p.x, p.y, p.w, 0.85);
    for (int i = 0; i < 5; ++i)
        c.fill(ellipse(40 + 175 * i, horizon + 26, 130, 46 + 16 * noise(i)), kMint.mix(kLime, 0.3));
    for (int i = 0; i < 4; ++i) c.fill(ellipse(110 + 200 * i, horizon + 40, 160, 44), kLime.light(0.25));
    c.fill(rect(0, horizon + 16, kBackdrop.w, kBackdrop.h),
           vertical(horizon + 16, kBackdrop.h, kLime.light(0.25), kLime.mix(kGreen, 0.4)));
    c.lineWidth = 1.6;
    for (int i = 0; i < 8; ++i) {
        tree(c, 24 + 101 * i + 30 * noise(i, 1), horizon + 18 + 6 * noise(i, 2), 0.3 + 0.12 * noise(i, 3),
             i % 3 == 1 ? kPink : kGreen);
    }
}

/// Wide enough for the walker on either of its two lines.
void drawLane(Canvas& c) {
    c.fill(rect(0, 234, kBackdrop.w, 50), kSand.dark(0.1));
    c.fill(rect(0, 236, kBackdrop.w, 46), kSand.light(0.35));
    for (int i = 0; i < 40; ++i) c.fill(ellipse(19 * i + 10 * noise(i), 241 + 36 * noise(i, 1), 3.5, 1.4), kSand);
}

void drawMark(Canvas& c, const std::string& name, Color color, const Path& emblem) {
    c.flat(rect(c.width() / 2 - 62, 8, 124, 124, 36), vertical(8, 132, color.light(0.25), color),
           {.line = 5, .ink = kInk});
    c.fill(emblem.moved(c.width() / 2, 70), kCream);
    c.text(name, c.width() / 2, 186, 72, kInk);
}

void drawAdvisory(Canvas& c) {
    c.text("健康游戏忠告", 450, 12, 15, kInk);
    c.text(
        "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活"
        "。",
        450, 36, 15, kInk);
}

void drawBoardPath(Canvas& c) {
    constexpr Color kSquares[] = {kRed, kGold, kBlue, kCream, kPurple, kTeal};
    for (int i = 0; i < 19; ++i) {
        const auto square = c.at(2 + 42 * i, 272 - 9 * wave(i / 9.0));
        Iso(c).cylinder({}, 14, 5, kSquares[i % 6]);
    }
}

void drawTrippers(Canvas& c) {
    const auto hike = [&](const char* look, double x, double t) {
        Pose pose = walking(t);
        pose.mood = Mood::Delighted;
        stand(c, look, x, 404, 2.1, pose, true);
    };
    hike("student", 70, 0.75);
    hike("tourist", 190, 0.25);
    hike("gateKeeper", 320, 0.7);
}

void drawFlyingDie(Canvas& c) {
    const auto place = c.at(400, 190, 1, 16);
    c.lineWidth = 2.4;
    c.stroke("M-96 56Q-84 22-60 6M-76 70Q-68 50-54 38", kWhite, 5);
    c.shape(rect(-38, -38, 76, 76, 18), kWhite, {.shade = 1.5});
    c.fill(circle(-18, -18, 7).paired() + circle(-18, 18, 7).paired(), kNavy);
    c.fill(circle(0, 0, 7), kRed);
}

/// The word is drawn dull on the cover, and the mask lets its bright twin show as loading goes on.
void enterLoadingWord(const std::string& language, const std::vector<std::string>& letters, Size size) {
    const auto word = [=] { return bouncyLettering(letters, size.w / 2, size.h / 2, 74); };
    picture("loading_cover_" + language + ".png", size, [=](Canvas& c) {
        c.stroke(word(), kWhite, 22);
        c.stroke(word(), kInk, 12);
        c.stroke(word(), kCream, 4);
        c.fill(word(), kCream);
    });
    picture("loading_mask_" + language + ".png", size, [=](Canvas& c) {
        // The game lays the stencil one point lower than the cover.
        const Paint gold = vertical(20, 80, kYellow, kOrange);
        c.stroke(word().moved(0, -0.5), gold, 5);
        c.fill(word().moved(0, -0.5), gold);
    });
}

}  // namespace

ART(launchScreen) {
    picture("launchBG.png", kBackdrop, [](Canvas& c) {
        drawCountryside(c, kSky, 204);
        drawLane(c);
    });
    constexpr Size kMark{400, 230};
    picture("zenvoro_black_logo.png", kMark, [](Canvas& c) {
        drawMark(
            c, "ZENVORO", kRed,
            capsule({-26, -28}, {26, -28}, 10) + capsule({26, -28}, {-26, 28}, 10) + capsule({-26, 28}, {26, 28}, 10));
    });
    picture("studioLogo.png", {300, 173}, [](Canvas& c) {
        Canvas enlarged(c.context(), 400, 230);
        c.origin(0, 0, 0.75);
        drawMark(enlarged, "IRONVALE", kNavy, polygon({{-44, 32}, {-18, -30}, {2, 8}, {20, -16}, {44, 32}}, 5));
    });
    picture("TolmIcon.png", {700, 230}, [](Canvas& c) { drawMark(c, "Tolm", kTeal, star(0, 3, 46, 22, 5, 5)); });
    picture("statement.png", {900, 48}, drawAdvisory);
}

ART(boardLoadingScreen) {
    // Shown unfiltered, so it needs more pixels.
    constexpr double kFiner = 1.5;
    picture("mpg_loading_l1.png", {kBackdrop.w * kFiner, kBackdrop.h * kFiner}, [](Canvas& c) {
        c.origin(0, 0, kFiner);
        drawCountryside(c, kSky.mix(kPink, 0.15), 204);
        drawBoardPath(c);
    });
    picture("mpg_loading_l2.png", {400, 480}, drawTrippers);
    picture("mpg_loading_l3.png", {460, 480}, drawFlyingDie);

    // The English bar hides the bright word and slides off to the lower right; the Chinese one is a rising tide.
    enterLoadingWord("en", {"O", "f", "f", " ", "w", "e", " ", "g", "o", "!"}, {460, 110});
    picture("loading_bg_en.png", {460, 410}, [](Canvas& c) { c.fill(rect(0, 0, 460, 410), kCream); });
    enterLoadingWord("cn", {"出", "发", "啦"}, {280, 110});
    picture("loading_bg_cn.png", {380, 312}, [](Canvas& c) {
        Path tide = rect(0, 8, 380, 304);
        for (int x = 0; x <= 380; x += 38) tide += ellipse(x, 9, 17, 8);
        c.fill(tide, vertical(0, 100, kYellow, kOrange));
    });
}

}  // namespace art
