/*
 * Renders catalogue entries and writes them as sheets, pictures and bitmap fonts. For a sheet,
 * writeSheet trims each frame, stores equal pixels once, packs the results onto pages and lists
 * the frames in a plist. The map from bitmap to place links these steps: frames hold iterators
 * into it, writePage fills in the places, and writePlist reads them, so it must come last. Fonts
 * are laid out in simple rows and saved through writePicture, with a text file describing the
 * glyphs.
 */
#include "tools/art/Output.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <stdexcept>

#include "tools/art/Bitmap.h"

namespace art {
namespace {

constexpr int kPageSize = 4096;
constexpr int kWidthStep = 8;
constexpr int kExtrusion = 2;
constexpr int kFontPageWidth = 512;

struct Place {
    std::string texture;
    int x = 0, y = 0;
};
/// Keyed by pixels, so that identical frames are stored once.
using Places = std::map<Bitmap, Place>;

// Several frames can share one stored bitmap and still differ in ink offset and source size. The
// iterator stays valid because inserting into a std::map moves no elements.
struct Frame {
    Places::const_iterator stored;
    PixelRect ink;
    int sourceWidth = 0, sourceHeight = 0;
};

// Width and height are the extent that the placed rectangles really use, which may be less than
// the page offered to the packer.
struct Packing {
    std::vector<stbrp_rect> rects;
    int width = 0, height = 0;
    bool holdsAll = false;
};

Packing pack(std::vector<stbrp_rect> rects, int pageWidth) {
    // With as many nodes as the page is wide, the packer can use exact widths without rounding
    // them up.
    std::vector<stbrp_node> nodes(pageWidth);
    stbrp_context packer;
    stbrp_init_target(&packer, pageWidth, kPageSize, nodes.data(), pageWidth);
    Packing packing{.holdsAll = stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size())) != 0};
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        packing.width = std::max(packing.width, rect.x + rect.w);
        packing.height = std::max(packing.height, rect.y + rect.h);
    }
    // The packer returns the rectangles in their original order, so callers can match them to
    // their bitmaps by index.
    packing.rects = std::move(rects);
    return packing;
}

/// How much of a page stays empty depends erratically on its width, so many are tried.
Packing packTightly(const std::vector<stbrp_rect>& rects) {
    Packing best = pack(rects, kPageSize);
    // If the full width cannot hold everything, that packing stands and the remainder goes to a
    // later page. Otherwise widths 4088, 4080 and so on down to 8 are tried, and the smallest used
    // area that still holds all wins.
    for (int width = kPageSize - kWidthStep; best.holdsAll && width > 0; width -= kWidthStep) {
        Packing other = pack(rects, width);
        if (other.holdsAll && other.width * other.height < best.width * best.height) best = std::move(other);
    }
    return best;
}

/// Packs as many of the waiting bitmaps as fit on one page, saves it and returns the rest.
std::vector<Places::iterator> writePage(const std::vector<Places::iterator>& waiting,
                                        const std::filesystem::path& file) {
    std::vector<stbrp_rect> rects;
    for (const auto& bitmap : waiting) {
        rects.push_back({.w = bitmap->first.width() + 2 * kExtrusion, .h = bitmap->first.height() + 2 * kExtrusion});
    }
    const Packing packing = packTightly(rects);
    rects = packing.rects;

    Bitmap page(packing.width, packing.height);
    std::vector<Places::iterator> rest;
    for (size_t i = 0; i < rects.size(); ++i) {
        if (!rects[i].was_packed) {
            rest.push_back(waiting[i]);
            continue;
        }
        auto& [bitmap, place] = *waiting[i];
        // The place names the bitmap's own corner inside its extruded border: a rectangle packed
        // at 0, 0 gives 2, 2.
        place = {file.filename(), rects[i].x + kExtrusion, rects[i].y + kExtrusion};
        page.paste(bitmap, place.x, place.y, kExtrusion);
    }
    page.save(file);
    return rest;
}

// A plist dictionary is a flat run of key and value elements, so the two must be appended
// together. The value node is returned for the caller to fill.
pugi::xml_node addValue(pugi::xml_node dict, const std::string& key, const char* type) {
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(type);
}

void writePlist(const std::string& name, const SheetEntries& sheet, const std::map<std::string, Frame>& frames,
                const std::filesystem::path& folder) {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node root = plist.append_child("dict");
    const std::string firstPage = name + ".png";
    addValue(root, "texture", "string").text() = firstPage.c_str();
    addValue(root, "scale", "real").text() = sheet.scale;
    // In a plist a boolean is an empty element called true, so there is no text to set.
    if (sheet.neverReduced) addValue(root, "neverReduced", "true");
    const pugi::xml_node list = addValue(root, "frames", "dict");
    for (const auto& [frameName, frame] : frames) {
        const pugi::xml_node dict = addValue(list, frameName, "dict");
        const Place& place = frame.stored->second;
        // Frames without a texture of their own belong to the first page, named once at the root.
        if (place.texture != firstPage) addValue(dict, "texture", "string").text() = place.texture.c_str();
        const std::pair<const char*, int> fields[] = {{"x", place.x},
                                                      {"y", place.y},
                                                      {"w", frame.ink.w},
                                                      {"h", frame.ink.h},
                                                      {"left", frame.ink.x},
                                                      {"top", frame.ink.y},
                                                      {"sourceW", frame.sourceWidth},
                                                      {"sourceH", frame.sourceHeight}};
        for (const auto& [key, value] : fields) addValue(dict, key, "integer").text() = value;
    }
    if (!document.save_file((folder / (name + ".plist")).c_str(), "")) throw std::runtime_error("cannot write " + name);
}

}  // namespace

void writeSheet(const std::string& name, const SheetEntries& sheet, const std::filesystem::path& folder) {
    Places places;
    std::vector<Places::iterator> waiting, apart;
    std::map<std::string, Frame> frames;
    for (const Entry& entry : sheet.frames) {
        const Bitmap whole(entry, sheet.scale);
        const PixelRect ink =
            entry.trim == Trim::Yes ? whole.inkBounds() : PixelRect{0, 0, whole.width(), whole.height()};
        // The border counts towards the limit, so a side may be at most 4092 pixels. This also
        // means that every page takes at least one waiting bitmap, without which the loop below
        // would not end.
        if (std::max(ink.w, ink.h) + 2 * kExtrusion > kPageSize) throw std::runtime_error(entry.name + " fits no page");
        // The key is the trimmed picture, so frames that show the same ink at different offsets
        // share one place.
        const auto [stored, isNew] = places.try_emplace(whole.cropped(ink));
        // For identical pixels, the first frame entered decides which list they join.
        if (isNew) (sheet.apart.contains(entry.name) ? apart : waiting).push_back(stored);
        frames[entry.name] = {stored, ink, whole.width(), whole.height()};
    }
    for (const auto& [alias, original] : sheet.originalOfAlias) {
        if (!frames.contains(original)) throw std::runtime_error(alias + " stands for the missing " + original);
        // An alias copies the whole record and adds no pixels.
        frames[alias] = frames[original];
    }
    // The plist names this texture in any case, so a sheet with nothing waiting gets a transparent
    // pixel as its page.
    if (waiting.empty()) Bitmap(1, 1).save(folder / (name + ".png"));
    for (int page = 1; !waiting.empty(); ++page) {
        // The pages are called name.png, name-2.png, name-3.png and so on.
        waiting = writePage(waiting, folder / (page == 1 ? name + ".png" : named("%s-%d.png", name.c_str(), page)));
    }
    if (!apart.empty()) writePage(apart, folder / (name + "-apart.png"));
    writePlist(name, sheet, frames, folder);
}

void writePicture(const Entry& picture, const std::filesystem::path& folder) {
    std::filesystem::path file = folder / picture.name;
    if (picture.plainCopy) Bitmap(picture, 1).save(file);
    Bitmap(picture, kPixelsPerPoint).save(file.replace_filename(file.stem().string() + "@2x.png"));
}

void writeFont(const FontEntry& font, const std::filesystem::path& folder) {
    std::vector<Point> corners;
    std::string chars;
    int x = 1, y = 1;
    for (const Glyph& glyph : font.glyphs) {
        // Cells keep one unit clear at the page edge and two between neighbours. After a glyph 20
        // wide at x = 1, the next starts at 23.
        if (x + glyph.width + 1 > kFontPageWidth) {
            x = 1;
            y += font.lineHeight + 2;
        }
        corners.push_back({static_cast<double>(x), static_cast<double>(y)});
        // The offset centres the drawn cell on the advance: width 24 with advance 20 gives -2, so
        // the cell overhangs by 2 on both sides.
        chars += named("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=0 xadvance=%d page=0 chnl=15\n",
                       static_cast<int>(glyph.code), x, y, glyph.width, font.lineHeight,
                       (glyph.advance - glyph.width) / 2, glyph.advance);
        x += glyph.width + 2;
    }
    const int height = y + font.lineHeight + 1;
    const std::filesystem::path page = std::filesystem::path(font.file).replace_extension(".png");
    const auto drawPage = [&](Canvas& c) {
        for (size_t i = 0; i < corners.size(); ++i) {
            const auto place = c.at(corners[i]);
            // The clip keeps a glyph that overshoots its cell from painting over its neighbours.
            const auto cell = c.clip(rect(0, 0, font.glyphs[i].width, font.lineHeight));
            Canvas glyphCanvas(c.context(), font.glyphs[i].width, font.lineHeight);
            font.glyphs[i].drawing(glyphCanvas);
        }
    };
    writePicture({page, {kFontPageWidth, static_cast<double>(height)}, drawPage}, folder);

    std::ofstream out(folder / font.file);
    out << named("info face=\"%s\" size=%d\n", page.stem().c_str(), font.lineHeight)
        << named("common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1\n", font.lineHeight, font.lineHeight,
                 kFontPageWidth, height)
        << named("page id=0 file=\"%s\"\nchars count=%zu\n", page.filename().c_str(), font.glyphs.size()) << chars;
    // A file that failed to open is caught here too, since the stream stays in its failed state.
    if (!out.flush()) throw std::runtime_error("cannot write " + font.file);
}

}  // namespace art
