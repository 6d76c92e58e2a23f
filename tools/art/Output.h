// Turns catalogue entries into the files that the engine loads, and into contact sheets for the artist.
#pragma once

#include <filesystem>
#include <string>

#include "tools/art/Catalogue.h"

namespace art {

void writeSheet(const std::string& name, const SheetEntries& sheet, const std::filesystem::path& folder);
void writePicture(const Entry& picture, const std::filesystem::path& folder);
void writeFont(const FontEntry& font, const std::filesystem::path& folder);

/// Every entry whose name contains a match of the regular expression, labelled, at `zoom` pixels per point.
void writeContactSheet(const Catalogue& catalogue, const std::string& pattern, double zoom,
                       const std::filesystem::path& file);

}  // namespace art
