// Everything that one group's drawing files have entered.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/kit/Art.h"

namespace art {

struct Entry {
    std::string name;
    Size size;
    Drawing drawing;
    Trim trim = Trim::Yes;
    bool plainCopy = false;
};

struct SheetEntries {
    double scale = kPixelsPerPoint;
    std::vector<Entry> frames;
    std::map<std::string, std::string> originalOfAlias;
    std::set<std::string> apart;
    bool neverReduced = false;
};

struct FontEntry {
    std::string file;
    int lineHeight = 0;
    std::vector<Glyph> glyphs;
};

struct Catalogue {
    std::map<std::string, SheetEntries> sheets;
    std::vector<Entry> pictures;
    std::vector<FontEntry> fonts;
};

/// Runs the group's ART blocks; call it once.
const Catalogue& collectCatalogue();

}  // namespace art
