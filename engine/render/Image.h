// A picture in main memory, and the PNG and JPEG files it comes from and goes to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace stage {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct Image {
    static constexpr int kBytesPerPixel = 4;

    Image() = default;
    // Transparent black.
    explicit Image(PixelSize size);

    // Decodes the file at a full path and premultiplies its alpha.
    static std::optional<Image> load(const std::string& path);
    // Of a PNG, reads the header alone.
    static std::optional<PixelSize> measure(const std::string& path);

    // Writes a JPEG when the path ends in ".jpg" or ".jpeg", else a PNG. Both are opaque: the picture over black.
    bool save(const std::string& path) const;

    // (0, 0) is the top left.
    Color at(int x, int y) const;
    void flipVertically();

    PixelSize size;
    std::vector<std::uint8_t> pixels;  // premultiplied RGBA, top row first
};

}  // namespace stage
