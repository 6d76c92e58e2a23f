// A chart with axes along its bottom and left edges. Callers draw in values, which are mapped onto the node's size at
// the moment of the call; set the size and the range first.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

class PlotView : public stage::Node {
public:
    static PlotView* create() { return stage::make<PlotView>(); }

    void setSize(stage::Size size) override;
    void setCoordinateAxisColor(stage::Color color);
    // No axes at 0.
    void setCoordinateAxisLineWidth(float width);
    // The values at the right and top edges. Along an axis of range 0 everything lies at 0.
    void setSlightRange(stage::Vec2 range) { range_ = range; }
    stage::Vec2 getLocalPosWithPoint(stage::Vec2 value) const;

    void addBrokenLine(const std::vector<stage::Vec2>& points, stage::Color color, float lineWidth);
    void addBarChart(const std::vector<stage::Vec2>& points, stage::Color color, float barWidth);
    // The dash length is in values too.
    void addDashLine(stage::Vec2 from, stage::Vec2 to, float dashLength, float lineWidth, stage::Color color);
    void addTextMark(stage::Node* label, stage::Vec2 value);
    void addSprite(stage::Node* sprite);
    void setSpritePosition(stage::Node* sprite, stage::Vec2 value);
    void cleanAll();

private:
    void refreshCoordinate();

    stage::Color axisColor_;
    float axisLineWidth_ = 0;
    stage::Vec2 range_;
};
