#include "engine/render/Uploads.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/render/Texture.h"

namespace stage::uploads {
namespace {

// Enough to keep the uploads fed at one a frame. Every thread that allocates gets a heap of its own, which holds on to
// what is freed in it, so the fewer the better.
constexpr unsigned kMostDecoders = 3;
// A sheet and its mipmaps are a few megabytes each, made on a decoder's thread and freed on the game's after the
// upload. Blocks above this size get a mapping of their own, which goes back to the system when they are freed. Left
// to itself, the C library raises that bound past the sheets' size at the first one freed, and the decoders' heaps
// keep them all.
constexpr int kOwnMappingBytes = 1 << 20;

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

// A picture to decode, and whoever comes first to decode it: a decoder, or the game's thread when it needs it at once.
struct Decoding {
    Decoding(std::string path, bool withMipmaps) : path(std::move(path)), withMipmaps(withMipmaps) {}

    // False once somebody has taken it on.
    bool claim() { return !isClaimed.exchange(true); }

    const std::string path;
    const bool withMipmaps;
    std::atomic<bool> isClaimed{false};
    std::promise<Levels> picture;
};

// Decodes in the order asked, on a few threads that live as long as the process.
class Decoders {
public:
    Decoders() {
#ifdef __GLIBC__
        mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostDecoders);
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;
    ~Decoders() {
        {
            const std::lock_guard lock(mutex_);
            for (std::jthread& thread : threads_) thread.request_stop();
        }
        wake_.notify_all();
    }

    void add(std::shared_ptr<Decoding> decoding) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(decoding));
        }
        wake_.notify_one();
    }

private:
    void work(const std::stop_token& stop) {
        for (;;) {
            std::shared_ptr<Decoding> next;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return !queue_.empty() || stop.stop_requested(); });
                if (stop.stop_requested()) return;
                next = std::move(queue_.front());
                queue_.pop_front();
            }
            if (!next->claim()) continue;
            try {
                next->picture.set_value(decode(next->path, next->withMipmaps));
            } catch (...) {
                next->picture.set_exception(std::current_exception());
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Decoding>> queue_;
    std::vector<std::jthread> threads_;
};

Decoders& decoders() {
    static Decoders threads;
    return threads;
}

struct Upload {
    Weak<Texture> texture;
    std::shared_ptr<Decoding> decoding;
    std::future<Levels> picture;
};

std::vector<Upload>& pending() {
    static std::vector<Upload> uploads;
    return uploads;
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
    auto decoding = std::make_shared<Decoding>(path, withMipmaps);
    std::future<Levels> picture = decoding->picture.get_future();
    decoders().add(decoding);
    pending().push_back({texture, std::move(decoding), std::move(picture)});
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
    // Off the list before the decoding, which may throw: left on it, claimed, its picture would never come, and
    // finish() would wait for it for ever.
    const std::shared_ptr<Decoding> decoding = std::move(started->decoding);
    std::future<Levels> picture = std::move(started->picture);
    pending().erase(started);
    // One still in the queue is not worth waiting for.
    return decoding->claim() ? decode(path, withMipmaps) : picture.get();
}

}  // namespace stage::uploads
