/*
 * Turns text into vector outlines and emoji into bitmaps with Pango and Cairo, then draws both on
 * a canvas. Text is traced at one size, kept in textRun's cache and scaled for each request;
 * lettering centres the result, and Canvas::text strokes and fills it. Emoji take another path:
 * each is rendered once into a square bitmap, kept in a cache of its own and scaled when painted.
 * Both caches are function statics from which nothing is removed.
 */
#include <pango/pangocairo.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "art/kit/Canvas.h"

namespace art {
namespace {

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Outlines are taken at one large size and scaled, so that no hinting distorts them.
constexpr double kOutlineSize = 200;
/// The one size that the emoji font's bitmaps have, and the square that holds them.
constexpr double kEmojiFontSize = 109;
constexpr int kEmojiPixels = 136;

// Sets the size apart from the font string, in device units rather than points, so that no
// resolution setting changes it.
Layout layOut(cairo_t* cr, const std::string& text, const char* font, double size) {
    Layout layout(pango_cairo_create_layout(cr), g_object_unref);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    // Pango would otherwise draw a placeholder box for a character that no font covers.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) throw std::runtime_error("no font has " + text);
    return layout;
}

TextRun traceText(const std::string& text, const char* font) {
    // Unbounded, or Cairo would drop the glyphs that lie far outside it.
    const Surface surface(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
    const Context cr(cairo_create(surface.get()), cairo_destroy);
    const Layout layout = layOut(cr.get(), text, font, kOutlineSize);
    // Pango places a layout by its top left corner. Lifting it by the baseline's depth puts the
    // first baseline on y = 0, as TextRun promises.
    cairo_move_to(cr.get(), 0, -pango_units_to_double(pango_layout_get_baseline(layout.get())));
    pango_cairo_layout_path(cr.get(), layout.get());

    TextRun run;
    cairo_path_t* path = cairo_copy_path(cr.get());
    Point start;
    bool penUp = true;
    // The length counts the header as well as the points after it, so adding it leads to the next
    // header, and point(1) is the first point of a step.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const auto point = [&](int n) { return Point{path->data[i + n].point.x, path->data[i + n].point.y}; };
        const cairo_path_data_type_t type = path->data[i].header.type;
        // Cairo leaves stray moves between glyphs, which would count as ink.
        if (type == CAIRO_PATH_MOVE_TO) {
            // The move is only remembered here. It enters the outline once a line, curve or close
            // follows, so a move followed by another leaves nothing behind.
            start = point(1);
        } else if (penUp) {
            run.outline.moveTo(start);
        }
        penUp = type == CAIRO_PATH_MOVE_TO;
        if (type == CAIRO_PATH_LINE_TO) run.outline.lineTo(point(1));
        if (type == CAIRO_PATH_CURVE_TO) run.outline.curveTo(point(1), point(2), point(3));
        if (type == CAIRO_PATH_CLOSE_PATH) run.outline.close();
    }
    cairo_path_destroy(path);
    // The advance is the logical width, not that of the ink, so it includes the space at the sides
    // of the glyphs.
    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    run.advance = pango_units_to_double(width);
    return run;
}

// The cache owns the surface, so callers must not destroy it.
cairo_surface_t* emojiBitmap(const std::string& glyph) {
    static std::map<std::string, Surface> cache;
    if (const auto found = cache.find(glyph); found != cache.end()) return found->second.get();
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kEmojiPixels, kEmojiPixels), cairo_surface_destroy);
    const Context cr(cairo_create(surface.get()), cairo_destroy);
    const Layout layout = layOut(cr.get(), glyph, "Noto Color Emoji", kEmojiFontSize);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    // Centres the ink, whose offset from the layout's origin is ink.x and ink.y. Ink 128 wide that
    // starts at 4 gives (136 - 128) / 2 - 4 = 0. Integer arithmetic keeps the glyph on whole
    // pixels.
    cairo_move_to(cr.get(), (kEmojiPixels - ink.width) / 2 - ink.x, (kEmojiPixels - ink.height) / 2 - ink.y);
    pango_cairo_show_layout(cr.get(), layout.get());
    return cache.emplace(glyph, std::move(surface)).first->second.get();
}

}  // namespace

// The key leaves out the size because one outline serves all sizes: size 50 gives a scale of 0.25,
// which turns an advance of 120 into 30.
TextRun textRun(const std::string& text, double size, const char* font) {
    static std::map<std::pair<std::string, std::string>, TextRun> cache;
    const auto [entry, isNew] = cache.try_emplace({text, font});
    if (isNew) entry->second = traceText(text, font);
    const double scale = size / kOutlineSize;
    return {entry->second.outline.scaled(scale), entry->second.advance * scale};
}

// Centres the ink rather than the advance or the baseline. Ink from 2 to 12 centred on x = 50
// moves by 50 - 2 - 5 = 43 and spans 45 to 55.
Path lettering(const std::string& text, double x, double y, double size, const char* font) {
    const Path outline = textRun(text, size, font).outline;
    const Box ink = outline.bounds();
    return outline.moved(x - ink.x - ink.w / 2, y - ink.y - ink.h / 2);
}

void Canvas::text(const std::string& text, double x, double y, double size, const Paint& paint, Color edge,
                  double edgeWidth) {
    const Path letters = lettering(text, x, y, size);
    // A stroke in the letters' own paint thickens them by half its width on each side. At size 40
    // it is 1.8 wide, and the default edge stroke is 1.8 + 2 * 3.6 = 9, which leaves 3.6 of edge
    // showing. The edge has to come first, since the later strokes cover its inner part.
    const double plumpness = size * 0.045;
    if (edge.a > 0) stroke(letters, edge, plumpness + 2 * (edgeWidth < 0 ? size * 0.09 : edgeWidth));
    stroke(letters, paint, plumpness);
    fill(letters, paint);
}

void Canvas::emoji(const std::string& glyph, double x, double y, double size, double line) {
    if (line < 0) line = lineWidth;
    const auto paintGlyph = [&] {
        // Scales so that 124 of the bitmap's 136 pixels span `size`; the origin is then the
        // bitmap's centre.
        const Scope scope = at(x, y, size / (kEmojiPixels - 12));
        cairo_set_source_surface(cr_, emojiBitmap(glyph), -kEmojiPixels / 2, -kEmojiPixels / 2);
        cairo_paint(cr_);
    };
    if (line == 0) return paintGlyph();
    // The bitmap reaches 68 / 124, about 0.55 of `size`, from its centre, so 0.6 plus the line
    // holds it all. The clip keeps the group that outlined() pushes small, and has to live until
    // that call returns.
    const double reach = size * 0.6 + line + 1;
    const Scope near = clip(rect(x - reach, y - reach, 2 * reach, 2 * reach));
    outlined(line, kInk, paintGlyph);
}

}  // namespace art
