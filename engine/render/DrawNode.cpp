/*
 * Keeps lines and polygons as corner lists in the node's own space and turns them into quads
 * afresh at each draw. Corners go to world space first and are smoothed there, so the soft rim
 * stays about a pixel wide however the node is scaled. A line takes the same path, as a polygon of
 * four corners.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace stage {
namespace {

// Keeps the soft rim of a needle-sharp corner from reaching far out.
constexpr float kSmallestMitre = 0.25f;

// The unit vector to the right of the way from one point to another.
Vec2 rightOf(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = way.length();
    // Equal points have no direction; the zero vector avoids dividing by zero.
    return length > 0 ? Vec2{way.y, -way.x} / length : Vec2{};
}

bool runsAnticlockwise(const std::vector<Vec2>& corners) {
    float area = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 next = corners[(i + 1) % corners.size()];
        area += corners[i].x * next.y - next.x * corners[i].y;
    }
    return area > 0;
}

// Fills the polygon half a pixel short of its edges, and fades a rim one pixel wide around that.
void fillSmoothly(Renderer& renderer, const std::vector<Vec2>& corners, Color color) {
    const size_t count = corners.size();
    // The sign makes `outward` point away from the polygon for either winding, which a mirroring
    // transform reverses.
    const float halfPixel = (runsAnticlockwise(corners) ? 0.5f : -0.5f) / renderer.pixelsPerPoint().y;
    std::vector<Vec2> inner;
    std::vector<Vec2> outer;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = rightOf(corners[(i + count - 1) % count], corners[i]);
        const Vec2 after = rightOf(corners[i], corners[(i + 1) % count]);
        // Dividing the summed normals by 1 + their dot product moves both edges by the same
        // distance: at a square corner, (1, 0) + (0, 1) over 1 gives (1, 1).
        const float mitre = std::max(1 + before.x * after.x + before.y * after.y, kSmallestMitre);
        const Vec2 outward = (before + after) * (halfPixel / mitre);
        inner.push_back(corners[i] - outward);
        outer.push_back(corners[i] + outward);
    }
    // A fan from corner 0, two triangles a quad: five corners give 0-1-2-3 and 0-3-4-4, whose
    // repeated corner leaves the last triangle empty.
    for (size_t i = 1; i + 1 < count; i += 2) {
        renderer.fillQuad({inner[0], inner[i], inner[i + 1], inner[std::min(i + 2, count - 1)]},
                          {color, color, color, color});
    }
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        renderer.fillQuad({inner[i], inner[next], outer[next], outer[i]}, {color, color, color::kClear, color::kClear});
    }
}

}  // namespace

void DrawNode::addLine(Vec2 from, Vec2 to, Color color) {
    const Vec2 side = rightOf(from, to) * (lineWidth_ / 2);
    addPolygon({from + side, to + side, to - side, from - side}, color);
}

void DrawNode::addPolygon(std::vector<Vec2> corners, Color color) {
    if (corners.size() >= 3) shapes_.push_back({std::move(corners), color});
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld) {
    for (const Shape& shape : shapes_) {
        std::vector<Vec2> corners = shape.corners;
        for (Vec2& corner : corners) corner = toWorld.apply(corner);
        fillSmoothly(renderer, corners, modulated(shape.color, displayedColor()));
    }
}

}  // namespace stage
