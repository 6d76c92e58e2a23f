/*
 * Draws chart data as child nodes, passing each value through getLocalPosWithPoint to get points
 * on the node. The axes are one tagged child that refreshCoordinate rebuilds whenever size, colour
 * or line width changes. Data already drawn is not rebuilt, so after a new size or range the
 * caller clears with cleanAll and draws again.
 */
#include "ui/PlotView.h"

#include "engine/render/DrawNode.h"

using namespace stage;

namespace {

constexpr int kAxesTag = 101;
// Of the axis line's width: how far above it the bars stand.
constexpr float kBarLift = 0.16f;
constexpr float kMostDashes = 10'000;

}  // namespace

void PlotView::setSize(Size size) {
    // Comes first because refreshCoordinate reads the new size.
    Node::setSize(size);
    refreshCoordinate();
}

void PlotView::setCoordinateAxisColor(Color color) {
    axisColor_ = color;
    refreshCoordinate();
}

void PlotView::setCoordinateAxisLineWidth(float width) {
    axisLineWidth_ = width;
    refreshCoordinate();
}

void PlotView::refreshCoordinate() {
    // Removed before the width is tested, so that setting the width to 0 also erases axes already
    // drawn.
    removeChildByTag(kAxesTag);
    if (axisLineWidth_ <= 0) return;
    auto* axes = make<DrawNode>(axisLineWidth_);
    axes->addLine({}, {size().width, 0}, axisColor_);
    axes->addLine({}, {0, size().height}, axisColor_);
    addChild(axes, 0, kAxesTag);
}

Vec2 PlotView::getLocalPosWithPoint(Vec2 value) const {
    // With a range of 200 on a node 400 wide, the value 50 lands at 100.
    return {range_.x != 0 ? value.x / range_.x * size().width : 0,
            range_.y != 0 ? value.y / range_.y * size().height : 0};
}

void PlotView::addBrokenLine(const std::vector<Vec2>& points, Color color, float lineWidth) {
    if (points.size() < 2) return;
    auto* line = make<DrawNode>(lineWidth);
    for (std::size_t i = 1; i < points.size(); ++i) {
        line->addLine(getLocalPosWithPoint(points[i - 1]), getLocalPosWithPoint(points[i]), color);
    }
    addChild(line);
}

void PlotView::addBarChart(const std::vector<Vec2>& points, Color color, float barWidth) {
    auto* bars = make<DrawNode>();
    // Bars start slightly above the axis's centre line: 1.6 for an axis 10 wide. Unlike the
    // heights, barWidth is in points, not in values.
    const float base = axisLineWidth_ * kBarLift;
    for (const Vec2 point : points) {
        const Vec2 top = getLocalPosWithPoint(point);
        const float left = top.x - barWidth / 2;
        const float right = top.x + barWidth / 2;
        bars->addPolygon({{left, base}, {right, base}, {right, top.y}, {left, top.y}}, color);
    }
    addChild(bars);
}

void PlotView::addDashLine(Vec2 from, Vec2 to, float dashLength, float lineWidth, Color color) {
    auto* line = make<DrawNode>(lineWidth);
    addChild(line);
    const float length = (to - from).length();
    // Dashes too fine to count look like a solid line anyway.
    if (dashLength >= length || dashLength * kMostDashes < length) {
        return line->addLine(getLocalPosWithPoint(from), getLocalPosWithPoint(to), color);
    }
    const auto along = [&](int dashes) {
        return getLocalPosWithPoint(from + (to - from) * (dashes * dashLength / length));
    };
    // Even steps are dashes and odd ones gaps. A length of 10 with dashes of 2 draws 0-2, 4-6 and
    // 8-10; a last dash that would not fit whole is left out.
    for (int dash = 0; (dash + 1) * dashLength <= length; dash += 2) line->addLine(along(dash), along(dash + 1), color);
}

void PlotView::addTextMark(Node* label, Vec2 value) {
    label->setPosition(getLocalPosWithPoint(value));
    addChild(label);
}

void PlotView::addSprite(Node* sprite) {
    // A sprite that has a parent is left where it is, so repeated calls do no harm.
    if (!sprite->parent()) addChild(sprite);
}

void PlotView::setSpritePosition(Node* sprite, Vec2 value) {
    // The position is in this chart's coordinates, so it is applied only to a direct child; after
    // cleanAll a sprite must be added again first.
    if (sprite->parent() == this) sprite->setPosition(getLocalPosWithPoint(value));
}

void PlotView::cleanAll() {
    removeAllChildren();
    refreshCoordinate();
}
