/*
 * Turns a drawing callback into the named pictures of a prop, one set per colour variant, and
 * supplies shared pieces such as legs, pots and awnings for those callbacks to use. decoration()
 * looks up the footprint, puts the canvas origin at its middle and hands the callback a canvas, an
 * Iso on that canvas and the variant. The helpers keep no state between calls and paint straight
 * onto the canvas, so whatever is drawn later covers what came before, and callers must work from
 * back to front.
 */
#include "art/rooms/Decoration.h"

#include <cmath>

#include "art/rooms/Tiles.h"

namespace art {

void decoration(const Sheet& sheet, const std::string& name, const DecorationFrames& frames,
                const std::function<void(Canvas&, Iso&, const Variant&)>& drawing) {
    const maps::Prop& prop = maps::kProps.at(maps::indexOf(maps::kProps, name));
    // A 1 x 1 prop on 24-unit tiles has a span of 48, so the default frames give a picture of 148
    // x 142 with its origin at (74, 130).
    const double span = (prop.width + prop.depth) * kTile;
    // The game stands the middle of the picture's lower edge level with the footprint's front corner.
    const Size size{span + 2 * frames.overhang, frames.height + span / 4};
    for (int variant = 0; variant < static_cast<int>(frames.variants.size()); ++variant) {
        // Captures by copy, so the callback holds its own drawing and colours and does not lean on
        // the caller's temporaries.
        sheet.frames(name + named("_m%02d", variant) + "_f%02d", frames.frames, size, [=](Canvas& c, int, double t) {
            c.origin(size.w / 2, frames.height);
            Iso s(c);
            drawing(c, s, {variant, frames.variants[variant], t});
        });
    }
}

void drawItem(Canvas& c, const char* emoji, Point3 foot, double size) {
    const Point at = iso(foot.x, foot.y, foot.z);
    c.shadow(at.x + 1, at.y, size * 0.45, size * 0.2, 0.22);
    c.emoji(emoji, at.x, at.y - size * 0.4, size, 0.7);
}

void drawLegs(Iso& s, Point3 middle, double w, double d, double height, Color color, double thickness) {
    // Goes from the smallest x and y to the largest, so nearer legs cover farther ones.
    for (const double y : {-d / 2, d / 2}) {
        for (const double x : {-w / 2, w / 2}) {
            s.block({middle.x + x, middle.y + y, middle.z}, {thickness, thickness, height}, color,
                    {.round = 1, .line = 1});
        }
    }
}

void drawFoliage(Canvas& c, double x, double y, double rx, double ry, Color color) {
    // A crown with rx below 28.8 gets the minimum of 7 bumps.
    const int bumps = std::max(7, static_cast<int>(rx / 3.6));
    const Path crown = cloud(x, y, rx, ry, bumps);
    c.flat(crown, color.mix(kMoss, 0.2).dark(0.16));
    // Keeps the lighter masses and the tufts inside the crown until the function returns.
    const auto inside = c.clip(crown);
    c.fill(cloud(x - rx * 0.12, y - ry * 0.22, rx * 0.95, ry * 0.88, bumps), color);
    c.fill(cloud(x - rx * 0.28, y - ry * 0.45, rx * 0.55, ry * 0.42, 7), color.mix(kYellow, 0.22).light(0.14));
    for (int i = 0; i < rx / 7; ++i) {
        const Point tuft = polar(0.3 + 0.4 * noise(i, bumps), i * 137);
        c.stroke(Path("M-3 0Q0 3 3 0").moved(x + tuft.x * rx, y + tuft.y * ry), color.dark(0.2), 1);
    }
}

void drawBlossoms(Canvas& c, Box area, int count, Color color, double radius) {
    for (int i = 0; i < count; ++i) {
        // The square root spreads the spots evenly by area. With a count of 5 the distances run
        // from 0.16 to 0.47 of the box, so centres stay within its inscribed ellipse.
        const Point spot = polar(std::sqrt((i + 0.5) / count) / 2, i * 137.5);
        const Point at{area.x + area.w * (0.5 + spot.x), area.y + area.h * (0.5 + spot.y)};
        c.flat(cloud(at.x, at.y, radius, radius, 5), color.light(0.25 * noise(i)), {.line = 0.45});
        c.fill(circle(at.x, at.y, radius * 0.35), kYellow);
    }
}

void drawPot(Canvas& c, Iso& s, Color color) {
    c.shadow(2, 1, 19, 10);
    s.cylinder({}, 7.5, 15, color, {.taper = 1.3});
    s.cylinder({0, 0, 15}, 11, 4, color);
    c.fill(ellipse(0, -19, 12, 5.5), kBrown.dark());
}

void drawLantern(Canvas& c, double x, double y, double radius, Color color) {
    const auto lantern = c.at(x, y);
    c.stroke(segment({0, radius}, {0, radius * 1.8}), kGold, 2);
    // Reaches 0.15 of the radius past the body at top and bottom, so the body drawn next leaves
    // two gold caps.
    c.flat(rect(-radius * 0.45, -radius * 1.15, radius * 0.9, radius * 2.3, 1), kGold, {.line = 0.8});
    c.flat(ellipse(0, 0, radius * 1.1, radius), radial({-1, -1}, radius * 1.1, color.mix(kYellow, 0.6), color));
    c.stroke(ellipse(0, 0, radius * 0.55, radius), color.dark(0.2).alpha(0.6), 0.7);
}

void drawAwningEdge(Canvas& c, double left, double right, double top, double height, int stripes, Color color) {
    const double width = (right - left) / stripes;
    // The square upper half joined to a rounded full-length piece keeps the top corners square and
    // scallops the lower end.
    const auto flap = [&](int i) {
        return rect(left + i * width, top, width, height / 2) + rect(left + i * width, top, width, height, width / 2);
    };
    // Outlines go down for the whole row first; the second pass then covers the lines between
    // neighbouring flaps.
    for (int i = 0; i < stripes; ++i) c.flat(flap(i), color, {.line = 0.9});
    for (int i = 0; i < stripes; ++i) c.fill(flap(i), i % 2 ? kCream : color);
}

void drawAwning(Canvas& c, Point3 back, double width, double reach, double drop, Color color) {
    Iso s(c);
    // The result is odd, so both ends show the main colour: a width of 72 gives 7 stripes.
    const int stripes = static_cast<int>(width / 24) * 2 + 1;
    const double front = back.y + reach, low = back.z - drop;
    const auto strip = [&](double from, double to, Color fill, double line) {
        s.face({{from, back.y, back.z}, {to, back.y, back.z}, {to, front, low}, {from, front, low}}, fill,
               {.line = line});
    };
    strip(back.x, back.x + width, color.light(0.15), 1.2);
    for (int i = 1; i < stripes; i += 2) {
        strip(back.x + i * width / stripes, back.x + (i + 1) * width / stripes, kWhite, 0);
    }
    // The valance hangs from the low front edge and shares the stripe count, which keeps its flaps
    // in line with the slope.
    const auto edge = s.onLeft({back.x, front, low});
    drawAwningEdge(c, 0, width, 0, 11, stripes, color);
}

void drawBunting(Canvas& c, double left, double right, double y) {
    constexpr Color kFlags[] = {kRed, kGold, kTeal, kPink, kBlue};
    const int count = static_cast<int>((right - left) / 11);
    std::vector<Point> cord;
    // One more point than there are flags, since each flag hangs between two neighbours.
    for (int i = 0; i <= count; ++i) cord.push_back({left + (right - left) * i / count, y + 7 * wave(0.5 * i / count)});
    for (int i = 0; i < count; ++i) {
        c.flat(polygon({cord[i], cord[i + 1], (cord[i] + cord[i + 1]) * 0.5 + Point{0, 10}}), kFlags[i % 5],
               {.line = 0.5});
    }
    c.stroke(polyline(cord), kInk, 0.8);
}

}  // namespace art
