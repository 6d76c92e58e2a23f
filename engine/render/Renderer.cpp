/*
 * Turns images, rectangles and quads into batched OpenGL ES draw calls. Drawing methods take or
 * compute four corners in world space, skip what lies outside the visible area and queue a quad
 * with its material; `flush` then submits the queue. GL state that the queue relies on, such as
 * target, scissor, stencil or colour mask, may change only after a flush. `pass_` mirrors that
 * state for the present target, and `render` saves and restores it, so that a node can render to
 * another target in the middle of a frame.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/scene/Node.h"

namespace stage {
namespace {

constexpr int kCorners = 4;
constexpr int kIndicesPerQuad = 6;
// Four corners each make 16384 vertices, which 16-bit indices can reach.
constexpr int kQuadsPerCall = 4096;
// Half a texel of the first mipmap of a double-density picture.
constexpr float kCutInset = 0.5f;

constexpr char kFlatSource[] = "void main() { gl_FragColor = v_color; }";

constexpr char kPlainSource[] = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }";

constexpr char kCutSource[] = R"(
void main() { gl_FragColor = texture2D(u_texture, clamp(v_texCoord, v_frame.xy, v_frame.zw)) * v_color; })";

constexpr char kAlphaTestSource[] = R"(
uniform float threshold;
void main() {
    if (texture2D(u_texture, clamp(v_texCoord, v_frame.xy, v_frame.zw)).a <= threshold) discard;
    gl_FragColor = vec4(0.0);
})";

Color premultiplied(Color color) {
    if (color.a == 255) return color;
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

// Runs round the quad from the area's origin; the index pattern and the texture coordinates in
// `drawImage` rely on this order.
std::array<Vec2, kCorners> cornersOf(const Affine& toWorld, const Rect& area) {
    const Vec2 origin = toWorld.apply(area.origin());
    const Vec2 across{toWorld.a * area.width, toWorld.b * area.width};
    const Vec2 up{toWorld.c * area.height, toWorld.d * area.height};
    return {origin, origin + across, origin + across + up, origin + up};
}

Rect boundsOf(const std::array<Vec2, kCorners>& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, bottom, right - left, top - bottom};
}

bool touches(const Rect& visible, const Rect& bounds) {
    return bounds.maxX() > visible.x && bounds.x < visible.maxX() && bounds.maxY() > visible.y &&
           bounds.y < visible.maxY();
}

// Below this the shaders' bias picks the full picture anyway, and software drawing is faster when told so.
bool isMuchReduced(float naturalLength, Vec2 shown) {
    constexpr float kLargestReduction = 2.1f;
    // Compares squares to spare a root: a natural length of 210 counts as much reduced below 100.
    const float tolerated = naturalLength / kLargestReduction;
    return shown.x * shown.x + shown.y * shown.y < tolerated * tolerated;
}

std::array<std::uint16_t, 4> packedFrame(const Rect& source, Size texture, float inset) {
    const auto pack = [](float unit) { return static_cast<std::uint16_t>(std::clamp(unit, 0.f, 1.f) * 65535 + 0.5f); };
    // Capped at half the size, so that on a tiny source the two edges meet and do not cross.
    const float insetX = std::min(inset, source.width / 2);
    const float insetY = std::min(inset, source.height / 2);
    return {pack((source.x + insetX) / texture.width), pack((source.y + insetY) / texture.height),
            pack((source.maxX() - insetX) / texture.width), pack((source.maxY() - insetY) / texture.height)};
}

void describeAttribute(Vertex::Attribute attribute, int components, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Integer types are normalised to 0 to 1. The offset counts from the buffer bound at this
    // moment, so that must be the vertex buffer.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

}  // namespace

Renderer& renderer() {
    static auto* instance = new Renderer;
    return *instance;
}

Renderer::Renderer()
    : flatShader_(Shader::fromSource("flat", kFlatSource)),
      plainShader_(Shader::fromSource("plain", kPlainSource)),
      cutShader_(Shader::fromSource("cut", kCutSource)),
      alphaTestShader_(Shader::fromSource("alpha test", kAlphaTestSource)) {
    // Flat quads sample no texture, but `submit` binds one for every material.
    Image white({1, 1});
    std::ranges::fill(white.pixels, 255);
    white_ = Texture::fromImage(std::move(white));
}

void Renderer::render(Node* root, const Target& target, Color background) {
    // Sends waiting quads to the target they were meant for.
    flush();
    if (nesting_++ == 0) {
        stats_ = {};
        prepareContext();
    }
    const Pass outer = std::exchange(pass_, {.target = target, .visible = {Vec2{}, target.size}});
    applyPass();
    const Color clear = premultiplied(background);
    glClearColor(clear.r / 255.f, clear.g / 255.f, clear.b / 255.f, clear.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);

    if (root) root->visit(*this, {});
    // Must precede the return to the outer pass, as `submit` reads the target's size from `pass_`.
    flush();

    pass_ = outer;
    if (--nesting_ > 0) applyPass();
}

Image Renderer::readPixels(unsigned framebuffer, PixelSize size) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Image image(size);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    image.flipVertically();
    return image;
}

void Renderer::drawImage(const Paint& paint, const Rect& source, const Affine& toWorld, const Rect& area) {
    // A stencil counts even when its colour is transparent, as the alpha test looks at the texture
    // alone.
    if (!paint.texture || (paint.color.a == 0 && !pass_.stamping)) return;
    const std::array<Vec2, kCorners> corners = cornersOf(toWorld, area);
    const Rect bounds = boundsOf(corners);
    if (!touches(pass_.visible, bounds)) return;

    const Size texture = paint.texture->size();
    const float left = source.x / texture.width;
    const float right = source.maxX() / texture.width;
    const float top = source.y / texture.height;
    const float bottom = source.maxY() / texture.height;
    const bool padded = paint.edges == Paint::Edges::padded || paint.shader;
    // The inset keeps filtering away from texels beyond the source; padded pictures and custom
    // shaders get the exact edges.
    const auto frame = packedFrame(source, texture, padded ? 0 : kCutInset);
    const Color color = premultiplied(paint.color);

    const float pointsPerPixel = pass_.target.size.height / pass_.target.viewport.height;
    // The size in points at which one texel would cover one pixel: a source of 100 points at 2
    // pixels a point, on a target with 1, makes 200.
    const Size texels = source.size() * (paint.texture->pixelsPerPoint() * pointsPerPixel);
    const bool reduced =
        isMuchReduced(texels.width, corners[1] - corners[0]) || isMuchReduced(texels.height, corners[3] - corners[0]);
    // Texture rows run downwards and world space upwards, so the lower corners take `bottom`.
    const Quad quad{{{corners[0], {left, bottom}, color, frame},
                     {corners[1], {right, bottom}, color, frame},
                     {corners[2], {right, top}, color, frame},
                     {corners[3], {left, top}, color, frame}}};
    addQuad({paint.texture, shaderFor(paint), paint.additive, reduced}, quad, bounds);
}

void Renderer::fillRect(Color color, const Affine& toWorld, const Rect& area) {
    if (color.a != 0 || pass_.stamping) fillQuad(cornersOf(toWorld, area), {color, color, color, color});
}

void Renderer::fillQuad(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors) {
    const Rect bounds = boundsOf(corners);
    if (!touches(pass_.visible, bounds)) return;
    Quad quad;
    for (int i = 0; i < kCorners; ++i) quad[i] = {corners[i], {}, premultiplied(colors[i])};
    // Keeps the flat shader even while stamping, so an alpha threshold does not apply to quads
    // filled this way.
    addQuad({white_, flatShader_}, quad, bounds);
}

void Renderer::clipToRect(const Rect& world, const std::function<void()>& drawContent) {
    const Rect inside = pass_.visible.intersection(world);
    if (inside.width <= 0 || inside.height <= 0) return;
    // Both flushes matter: this one draws earlier quads without the new scissor, the later one
    // draws the content before the old scissor returns. `visible` shrinks as well, so content
    // outside is skipped early.
    flush();
    const Rect outerVisible = std::exchange(pass_.visible, inside);
    const bool outerScissored = std::exchange(pass_.scissored, true);
    applyScissor();
    drawContent();
    flush();
    pass_.visible = outerVisible;
    pass_.scissored = outerScissored;
    applyScissor();
}

// A pixel's stencil value is the number of nested clips that it lies inside.
void Renderer::clipToStencil(const std::function<void()>& drawStencil, std::optional<float> alphaThreshold,
                             const std::function<void()>& drawContent) {
    flush();
    if (!std::exchange(pass_.stencilCleared, true)) {
        // The clear heeds the scissor, yet it happens once a pass and must also reset pixels that
        // later clips will use.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        applyScissor();
    }
    stampStencil(drawStencil, alphaThreshold, +1);
    drawContent();
    flush();
    // Undoes the first stamp by drawing the stencil again, so `drawStencil` must cover the same
    // pixels both times.
    stampStencil(drawStencil, alphaThreshold, -1);
}

void Renderer::stampStencil(const std::function<void()>& drawStencil, std::optional<float> alphaThreshold, int step) {
    glEnable(GL_STENCIL_TEST);
    // Only pixels at the present depth change, so overlapping stencil shapes count once: the first
    // moves a pixel from 0 to 1, and the second no longer matches 0. A nested clip takes only
    // those at 1 on to 2.
    glStencilFunc(GL_EQUAL, pass_.stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, step > 0 ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // No alpha is as low as -1, so without a threshold nothing is discarded.
    alphaTestShader_->setUniform("threshold", alphaThreshold.value_or(-1));
    pass_.stamping = true;
    drawStencil();
    // Must run while colour writes are off and the stencil operation is set.
    flush();
    pass_.stamping = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    pass_.stencilDepth += step;
    applyStencilTest();
}

Vec2 Renderer::pixelsPerPoint() const {
    const Target& target = pass_.target;
    return {target.viewport.width / target.size.width, target.viewport.height / target.size.height};
}

void Renderer::flush() {
    batches_.drain([this](const Material& material, std::span<const Quad> quads) { submit(material, quads); });
}

void Renderer::submit(const Material& material, std::span<const Quad> quads) {
    material.texture->bind(material.needsMipmaps);
    // Scale and offset from points to clip space: on a target 1000 wide, x = 0, 500 and 1000
    // become -1, 0 and 1.
    material.shader->use(*material.texture.get(), {2 / pass_.target.size.width, 2 / pass_.target.size.height, -1, -1});
    // Colours are premultiplied, hence GL_ONE for the source. Additive quads add their colour but
    // leave the target's alpha as it was.
    glBlendFuncSeparate(GL_ONE, material.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                        material.additive ? GL_ZERO : GL_ONE, material.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    const int total = static_cast<int>(quads.size());
    // 5000 quads go out as 4096 and 904; each call refills the buffer from its start, so the same
    // indices serve.
    for (int first = 0; first < total; first += kQuadsPerCall) {
        const int count = std::min(total - first, kQuadsPerCall);
        glBufferData(GL_ARRAY_BUFFER, count * sizeof(Quad), &quads[first], GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, count * kIndicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
        ++stats_.drawCalls;
    }
    stats_.quads += total;
}

void Renderer::addQuad(const Material& material, const Quad& quad, const Rect& bounds) {
    const Size whole = pass_.target.size;
    batches_.add(
        material, quad,
        {bounds.x / whole.width, bounds.y / whole.height, bounds.width / whole.width, bounds.height / whole.height});
}

Shader* Renderer::shaderFor(const Paint& paint) const {
    // Stamping outranks a custom shader, and one that does not compile gives way to the built-in
    // choice.
    if (pass_.stamping) return alphaTestShader_;
    if (paint.shader && paint.shader->compiles()) return paint.shader;
    return paint.edges == Paint::Edges::padded ? plainShader_ : cutShader_;
}

void Renderer::prepareContext() {
    if (!vertexBuffer_.isLive()) {
        std::vector<GLushort> indices;
        for (int first = 0; first < kQuadsPerCall * kCorners; first += kCorners) {
            // Two triangles a quad: the second quad gets 4, 5, 6 and 4, 6, 7.
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
        }
        vertexBuffer_.context = gpu::context;
        glGenBuffers(1, &vertexBuffer_.id);
        glGenBuffers(1, &indexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    describeAttribute(Vertex::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(Vertex::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    describeAttribute(Vertex::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(Vertex::kFrame, 4, GL_UNSIGNED_SHORT, offsetof(Vertex, frame));
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

void Renderer::applyPass() {
    const Rect& viewport = pass_.target.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, pass_.target.framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    applyScissor();
    applyStencilTest();
}

void Renderer::applyScissor() {
    if (!pass_.scissored) return glDisable(GL_SCISSOR_TEST);
    const Vec2 density = pixelsPerPoint();
    const Rect& viewport = pass_.target.viewport;
    const Rect pixels = Affine{density.x, 0, 0, density.y, viewport.x, viewport.y}.apply(pass_.visible);
    // Edges are rounded, not sizes, so adjoining clips share an edge: 10.4 to 20.6 gives 10 to 21,
    // and a neighbour starting at 20.6 begins at 21.
    const int left = std::lround(pixels.x);
    const int bottom = std::lround(pixels.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::lround(pixels.maxX()) - left, std::lround(pixels.maxY()) - bottom);
}

void Renderer::applyStencilTest() {
    // Depth 0 means no clip; otherwise content shows only where the stencil equals the number of
    // clips around it, and leaves it unchanged.
    if (pass_.stencilDepth == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, pass_.stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace stage
