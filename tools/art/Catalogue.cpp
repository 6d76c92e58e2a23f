/*
 * Gathers what the drawing files declare into one catalogue. Blocks are first registered through
 * enlist; collectCatalogue then runs them in that order, and they call Sheet, picture, tileSet and
 * bitmapFont to add entries. Drawings are only stored here, to be run when the output is written.
 */
#include "tools/art/Catalogue.h"

#include <cstdarg>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace art {
namespace {

Catalogue catalogue;

// A static inside a function is built on first use, so enlist works even while other files'
// globals are still being initialised.
std::vector<void (*)()>& blocks() {
    static std::vector<void (*)()> all;
    return all;
}

// One set serves all kinds of entry. Frames and aliases add " of " and their sheet, so two sheets
// may use the same frame name.
void claim(const std::string& name) {
    static std::set<std::string> taken;
    if (!taken.insert(name).second) throw std::runtime_error(name + " is drawn twice");
}

}  // namespace

Sheet::Sheet(std::string name, double pixelsPerPoint) : name_(std::move(name)) {
    // Opening a known sheet again leaves its entries alone, so several files can add to it as long
    // as they agree on the scale.
    const auto [sheet, isNew] = catalogue.sheets.try_emplace(name_, SheetEntries{pixelsPerPoint});
    if (sheet->second.scale != pixelsPerPoint) throw std::runtime_error(name_ + " is opened with two scales");
}

void Sheet::frame(const std::string& name, Size size, Drawing drawing, Trim trim) const {
    claim(name + " of " + name_);
    catalogue.sheets[name_].frames.push_back({name, size, std::move(drawing), trim});
}

void Sheet::frames(const std::string& pattern, int count, Size size, const Motion& motion) const {
    for (int i = 0; i < count; ++i) {
        // The phase never reaches 1: four frames get 0, 0.25, 0.5 and 0.75, so a loop does not
        // show its first frame twice. The motion is captured by value because it runs after this
        // call has returned.
        frame(named(pattern.c_str(), i), size, [=](Canvas& c) { motion(c, i, static_cast<double>(i) / count); });
    }
}

void Sheet::alias(const std::string& name, const std::string& original) const {
    claim(name + " of " + name_);
    catalogue.sheets[name_].originalOfAlias[name] = original;
}

void Sheet::keepApart(const std::string& name) const {
    catalogue.sheets[name_].apart.insert(name);
}

Sheet Sheet::neverReduced() const {
    catalogue.sheets[name_].neverReduced = true;
    return *this;
}

void picture(const std::string& file, Size size, Drawing drawing) {
    claim(file);
    catalogue.pictures.push_back({file, size, std::move(drawing), Trim::No});
}

void tileSet(const std::string& file, Size size, Drawing drawing) {
    picture(file, size, std::move(drawing));
    catalogue.pictures.back().plainCopy = true;
}

void bitmapFont(const std::string& file, int lineHeight, std::vector<Glyph> glyphs) {
    claim(file);
    catalogue.fonts.push_back({file, lineHeight, std::move(glyphs)});
}

std::string named(const char* pattern, ...) {
    // Longer results are cut to 511 characters.
    char text[512];
    va_list arguments;
    va_start(arguments, pattern);
    std::vsnprintf(text, sizeof text, pattern, arguments);
    va_end(arguments);
    return text;
}

bool enlist(void (*entries)()) {
    blocks().push_back(entries);
    return true;
}

const Catalogue& collectCatalogue() {
    for (const auto block : blocks()) block();
    return catalogue;
}

}  // namespace art
