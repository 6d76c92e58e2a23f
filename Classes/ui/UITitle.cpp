/*
 * Animates the cover's title and its dish. The title builds itself in init, from one picture or
 * from three pieces with staggered delays. The dish stays empty until show places it and schedules
 * showDelay, which adds a random picture and bobs the whole node.
 */
#include "ui/UITitle.h"

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr float kPieceSpacing = 20;
constexpr int kLastDish = 6;
constexpr Vec2 kBob{0, 50};

}  // namespace

UITitle* UITitle::create() {
    return make_auto<UITitle>();
}

bool UITitle::init() {
    if (UTLanguage::isZH()) {
        addPiece("cover/title_cn", 0, 0.4f)->setScale(0.8f);
    } else {
        addPiece("cover/title_0", -405, 0.4f);
        addPiece("cover/title_1", -186, 0.6f);
        addPiece("cover/title_2", 218, 0.8f);
    }
    return true;
}

Node* UITitle::addPiece(const std::string& frameName, float x, float delay) {
    Sprite* piece = ui::addSprite(this, {.frame = frameName, .at = {x, -100}});
    piece->setOpacity(0);
    // With a delay of 0.6 the piece is fully opaque at 1.0 s and settles at 1.1 s, after
    // overshooting its place a little.
    piece->run(act::sequence(
        {act::delay(delay), act::parallel({act::fadeIn(0.4f), act::eased(ease::backOut, act::moveTo(0.5f, {x, 0}))})}));
    return piece;
}

float UITitle::getWidth() const {
    float width = 0;
    // The last piece brings its spacing too: widths of 200, 300 and 250 give 810.
    for (const Node* piece : children()) width += piece->size().width + kPieceSpacing;
    return width;
}

UICuisine* UICuisine::create() {
    return make_auto<UICuisine>();
}

void UICuisine::show(float delay, float x, float y) {
    setPosition({x, y});
    scheduleOnce("show", delay, [this] { showDelay(); });
}

void UICuisine::showDelay() {
    Sprite* dish = ui::addSprite(this, {.frame = stage::format("cover/cuisine_%d", randomInt(0, kLastDish))});
    dish->setOpacity(0);
    dish->run(act::fadeIn(1));
    // Both goals are fixed here, from the position show set: a dish at y = 300 sinks to 250, then
    // swings between 350 and 250.
    run(act::forever(act::sequence({act::moveTo(1, position() - kBob), act::moveTo(1, position() + kBob)})));
}
