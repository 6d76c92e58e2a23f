// The tiles that the boards are paved with. Each kind has an edge, which lies under all of its tops and gives the
// outline and the cliff, and four tops, which overlap a little so that no seam shows.
#include "art/board/Board.h"

namespace art {
namespace {

// Enters the paving tiles for six kinds of ground, each as one edge picture and four tops. Land
// and sea each have a shared builder that takes the colours and a pattern function; the builder
// lays the flat surface and then calls the pattern with the number of the top. Patterns draw
// upright in picture coordinates and use iso to place their marks on the ground.
constexpr Size kTileFrame{150, 170};
constexpr int kTops = 4;

using Pattern = void (*)(Canvas&, int top);

Path square(double half, double radius) {
    return rect(-half, -half, 2 * half, 2 * half, radius);
}

// Gives a repeatable spot for a mark: a noise value of 0.5 lands on 0, and 0 and 1 land on -15 and
// 15. Callers ask for x and y in separate calls, so equal arguments must give equal results. The 9
// keeps the y samples apart from the x samples, as top stays below 4.
Point speck(int top, int index) {
    return {-15 + 30 * noise(index, top), -15 + 30 * noise(index, top + 9)};
}

void enterLand(const std::string& kind, Color surface, Color lip, Color cliff, Pattern pattern) {
    const Path outline = square(29, 12);
    enterCentred(boardSheet(), kind + "Edge", kTileFrame, [=](Canvas& c) {
        Iso s(c);
        {
            const auto sea = s.onTop({0, 0, -kSeaDepth});
            c.fill(square(33, 15), kWhite.alpha(0.3));
        }
        // The cliff rises from the sea to -4 and the lip starts at -5, so they overlap by 1 and
        // leave no gap.
        s.prism(square(28, 12), -kSeaDepth, kSeaDepth - 4, cliff);
        for (const Point hole : {Point{-30, 14}, {-13, 24}, {12, 23}, {31, 15}}) {
            c.fill(ellipse(hole.x, hole.y + 5, 2.6, 1.6), cliff.dark(0.3));
        }
        s.prism(square(29.6, 12), -5, 5, lip, {.top = surface.light(0.4)});
    });
    enterCentred(boardSheet(), kind + "%d", kTops, kTileFrame, [=](Canvas& c, int top, double) {
        {
            // The inner block ends the ground plane before the pattern runs; otherwise the marks
            // would be flattened a second time.
            const auto ground = Iso(c).onTop({});
            c.fill(outline, surface);
            if (top % 2) c.fill(square(20.5, 8), surface.light(0.16));
        }
        pattern(c, top);
    });
}

void enterSea(const std::string& kind, Color surface, Color tray, Color rim, Pattern pattern) {
    enterCentred(boardSheet(), kind + "Edge", kTileFrame, [=](Canvas& c) {
        Iso s(c);
        s.prism(square(31, 6), -kSeaDepth - 22, 18, tray);
        s.prism(square(33, 6), -kSeaDepth - 5, 5, rim);
    });
    enterCentred(boardSheet(), kind + "%d", kTops, kTileFrame, [=](Canvas& c, int top, double) {
        // Lowers both the water and its pattern to sea level, so the patterns need not know about
        // the depth.
        c.origin(0, kSeaDepth);
        {
            const auto water = Iso(c).onTop({});
            c.fill(square(25.8, 0), surface);
        }
        pattern(c, top);
    });
}

void tufts(Canvas& c, int top) {
    for (int i = 0; i < 3; ++i) {
        const Point p = speck(top, i);
        const auto place = c.at(iso(p.x, p.y));
        // Tops 2 and 3 swap their first tuft for a white flower.
        if (i == 0 && top > 1) {
            c.fill(cloud(0, 0, 2.6, 2, 5), kWhite);
            c.fill(circle(0, 0, 1.1), kGold);
        } else {
            c.stroke("M-2.5 0-3.5-3M0 0V-4M2.5 0 3.5-3", kGreen.alpha(0.75), 1.1);
        }
    }
}

void crumbs(Canvas& c, int top) {
    for (int i = 0; i < 5; ++i) {
        const Point p = iso(speck(top, i).x, speck(top, i).y);
        c.fill(ellipse(p.x, p.y, 1.5 + i % 3, 0.8 + 0.5 * (i % 3)), kWood.alpha(0.4));
    }
}

void holes(Canvas& c, int top) {
    for (int i = 0; i < 2; ++i) {
        // The fixed y of -9 or 9 keeps the two holes apart, whatever their x.
        const Point p = iso(speck(top, i).x * 0.8, i ? 9 : -9);
        const double radius = 4 + 2 * ((i + top) % 3);
        const Path hole = ellipse(p.x, p.y, radius, radius / 2);
        c.fill(hole.moved(0, 0.9), kCream);
        c.fill(hole, 0xdb9226);
        // The lighter floor is shifted down and clipped to the hole, which leaves the darker back
        // wall showing along the upper edge.
        const auto inside = c.clip(hole);
        c.fill(hole.moved(0.5, 2), 0xf3b232);
    }
}

void ripples(Canvas& c, int top) {
    const Point p = iso(speck(top, 0).x * 0.6, speck(top, 0).y * 0.6);
    c.stroke(Path(top % 2 ? "M-9 0Q-4.5 3 0 0Q4.5 3 9 0" : "M-5 0Q0 3 5 0").moved(p.x, p.y), kWhite.alpha(0.5), 1.3);
}

void broth(Canvas& c, int top) {
    ripples(c, top);
    // Starts at 1 because ripples has already used spot 0. The first drop is large and golden, the
    // other two small and green.
    for (int i = 1; i < 4; ++i) {
        const Point p = iso(speck(top, i).x, speck(top, i).y);
        c.fill(ellipse(p.x, p.y, i == 1 ? 4 : 1.8, i == 1 ? 2 : 1), i == 1 ? kGold.alpha(0.6) : kMoss.alpha(0.8));
    }
}

void stars(Canvas& c, int top) {
    for (int i = 0; i < 5; ++i) {
        const Point p = iso(speck(top, i).x * 1.3, speck(top, i).y * 1.3);
        if (i == 0) c.sparkle(p.x, p.y, 2.5 + top % 2, kYellow.light(0.4));
        c.fill(circle(p.x, p.y, 0.7), (i % 2 ? kSky : kPink).light(0.5));
    }
}

}  // namespace

ART(ground) {
    enterLand("grass", 0x9bd45a, 0x6fbb4c, 0xb47a48, tufts);
    enterLand("bread", 0xf9dfa8, 0xdf9a48, 0xbd7134, crumbs);
    enterLand("cheese", 0xffd750, 0xfcc23c, 0xf2a232, holes);
    enterSea("pond", 0x62c8ee, kBrown.light(0.15), kWood.light(0.2), ripples);
    enterSea("soup", 0xf2763c, 0xdfe9f7, kBlue.light(0.2), broth);
    enterSea("night", 0x3b2a7c, kDeepViolet, kPurple, stars);
}

}  // namespace art
