/*
 * Keeps pictures by file name and puts them on the graphics card when they are first bound. A
 * texture remembers its path or its image, so after eviction the next bind can upload it again.
 * Loading measures the file but does not decode it here, which gives sprites a size at once.
 * Filter and wrap changes are likewise only noted, and bind applies them.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <bit>
#include <cstring>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Uploads.h"

namespace stage {
namespace {

bool uploadsOnLoad = false;

std::unordered_map<std::string, Ref<Texture>>& cache() {
    static auto* textures = new std::unordered_map<std::string, Ref<Texture>>;
    return *textures;
}

Texture* cached(const std::string& file) {
    const auto found = cache().find(file);
    return found == cache().end() ? nullptr : found->second.get();
}

std::string doubleDensityName(std::string file) {
    const size_t dot = file.rfind('.');
    return file.insert(dot == std::string::npos ? file.size() : dot, "@2x");
}

// OpenGL ES 2 promises mipmaps only when both sides are powers of two, such as 256 by 64; other
// sizes need the extension. Asking for it takes a current context.
bool getsMipmaps(Texture::Mipmaps wish, PixelSize size) {
    if (wish == Texture::Mipmaps::no) return false;
    if (std::has_single_bit<unsigned>(size.width) && std::has_single_bit<unsigned>(size.height)) return true;
    return std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_texture_npot") != nullptr;
}

}  // namespace

Texture* Texture::load(const std::string& file) {
    if (Texture* texture = cached(file)) return texture;
    const std::string dense = doubleDensityName(file);
    if (!files::exists(dense)) return load(file, 1);
    Texture* texture = load(dense, 2);
    // The short name is entered too, so the next call ends at the first line without looking for
    // files.
    if (texture) cache()[file] = texture;
    return texture;
}

// The first load of a file settles its density and mipmaps: later calls get the cached texture
// whatever they pass.
Texture* Texture::load(const std::string& file, float pixelsPerPoint, Mipmaps mipmaps) {
    if (Texture* texture = cached(file)) return texture;
    const std::string path = files::find(file);
    const std::optional<PixelSize> size = Image::measure(path);
    if (!size) {
        reportBadAsset("file", file, path.empty() ? "not found" : "is not a picture");
        return nullptr;
    }
    Texture* texture = blank(*size, pixelsPerPoint);
    texture->path_ = path;
    texture->mipmaps_ = mipmaps;
    cache()[file] = texture;
    // Without a context the picture waits for its first bind, as getsMipmaps may have to ask
    // OpenGL.
    if (uploadsOnLoad && gpu::context != 0) uploads::start(texture, path, getsMipmaps(mipmaps, *size));
    return texture;
}

void Texture::unload(const Texture* texture) {
    std::erase_if(cache(), [texture](const auto& entry) { return entry.second.get() == texture; });
}

void Texture::unloadUnused() {
    // A double-density picture is cached under two names.
    std::unordered_map<const Texture*, int> otherHolders;
    // Each cache entry takes one off the reference count. A picture under two names with a count
    // of 3 ends at 1, so somebody else holds it; a count of 2 ends at 0 and it goes. Counting
    // finishes before anything is erased, so both names get the same verdict.
    for (const auto& [file, texture] : cache())
        --otherHolders.try_emplace(texture, texture->referenceCount()).first->second;
    std::erase_if(cache(), [&](const auto& entry) { return otherHolders[entry.second] == 0; });
}

Texture* Texture::fromImage(Image image, float pixelsPerPoint) {
    Texture* texture = blank(image.size, pixelsPerPoint);
    // The pixels stay in memory for uploads after an eviction.
    texture->image_ = std::move(image);
    return texture;
}

// Takes no room on the card until the first bind, and its pixels are undefined until something is
// written to them.
Texture* Texture::blank(PixelSize size, float pixelsPerPoint) {
    auto* texture = make<Texture>();
    texture->reallocate(size, pixelsPerPoint);
    return texture;
}

void Texture::setUploadsOnLoad(bool enabled) {
    uploadsOnLoad = enabled;
}

Texture::~Texture() {
    evict();
}

void Texture::setFilter(Filter filter) {
    filter_ = filter;
    samplingChanged_ = true;
}

void Texture::setRepeats(bool repeats) {
    repeats_ = repeats;
    samplingChanged_ = true;
}

long Texture::bytesOnCard() const {
    if (!name_.isLive()) return 0;
    const long bytes = 4L * pixelSize_.width * pixelSize_.height;
    // The smaller levels add about a third: 256 by 256 takes 262144 bytes alone and 349525 with
    // mipmaps.
    return hasMipmaps_ ? bytes + bytes / 3 : bytes;
}

unsigned Texture::bind(bool withMipmaps) {
    if (!name_.isLive()) upload();
    glBindTexture(GL_TEXTURE_2D, name_.id);
    // Must follow the upload, which decides whether there are mipmaps. A mipmap filter on a
    // texture without them would sample black.
    withMipmaps &= hasMipmaps_;
    samplingChanged_ |= std::exchange(usesMipmaps_, withMipmaps) != withMipmaps;
    if (std::exchange(samplingChanged_, false)) applySampling();
    return name_.id;
}

// Changes only the largest level, on the card. The pasted pixels are not kept, so after an
// eviction they must be pasted again.
void Texture::paste(const Image& image, int x, int y) {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.size.width, image.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

void Texture::evict() {
    if (name_.isLive()) glDeleteTextures(1, &name_.id);
    // Clearing the name makes the next bind upload anew, and a second eviction harmless.
    name_ = {};
}

void Texture::reallocate(PixelSize size, float pixelsPerPoint) {
    evict();
    pixelSize_ = size;
    pixelsPerPoint_ = pixelsPerPoint;
}

void Texture::upload() {
    uploads::Levels decoded;
    if (!path_.empty()) {
        decoded = uploads::takePicture(this, path_, getsMipmaps(mipmaps_, pixelSize_));
        if (decoded.empty()) {
            reportBadAsset("file", path_, "is a damaged picture");
            // Keeps the list from being empty, which would send image_ to the card instead.
            // pixelSize_ keeps the measured size, so layout does not shift.
            decoded.emplace_back(PixelSize{1, 1});
        }
    }
    // An image without pixels reserves pixelSize_ with undefined contents, which is how blank
    // textures get their room.
    const auto store = [this](int level, const Image& image) {
        const bool hasPicture = !image.pixels.empty();
        const PixelSize size = hasPicture ? image.size : pixelSize_;
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     hasPicture ? image.pixels.data() : nullptr);
    };

    name_.context = gpu::context;
    glGenTextures(1, &name_.id);
    glBindTexture(GL_TEXTURE_2D, name_.id);
    hasMipmaps_ = decoded.size() > 1;
    // Told beforehand, the driver makes room for the mipmaps at once, and need not move the picture later.
    if (hasMipmaps_) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    if (decoded.empty()) store(0, image_);
    for (int level = 0; level < std::ssize(decoded); ++level) store(level, decoded[level]);
    // A new OpenGL texture starts with default parameters, so the filter and wrap must be set
    // again.
    samplingChanged_ = true;
}

// Acts on the bound texture, so bind calls it after binding.
void Texture::applySampling() {
    // Nearest keeps enlarged pixels crisp; a reduced picture is always smoothed, or it would lose whole rows.
    const GLint enlarged = filter_ == Filter::nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesMipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // In OpenGL ES 2, repeating needs sides that are powers of two unless the extension for other
    // sizes is present.
    const GLint wrap = repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace stage
