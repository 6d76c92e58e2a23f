/*
 * Makes nine-slice sprites from frame names and plays short effects on nodes that are already in
 * the scene. Particles are hung beside the node's parent, not on the node, so they take neither
 * its scale nor its place in later moves. raiseIn() and shrinkOut() give each direct child its own
 * delayed action, which turns one call into a wave. Nothing is kept here between calls.
 */
#include "BVResUtil.h"
#include "core/CapInsets.h"
#include "engine/actions/Actions.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Particles.h"

using namespace stage;

namespace {

constexpr int kParticleLayer = 20;
constexpr int kParticleTag = 20;
constexpr float kSmokeScale = 0.02f;
// Seconds between one child's start and the next one's.
constexpr float kStagger = 0.01f;
// Number of children after which the start delays of shrinkOut() begin again.
constexpr int kShrinkWave = 50;

// Does nothing unless the node has a parent and a grandparent. The two positions are added to get
// from the parent's space into the grandparent's: a node at (30, 10) in a parent at (200, 100)
// puts the particles at (230, 110) plus the offset. A scaled or rotated parent is not accounted
// for.
void attachParticles(const std::string& file, Node* node, Vec2 offset, float scale) {
    Node* parent = node->parent();
    if (!parent || !parent->parent()) return;
    Particles* particles = Particles::fromFile(file);
    particles->setPosition(node->position() + parent->position() + offset);
    particles->setScale(scale);
    parent->parent()->addChild(particles, kParticleLayer, kParticleTag);
}

}  // namespace

Rect BVResUtil::getS9CapInset(const std::string& frameName) {
    return capInsetsOf(frameName);
}

NineSlice* BVResUtil::getS9Sprite(const std::string& frameName) {
    return NineSlice::fromFrame(frameName, getS9CapInset(frameName));
}

void BVResUtil::attachRmbSpentParticle(Node* node) {
    attachParticles("particle_spent.plist", node, {}, 1);
}

void BVResUtil::attachSmokeParticle(Node* node, Vec2 offset) {
    attachParticles("particle_smoke.plist", node, offset, kSmokeScale);
}

// Children must stand at their final scale when this is called, because that is the scale they
// grow back to. Without children the callback is not called.
void BVResUtil::raiseIn(Node* node, std::function<void(Node*)> callback) {
    int place = 0;
    for (Node* child : node->children()) {
        // Reads the target scale, so it has to come before the child is shrunk.
        Action* grow = act::eased(ease::backOut, act::scaleTo(1, child->scaleX(), child->scaleY()));
        // All children grow for the same time and the last one starts latest, so its end is the
        // end of the wave.
        const bool reports = callback && child == node->children().back().get();
        child->setScale(0.01f);
        child->run(act::sequence(
            {act::delay(++place * kStagger), grow, reports ? act::call([=] { callback(child); }) : nullptr}));
    }
}

void BVResUtil::shrinkOut(Node* node) {
    int place = 0;
    for (Node* child : node->children()) {
        // The remainder keeps the wait below half a second: child 49 waits 0.49 s, child 50 starts
        // at once and child 51 waits 0.01 s. Children end up hidden and tiny but remain attached.
        child->run(act::sequence({act::delay(++place % kShrinkWave * kStagger),
                                  act::eased(ease::backOut, act::scaleTo(0.9f, 0.001f)), act::hide()}));
    }
}
