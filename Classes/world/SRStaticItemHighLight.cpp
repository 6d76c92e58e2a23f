/*
 * Builds translucent diamonds and corner triangles for a footprint and hands each out as a node
 * made on the first request. The getters keep plain pointers in function statics, while makePiece
 * holds the references that keep those nodes alive. A direction is turned into an index into a
 * fixed array of corners.
 */
#include "world/SRStaticItemHighLight.h"

#include <array>

#include "engine/render/DrawNode.h"

using stage::DrawNode;

namespace {

using Polygon = std::vector<stage::Vec2>;

// Spans x from -24 to 24 and y from 16 to 40; the four triangles below fill the corners of that
// same box, so they must change together with it.
const Polygon poliFoot{{0, 16}, {-24, 28}, {0, 40}, {24, 28}};
const Polygon poliShadow{{0, 0}, {-24, 12}, {0, 24}, {24, 12}};
const Polygon poliTl{{-24, 28}, {-24, 40}, {0, 40}};
const Polygon poliTr{{24, 28}, {24, 40}, {0, 40}};
const Polygon poliBl{{-24, 28}, {-24, 16}, {0, 16}};
const Polygon poliBr{{24, 28}, {24, 16}, {0, 16}};

constexpr stage::Color kValid{12, 255, 12, 128};
constexpr stage::Color kInvalid{255, 12, 12, 128};
constexpr stage::Color kShadow{12, 12, 12, 200};
constexpr stage::Color kFacing{12, 255, 12, 200};

// Held for the rest of the process, like the singletons.
DrawNode* makePiece(const Polygon& polygon, stage::Color color) {
    static auto* pieces = new std::vector<stage::Ref<DrawNode>>;
    DrawNode* piece = pieces->emplace_back(stage::make<DrawNode>());
    piece->addPolygon(polygon, color);
    return piece;
}

}  // namespace

DrawNode* SRStaticItemHighLight::getGreenPeace() {
    static DrawNode* piece = makePiece(poliFoot, kValid);
    return piece;
}

DrawNode* SRStaticItemHighLight::getRedPeace() {
    static DrawNode* piece = makePiece(poliFoot, kInvalid);
    return piece;
}

DrawNode* SRStaticItemHighLight::getShadowPeace() {
    static DrawNode* piece = makePiece(poliShadow, kShadow);
    return piece;
}

DrawNode* SRStaticItemHighLight::getDirectionPeace(eDirection direction) {
    // The order has to match eDirection from DIR_UP_LEFT to DIR_DOWN_LEFT, because the index is
    // the distance from DIR_UP_LEFT.
    static const std::array pieces{makePiece(poliTl, kFacing), makePiece(poliTr, kFacing), makePiece(poliBr, kFacing),
                                   makePiece(poliBl, kFacing)};
    // A value outside that range falls back to the down-right corner instead of indexing past the
    // array.
    const bool known = direction >= DIR_UP_LEFT && direction <= DIR_DOWN_LEFT;
    return pieces[(known ? direction : DIR_DOWN_RIGHT) - DIR_UP_LEFT];
}
