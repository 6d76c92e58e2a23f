/*
 * Draws all entries whose names match a pattern onto one labelled picture. The cells are laid out
 * first, which also yields the size of the sheet, and a single drawing then paints them through
 * the ordinary Bitmap constructor.
 */
#include <regex.h>

#include <algorithm>
#include <stdexcept>

#include "tools/art/Bitmap.h"
#include "tools/art/Output.h"

namespace art {
namespace {

constexpr double kSheetWidth = 1900;
constexpr double kGap = 6;
constexpr double kLabelSize = 11;
constexpr double kLabelHeight = 16;
constexpr Color kBackdrop{0xc9b79c};
constexpr Color kCell{0xe6d7bb};

std::vector<Entry> select(const Catalogue& catalogue, const std::string& pattern) {
    std::vector<Entry> entries = catalogue.pictures;
    for (const auto& [name, sheet] : catalogue.sheets) {
        entries.insert(entries.end(), sheet.frames.begin(), sheet.frames.end());
    }
    for (const FontEntry& font : catalogue.fonts) {
        for (const Glyph& glyph : font.glyphs) {
            // A glyph takes its font's file name, so a pattern selects or drops a font as a whole.
            entries.push_back({font.file, {1.0 * glyph.width, 1.0 * font.lineHeight}, glyph.drawing});
        }
    }
    regex_t expression;
    if (regcomp(&expression, pattern.c_str(), REG_EXTENDED | REG_NOSUB)) throw std::runtime_error("bad pattern");
    std::erase_if(entries, [&](const Entry& e) { return regexec(&expression, e.name.c_str(), 0, nullptr, 0) != 0; });
    regfree(&expression);
    if (entries.empty()) throw std::runtime_error("nothing matches " + pattern);
    return entries;
}

void drawCell(Canvas& c, const Entry& entry, Box cell, double zoom) {
    const Path label = lettering(entry.name, 0, 0, kLabelSize, "Noto Sans");
    // Long names are narrowed to the cell, never widened: a label 120 wide over a cell 60 wide is
    // scaled by 0.5.
    const double squeeze = std::min(1.0, cell.w / label.bounds().w);
    // The label lies below the cell, so it has to be drawn before the clip is set.
    c.fill(label.scaled(squeeze, 1).moved(cell.x + cell.w / 2, cell.y + cell.h + kLabelHeight / 2), kInk);
    const Path area = rect(cell.x, cell.y, cell.w, cell.h);
    c.fill(area, kCell);
    const auto inside = c.clip(area);
    c.faded(1, [&] {
        c.origin(cell.x, cell.y, zoom);
        // A canvas of the entry's own size in points gives the drawing the same dimensions as when
        // it is rendered alone.
        Canvas canvas(c.context(), entry.size.w, entry.size.h);
        entry.drawing(canvas);
    });
}

}  // namespace

void writeContactSheet(const Catalogue& catalogue, const std::string& pattern, double zoom,
                       const std::filesystem::path& file) {
    const std::vector<Entry> entries = select(catalogue, pattern);
    std::vector<Box> cells;
    Point pen{kGap, kGap};
    Size size;
    for (const Entry& entry : entries) {
        const double w = static_cast<int>(entry.size.w * zoom), h = static_cast<int>(entry.size.h * zoom);
        // size.h already includes the label and gap of the lowest cell, so the next row can start
        // there: a first row of cells 100 high ends at 6 + 100 + 16 + 6 = 128. An entry wider than
        // the sheet does not wrap when it comes first, and it widens the sheet.
        if (pen.x + w > kSheetWidth && !cells.empty()) pen = {kGap, size.h};
        cells.push_back({pen.x, pen.y, w, h});
        pen.x += w + kGap;
        size = {std::max(size.w, pen.x), std::max(size.h, pen.y + h + kLabelHeight + kGap)};
    }
    const auto draw = [&](Canvas& c) {
        c.fill(rect(0, 0, size.w, size.h), kBackdrop);
        for (size_t i = 0; i < entries.size(); ++i) drawCell(c, entries[i], cells[i], zoom);
    };
    // The scale is 1 because the layout is already in pixels; the zoom is applied inside each
    // cell.
    Bitmap({"contact sheet", size, draw}, 1).save(file);
}

}  // namespace art
