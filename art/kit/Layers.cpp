/*
 * Applies fading, blurring, tinting and outlining to whatever a callback draws. Each effect
 * catches the strokes in a Cairo group, so that they are treated as one picture and not stroke by
 * stroke. Blurring and tinting change that group from inside faded, before it is popped and
 * painted; outlined keeps its group as a pattern and stamps it repeatedly.
 */
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/kit/Canvas.h"

namespace art {
namespace {

/// Box-blurs `count` pixels that lie `step` bytes apart.
void blurLine(uint8_t* pixels, int count, int step, int radius, std::vector<uint8_t>& copy) {
    // Transparent padding, radius + 1 pixels before and radius after, lets the window run past
    // both ends. The copy is needed because the results overwrite the line.
    copy.assign(4 * (count + 2 * radius + 1), 0);
    for (int i = 0; i < count; ++i) std::copy_n(pixels + i * step, 4, &copy[4 * (i + radius + 1)]);
    const int window = 2 * radius + 1;
    const float share = 1.0f / window;
    int sums[4] = {};
    // The sums start one step early, so each turn adds one pixel and drops one, whatever the
    // radius. With radius 1, the values 0, 90, 0 become 30, 30, 30.
    for (int i = 0; i < 4 * window; ++i) sums[i % 4] += copy[i];
    for (int i = 0; i < count; ++i) {
        for (int channel = 0; channel < 4; ++channel) {
            sums[channel] += copy[4 * (i + window) + channel] - copy[4 * i + channel];
            pixels[i * step + channel] = static_cast<uint8_t>(sums[channel] * share + 0.5f);
        }
    }
}

// Needs an image surface with four bytes per pixel. Cairo requires the flush before its pixels are
// touched directly and the dirty mark afterwards. Two box passes give a smoother falloff than one.
void blur(cairo_surface_t* surface, int radius) {
    cairo_surface_flush(surface);
    uint8_t* pixels = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> copy;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height; ++y) blurLine(pixels + y * stride, width, 4, radius, copy);
        for (int x = 0; x < width; ++x) blurLine(pixels + 4 * x, height, stride, radius, copy);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

void Canvas::faded(double opacity, Strokes strokes) {
    const Scope scope(*this);
    cairo_push_group(cr_);
    strokes();
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, opacity);
}

void Canvas::blurred(double radius, Strokes strokes) {
    // Each of the two passes reaches half the radius: 3 units at 2 pixels per unit make 3 pixels
    // per pass.
    const int pixels = std::max(1, static_cast<int>(std::lround(radius * pixelsPerUnit() / 2)));
    faded(1, [&] {
        strokes();
        blur(cairo_get_group_target(cr_), pixels);
    });
}

void Canvas::tinted(Color color, Strokes strokes) {
    faded(1, [&] {
        strokes();
        // ATOP colours only what the layer already covers and keeps its alpha. Popping the group
        // restores the operator.
        cairo_set_operator(cr_, CAIRO_OPERATOR_ATOP);
        use(color);
        cairo_paint(cr_);
    });
}

void Canvas::outlined(double width, Color color, Strokes strokes) {
    const Scope scope(*this);
    const double reach = width * pixelsPerUnit();
    cairo_matrix_t drawing;
    cairo_get_matrix(cr_, &drawing);
    // The group is pushed under the identity matrix so that its pattern can be shifted in device
    // pixels; the strokes still need the drawing's own matrix.
    cairo_identity_matrix(cr_);
    cairo_push_group(cr_);
    cairo_set_matrix(cr_, &drawing);
    strokes();
    cairo_pattern_t* layer = cairo_pop_group(cr_);
    use(color);
    // A reach of 3 pixels gives 12 copies, 30 degrees apart.
    const int copies = std::clamp(static_cast<int>(reach * 4), 8, 24);
    for (int i = 0; i < copies; ++i) {
        // Whole-pixel shifts take Cairo's fast path.
        const Point shift = polar(reach, i * 360.0 / copies);
        const Scope shifted = at(std::round(shift.x), std::round(shift.y));
        cairo_mask(cr_, layer);
    }
    // The drawing itself goes on last and covers the middle of the stamped copies, which leaves
    // the rim.
    cairo_set_source(cr_, layer);
    cairo_paint(cr_);
    cairo_pattern_destroy(layer);
}

}  // namespace art
