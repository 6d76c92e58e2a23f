/*
 * Draws catalogue entries with Cairo into a pixel buffer that the bitmap owns, then finds the
 * painted part, copies it out, places it into larger bitmaps and writes PNG files. Each pixel is a
 * 32-bit word with alpha in the top byte and colours already multiplied by alpha. That form is
 * kept through drawing, cropping and pasting; only saving converts it, row by row, because PNG
 * stores straight alpha.
 */
#include "tools/art/Bitmap.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace art {
namespace {

// Divides the colours by alpha, rounded to nearest: a premultiplied 64 at alpha 128 gives (64 *
// 255 + 64) / 128 = 128. Alpha 0 is passed through to avoid dividing by zero, and the cap at 255
// catches a colour that exceeds its alpha.
void straighten(const uint32_t* pixels, int count, uint8_t* rgba) {
    for (int i = 0; i < count; ++i, rgba += 4) {
        const uint32_t pixel = pixels[i], alpha = pixel >> 24;
        for (int channel = 0; channel < 3; ++channel) {
            const uint32_t value = pixel >> (16 - 8 * channel) & 255;
            rgba[channel] = alpha == 0 || alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
        }
        rgba[3] = alpha;
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

Bitmap::Bitmap(const Entry& entry, double scale)
    : Bitmap(std::lround(entry.size.w * scale), std::lround(entry.size.h * scale)) {
    // Cairo paints straight into pixels_, which starts out zeroed and so fully transparent. The
    // vector must not be resized while the surface exists.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                                   CAIRO_FORMAT_ARGB32, width_, height_, 4 * width_);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface), cairo_destroy);
    // This drops only our own reference. The context holds another, so the surface lives until cr
    // is destroyed.
    cairo_surface_destroy(surface);
    cairo_scale(cr.get(), scale, scale);
    Canvas canvas(cr.get(), entry.size.w, entry.size.h);
    entry.drawing(canvas);
    // Cairo keeps the first error in the context and ignores later drawing, so one check after the
    // whole drawing is enough.
    if (const cairo_status_t status = cairo_status(cr.get())) {
        throw std::runtime_error(entry.name + ": " + cairo_status_to_string(status));
    }
}

PixelRect Bitmap::inkBounds() const {
    int left = width_, right = -1, top = height_, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = &pixels_[y * width_];
        int first = 0, last = width_ - 1;
        while (first <= last && !row[first]) ++first;
        // A blank row must be skipped here, since the backward scan below stops only at a painted
        // pixel.
        if (first > last) continue;
        while (!row[last]) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    // A blank picture still gets one pixel, so cropping it never yields an empty bitmap.
    if (right < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // With ink in columns 3 to 5 of 10, left is 2 and the width is 7 - 2 = 5, one clear column on
    // either side.
    return {left, top, std::min(right + 2, width_) - left, std::min(bottom + 2, height_) - top};
}

Bitmap Bitmap::cropped(PixelRect area) const {
    Bitmap result(area.w, area.h);
    for (int y = 0; y < area.h; ++y) {
        std::copy_n(&pixels_[(area.y + y) * width_ + area.x], area.w, &result.pixels_[y * area.w]);
    }
    return result;
}

void Bitmap::paste(const Bitmap& source, int x, int y, int extrusion) {
    // Rows outside the source repeat its first or last row, and the fills repeat the end pixels,
    // so corners are covered too. The source must not be empty, and the target needs `extrusion`
    // free pixels on every side of it.
    for (int row = -extrusion; row < source.height_ + extrusion; ++row) {
        const uint32_t* from = &source.pixels_[std::clamp(row, 0, source.height_ - 1) * source.width_];
        uint32_t* to = &pixels_[(y + row) * width_ + x];
        std::fill_n(to - extrusion, extrusion, from[0]);
        std::copy_n(from, source.width_, to);
        std::fill_n(to + source.width_, extrusion, from[source.width_ - 1]);
    }
}

void Bitmap::save(const std::filesystem::path& file) const {
    // Making the path absolute gives even a bare file name a parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + file.string());
    // Without an error handler libpng aborts on a failed write, which fails the build as it should.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(4 * width_);
    for (int y = 0; y < height_; ++y) {
        straighten(&pixels_[y * width_], width_, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing writes out what stdio still buffers, so a full disk may show up only here.
    if (std::fclose(out) != 0) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace art
