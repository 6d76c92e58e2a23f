/*
 * Draws nodes into a texture through a framebuffer of its own, with a stencil buffer so that
 * clipping works there. The texture exists from the start, but the buffers are made by the first
 * capture with a context. Each capture calls `prepare`, which makes them anew when the screen's
 * density or the context has changed; without live buffers, reading gives an empty image.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace stage {
namespace {

PixelSize pixelsFor(Size size, float pixelsPerPoint) {
    const auto whole = [&](float points) {
        // Even an empty size gets one pixel.
        return std::max(1, static_cast<int>(std::lround(points * pixelsPerPoint)));
    };
    return {whole(size.width), whole(size.height)};
}

}  // namespace

RenderTexture::RenderTexture(Size size) : size_(size), texture_(Texture::blank(pixelsFor(size, 1))) {}

RenderTexture::~RenderTexture() {
    releaseBuffers();
}

void RenderTexture::capture(Node& node) {
    if (gpu::context == 0) return;
    prepare();
    const PixelSize pixels = texture_->pixelSize();
    renderer().render(&node, {framebuffer_.id, {0, 0, pixels.width, pixels.height}, size_}, color::kClear);
}

Image RenderTexture::read() const {
    return framebuffer_.isLive() ? Renderer::readPixels(framebuffer_.id, texture_->pixelSize()) : Image();
}

bool RenderTexture::save(const std::string& path) const {
    const bool saved = read().save(path);
    if (!saved) log("RenderTexture => cannot save %s", path);
    return saved;
}

void RenderTexture::prepare() {
    const float density = director().pixelsPerPoint();
    const PixelSize pixels = pixelsFor(size_, density);
    if (framebuffer_.isLive() && pixels == texture_->pixelSize()) return;

    // Quads still waiting belong to the framebuffer bound now and may show the old contents, so
    // they go out before either changes.
    renderer().flush();
    releaseBuffers();
    texture_->reallocate(pixels, density);
    framebuffer_.context = gpu::context;
    glGenFramebuffers(1, &framebuffer_.id);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->bind(), 0);
    glGenRenderbuffers(1, &stencilBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, pixels.width, pixels.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer_);
}

void RenderTexture::releaseBuffers() {
    // Names from a lost context are left alone, since the same numbers may name other objects in
    // the new one.
    if (!framebuffer_.isLive()) return;
    glDeleteFramebuffers(1, &framebuffer_.id);
    glDeleteRenderbuffers(1, &stencilBuffer_);
}

}  // namespace stage
