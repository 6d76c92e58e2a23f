/*
 * Draws a picture as up to nine pieces, a grid of three columns by three rows. `slice` cuts each
 * axis on its own into pairs of a source span and the span it covers, and `draw` combines the rows
 * with the columns. Both spans run from the top or left, so `draw` turns the vertical ones over
 * for node space, where y grows upwards. Corners shrink only when the wanted size cannot hold
 * them.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"

namespace stage {
namespace {

struct Span {
    float start = 0;
    float length = 0;

    float end() const { return start + length; }
};

struct Slice {
    Span source;  // from the start of the trimmed picture
    Span shown;
};

// Cuts one axis of a picture `natural` long into three, and lays them over `wanted`. What trimming took away is left
// out.
std::array<Slice, 3> slice(float natural, Span centre, Span visible, float wanted) {
    const float first = std::clamp(centre.start, 0.f, natural);
    const float last = natural - std::clamp(centre.end(), first, natural);
    // Ends of 30 and 30 in a width of 40 are squeezed by 2/3 to 20 each, which leaves the centre
    // nothing.
    const float squeeze = first + last > wanted ? wanted / (first + last) : 1;
    const std::array<float, 4> from{0, first, natural - last, natural};
    const std::array<float, 4> to{0, first * squeeze, wanted - last * squeeze, wanted};

    std::array<Slice, 3> slices;
    for (size_t i = 0; i < slices.size(); ++i) {
        // With 10 trimmed off the left, a first part of 0 to 30 keeps 10 to 30: source 0 to 20,
        // shown from 10 when unstretched.
        const float start = std::max(from[i], visible.start);
        const float length = std::min(from[i + 1], visible.end()) - start;
        // An empty part keeps zero lengths, which `draw` skips; leaving here also avoids dividing
        // by a zero width below.
        if (length <= 0) continue;
        const float stretch = (to[i + 1] - to[i]) / (from[i + 1] - from[i]);
        slices[i] = {{start - visible.start, length}, {to[i] + (start - from[i]) * stretch, length * stretch}};
    }
    return slices;
}

}  // namespace

NineSlice* NineSlice::fromFrame(const std::string& name, const Rect& capInsets) {
    return fromFrame(SpriteFrame::named(name), capInsets);
}

NineSlice* NineSlice::fromFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = make<NineSlice>();
    sprite->setFrame(frame);
    sprite->setCapInsets(capInsets);
    return sprite;
}

NineSlice* NineSlice::fromFile(const std::string& file, const Rect& capInsets) {
    return fromFrame(SpriteFrame::fromFile(file), capInsets);
}

void NineSlice::setFrame(SpriteFrame* frame) {
    // Read first, so that whatever the base class does to a size already set is undone.
    const Size kept = size();
    Sprite::setFrame(frame);
    if (kept != Size{}) setSize(kept);
}

void NineSlice::draw(Renderer& renderer, const Affine& toWorld) {
    const Size wanted = size();
    if (!frame() || wanted.width <= 0 || wanted.height <= 0) return;
    const Size natural = frame()->size();
    // The centre point over 1.5 is a third: for a width of 90, 45 / 1.5 = 30, followed by 30 more.
    const Rect centre = capInsets_ == Rect{} ? Rect{natural.centre() / 1.5f, natural / 3} : capInsets_;
    const Rect& visible = frame()->visibleRect();
    const Rect& source = frame()->textureRect();
    const auto columns = slice(natural.width, {centre.x, centre.width}, {visible.x, visible.width}, wanted.width);
    const auto rows = slice(natural.height, {centre.y, centre.height},
                            {natural.height - visible.maxY(), visible.height}, wanted.height);

    const Paint paint{texture(), displayedColor(), shader(), Paint::Edges::cut};
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            if (row.shown.length <= 0 || column.shown.length <= 0) continue;
            const Rect piece{source.x + column.source.start, source.y + row.source.start, column.source.length,
                             row.source.length};
            const Rect area{column.shown.start, wanted.height - row.shown.end(), column.shown.length, row.shown.length};
            renderer.drawImage(paint, piece, toWorld, flipped(area));
        }
    }
}

}  // namespace stage
