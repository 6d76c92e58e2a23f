// Pixels in Cairo's premultiplied form: drawn, trimmed, copied and saved.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/art/Catalogue.h"

namespace art {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class Bitmap {
public:
    Bitmap(int width, int height);
    Bitmap(const Entry& entry, double scale);

    int width() const { return width_; }
    int height() const { return height_; }
    /// What is not transparent, with a clear margin for filtering where the picture has room for one.
    PixelRect inkBounds() const;
    Bitmap cropped(PixelRect area) const;
    /// Also repeats the source's edge `extrusion` pixels outwards, so that filtering never reaches a neighbour.
    void paste(const Bitmap& source, int x, int y, int extrusion);
    /// Writes a straight-alpha PNG.
    void save(const std::filesystem::path& file) const;

    auto operator<=>(const Bitmap&) const = default;

private:
    int width_, height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace art
