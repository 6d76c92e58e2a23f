/*
 * Moves pictures between files, through SDL_image, and a tightly packed RGBA buffer with
 * premultiplied alpha. Loading decodes, converts to that byte order where needed, copies row by
 * row and premultiplies last; saving drops the alpha channel. Measuring a PNG reads its first
 * bytes and decodes nothing, while other files are loaded whole for their size. Failures come back
 * as an empty optional or false.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>

namespace stage {
namespace {

constexpr int kJpegQuality = 90;
constexpr std::uint32_t kLongestSide = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

void premultiply(std::vector<std::uint8_t>& pixels) {
    std::uint8_t* const end = pixels.data() + pixels.size();
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += Image::kBytesPerPixel) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

std::optional<PixelSize> sizeInPngHeader(const std::string& path) {
    // A PNG's signature, then the length and name of its first chunk, after which width and height
    // follow. The literal's own closing zero is left out of the length.
    constexpr char kStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
    constexpr size_t kStartLength = sizeof kStart - 1;
    std::array<std::uint8_t, kStartLength + 8> header{};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    // A file shorter than the header fails the read and ends here too.
    if (!file || std::memcmp(header.data(), kStart, kStartLength) != 0) return std::nullopt;

    const std::uint8_t* fields = header.data() + kStartLength;
    const auto bigEndian = [](const std::uint8_t* b) -> std::uint32_t {
        return b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3];
    };
    const std::uint32_t width = bigEndian(fields);
    const std::uint32_t height = bigEndian(fields + 4);
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

// Widening before the product keeps it from overflowing int.
Image::Image(PixelSize size) : size(size), pixels(static_cast<size_t>(size.width) * size.height * kBytesPerPixel) {}

std::optional<Image> Image::load(const std::string& path) {
    // Left to itself, the library would set itself up from several threads at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Surface surface = own(IMG_Load(path.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image({surface->w, surface->h});
    const size_t row = static_cast<size_t>(surface->w) * kBytesPerPixel;
    // Row by row, as the surface's pitch may exceed the bytes of its pixels.
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(&image.pixels[y * row], static_cast<const char*>(surface->pixels) + y * surface->pitch, row);
    }
    premultiply(image.pixels);
    return image;
}

std::optional<PixelSize> Image::measure(const std::string& path) {
    if (path.ends_with(".png")) return sizeInPngHeader(path);
    const std::optional<Image> image = load(path);
    return image ? std::optional(image->size) : std::nullopt;
}

bool Image::save(const std::string& path) const {
    if (pixels.empty()) return false;
    // Borrows `pixels` without copying, so this surface must not outlive them.
    const Surface source =
        own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), size.width, size.height, 32,
                                               size.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    // Premultiplied colours are already the picture over black, so dropping the alpha is all it
    // takes.
    const Surface opaque = own(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!opaque) return false;
    if (path.ends_with(".jpg") || path.ends_with(".jpeg")) {
        return IMG_SaveJPG(opaque.get(), path.c_str(), kJpegQuality) == 0;
    }
    return IMG_SavePNG(opaque.get(), path.c_str()) == 0;
}

// Gives the premultiplied channels as stored; an index past the buffer throws.
Color Image::at(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * size.width + x) * kBytesPerPixel);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::flipVertically() {
    const std::ptrdiff_t row = size.width * kBytesPerPixel;
    // The middle row of an odd height stays: of five rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < size.height / 2; ++y) {
        const auto upper = pixels.begin() + y * row;
        std::swap_ranges(upper, upper + row, pixels.end() - (y + 1) * row);
    }
}

}  // namespace stage
