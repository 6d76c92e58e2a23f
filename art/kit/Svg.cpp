/*
 * Draws a vector image file from the art folder into a box on the canvas, and throws when it
 * cannot be loaded or rendered.
 */
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

#include "art/kit/Canvas.h"

namespace art {

void Canvas::svg(const std::string& file, Box box) {
    // The renderers run in the project's root.
    const std::string path = "art/" + file;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_file(path.c_str(), nullptr), g_object_unref);
    const RsvgRectangle viewport{box.x, box.y, box.w, box.h};
    // A failed load leaves the handle null, so that is tested first.
    if (!handle || !rsvg_handle_render_document(handle.get(), cr_, &viewport, nullptr)) {
        throw std::runtime_error("cannot draw " + path);
    }
}

}  // namespace art
