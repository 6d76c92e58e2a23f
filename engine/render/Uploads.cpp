#include "engine/render/Uploads.h"

#include <algorithm>
#include <future>
#include <vector>

#include "engine/render/Texture.h"

namespace stage::uploads {
namespace {

struct Upload {
    Weak<Texture> texture;
    std::future<std::optional<Image>> picture;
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

void start(Texture* texture, const std::string& path) {
    pending().push_back({texture, std::async(std::launch::async, Image::load, path)});
}

void advance() {
    const auto ready = std::ranges::find_if(pending(), isDecoded);
    if (ready != pending().end()) complete(ready);
}

void finish() {
    while (!pending().empty()) complete(pending().begin());
}

std::optional<Image> takePicture(const Texture* texture, const std::string& path) {
    const auto started =
        std::ranges::find_if(pending(), [texture](const Upload& upload) { return upload.texture.get() == texture; });
    if (started == pending().end()) return Image::load(path);
    std::optional<Image> picture = started->picture.get();
    pending().erase(started);
    return picture;
}

}  // namespace stage::uploads
