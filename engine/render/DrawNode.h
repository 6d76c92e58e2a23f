// A node made of flat-coloured lines and polygons with smooth edges.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace stage {

class DrawNode : public Node {
public:
    static constexpr float kDefaultLineWidth = 2;

    explicit DrawNode(float lineWidth = kDefaultLineWidth) : lineWidth_(lineWidth) {}

    // For the lines added from now on.
    void setLineWidth(float width) { lineWidth_ = width; }
    float lineWidth() const { return lineWidth_; }

    void addLine(Vec2 from, Vec2 to, Color color);
    // The polygon must be convex.
    void addPolygon(std::vector<Vec2> corners, Color color);
    void clear() { shapes_.clear(); }

    struct Shape {
        std::vector<Vec2> corners;  // a line is kept as its rectangle
        Color color;
    };
    const std::vector<Shape>& shapes() const { return shapes_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    std::vector<Shape> shapes_;
    float lineWidth_;
};

}  // namespace stage
