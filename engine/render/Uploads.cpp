#include "engine/render/Uploads.h"

#include <algorithm>
#include <cstring>
#include <future>

#include "engine/render/Texture.h"

namespace stage::uploads {
namespace {

struct Upload {
    Weak<Texture> texture;
    std::future<Levels> picture;
};

std::vector<Upload>& pending() {
    static std::vector<Upload> uploads;
    return uploads;
}

// The first of the two pixels that lie nearest to the middle of a pixel of the halved row or column.
int firstSource(int index, int halved, int whole) {
    return ((2 * index + 1) * whole - halved) / (2 * halved);
}

// Averages four pixels at a time, with their channels spread out so that the sums have room.
Image halved(const Image& whole) {
    constexpr std::uint64_t kEachChannel = 0x0001'0001'0001'0001;
    const auto [width, height] = whole.size;
    Image half({std::max(width / 2, 1), std::max(height / 2, 1)});
    const std::uint8_t* in = whole.pixels.data();
    std::uint8_t* out = half.pixels.data();
    const int right = width > 1 ? 1 : 0;
    const int down = height > 1 ? width : 0;
    for (int y = 0; y < half.size.height; ++y) {
        const std::ptrdiff_t row = std::ptrdiff_t{width} * firstSource(y, half.size.height, height);
        for (int x = 0; x < half.size.width; ++x, out += Image::kBytesPerPixel) {
            const std::ptrdiff_t first = row + firstSource(x, half.size.width, width);
            const std::ptrdiff_t sources[] = {first, first + right, first + down, first + down + right};
            std::uint64_t sum = 2 * kEachChannel;
            std::uint32_t pixel = 0;
            for (const std::ptrdiff_t source : sources) {
                std::memcpy(&pixel, in + source * Image::kBytesPerPixel, sizeof pixel);
                sum += (pixel | std::uint64_t{pixel} << 24) & 0xFF * kEachChannel;
            }
            const std::uint64_t mean = sum >> 2 & 0xFF * kEachChannel;
            pixel = static_cast<std::uint32_t>(mean | mean >> 24);
            std::memcpy(out, &pixel, sizeof pixel);
        }
    }
    return half;
}

// A software driver would make the mipmaps on the game's thread, and first compile shaders for it.
Levels decode(const std::string& path, bool withMipmaps) {
    Levels levels;
    std::optional<Image> picture = Image::load(path);
    if (!picture) return levels;
    levels.push_back(std::move(*picture));
    while (withMipmaps && levels.back().size != PixelSize{1, 1}) levels.push_back(halved(levels.back()));
    return levels;
}

bool isDecoded(const Upload& upload) {
    return upload.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void complete(std::vector<Upload>::iterator upload) {
    if (upload->texture && gpu::context != 0) {
        upload->texture->bind();  // takes it off the list
    } else {
        pending().erase(upload);
    }
}

}  // namespace

void start(Texture* texture, const std::string& path, bool withMipmaps) {
    pending().push_back({texture, std::async(std::launch::async, decode, path, withMipmaps)});
}

void advance() {
    const auto ready = std::ranges::find_if(pending(), isDecoded);
    if (ready != pending().end()) complete(ready);
}

void finish() {
    while (!pending().empty()) complete(pending().begin());
}

Levels takePicture(const Texture* texture, const std::string& path, bool withMipmaps) {
    const auto started =
        std::ranges::find_if(pending(), [texture](const Upload& upload) { return upload.texture.get() == texture; });
    if (started == pending().end()) return decode(path, withMipmaps);
    Levels picture = started->picture.get();
    pending().erase(started);
    return picture;
}

}  // namespace stage::uploads
