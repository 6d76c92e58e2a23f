// A picture on the graphics card. It gets there when first drawn, so textures can be made without a window.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Gpu.h"
#include "engine/render/Image.h"

namespace stage {

class Texture : public Object {
public:
    enum class Filter { smooth, nearest };
    // They take a third more memory, which is wasted on a picture that is never shown much reduced.
    enum class Mipmaps { no, yes };

    // The cached texture of a picture file; "foo@2x.png" stands in for "foo.png" where it exists.
    // Null, after one log line, when the file is missing or no picture.
    static Texture* load(const std::string& file);
    // As load, for a file whose number of pixels per design point is known.
    static Texture* load(const std::string& file, float pixelsPerPoint, Mipmaps mipmaps = Mipmaps::yes);
    // Drops the cache's hold; whatever shows the texture keeps it.
    static void unload(const Texture* texture);
    // Frees the cached textures that nothing else holds.
    static void unloadUnused();

    static Texture* fromImage(Image image, float pixelsPerPoint = 1);
    // Storage for the renderer to draw into.
    static Texture* blank(PixelSize size, float pixelsPerPoint = 1);

    // The real game has load upload at once, so that the cost falls on its loading screen.
    static void setUploadsOnLoad(bool enabled);

    ~Texture() override;

    // In design points.
    Size size() const { return {pixelSize_.width / pixelsPerPoint_, pixelSize_.height / pixelsPerPoint_}; }
    PixelSize pixelSize() const { return pixelSize_; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    void setFilter(Filter filter);
    // A repeating texture tiles a sprite whose rectangle is larger than the picture.
    void setRepeats(bool repeats);
    bool repeats() const { return repeats_; }

    // What it takes on the graphics card right now, mipmaps included.
    long bytesOnCard() const;

    // The rest needs a graphics context.
    unsigned bind(bool withMipmaps = false);
    void paste(const Image& image, int x, int y);
    // Gives up its memory on the card. A texture from a file returns there when it is next drawn.
    void evict();
    // Discards the picture.
    void reallocate(PixelSize size, float pixelsPerPoint);

private:
    void upload();
    void applySampling();

    std::string path_;
    Image image_;
    PixelSize pixelSize_;
    float pixelsPerPoint_ = 1;
    Filter filter_ = Filter::smooth;
    Mipmaps mipmaps_ = Mipmaps::yes;
    bool repeats_ = false;
    bool hasMipmaps_ = false;
    bool usesMipmaps_ = false;
    bool samplingChanged_ = true;
    GpuName name_;
};

}  // namespace stage
