/*
 * Emits, ages and draws particles whose settings come from a property list. A particle keeps the
 * values rolled at its birth and only its age changes; `draw` works out place, size, turn and
 * colour from that age. The frame must be set before the state is configured, since the default
 * start size is the picture's width. Each update ages the particles, drops the expired ones and
 * then emits into the room they left, so new ones are first drawn at age 0.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/base/Log.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace stage {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// Keeps the divisions by a life above zero.
constexpr float kShortestLife = 0.01f;

// Not the game's generator: how many sparks fly must not change what the game draws next.
using Dice = std::minstd_rand;

float number(const Value& plist, const std::string& key, float fallback) {
    return plist[key].isNull() ? fallback : plist[key].asFloat();
}

Color colorOf(const Value& plist, const char* key, Color fallback) {
    std::string text = plist[key].asString();
    if (text.size() == 7) text += "FF";
    if (text.size() != 9) return fallback;
    // "#FF8000" has become "#FF8000FF" by now, and skipping its first character gives red 255,
    // green 128, blue 0, alpha 255.
    std::uint32_t bits = 0;
    std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16);
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Color mix(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

struct Spread {
    Spread() = default;
    Spread(const Value& plist, const std::string& key, float fallback = 0)
        : mean(number(plist, key, fallback)), variance(std::abs(number(plist, key + "Variance", 0))) {}

    // Evenly spread from mean - variance to mean + variance: an angle of 90 with variance 10 gives
    // 80 to 100.
    float roll(Dice& dice) const { return mean + std::uniform_real_distribution<float>(-1, 1)(dice) * variance; }

    float mean = 0;
    float variance = 0;
};

struct Particle {
    Vec2 origin;
    Vec2 velocity;
    float life = 0;
    float startSize = 0;
    float endSize = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
};

}  // namespace

struct Particles::State {
    void configure(const Value& plist) {
        duration = number(plist, "duration", -1);
        // A negative count is raised to 0 first, as converting it to an unsigned type would be
        // undefined.
        capacity = static_cast<size_t>(std::max(0.f, number(plist, "maxParticles", 100)));
        life = {plist, "life", 1};
        // By default just enough to replace what dies: 100 particles living 2 seconds need 50 a
        // second. `life` must be read before this.
        rate = number(plist, "rate", capacity / std::max(life.mean, kShortestLife));
        x = {plist, "x"};
        y = {plist, "y"};
        angle = {plist, "angle", 90};
        speed = {plist, "speed"};
        gravity = {number(plist, "gravityX", 0), number(plist, "gravityY", 0)};
        startSize = {plist, "startSize", frame->size().width};
        // Left empty, each particle ends at the start size it rolled itself, not at a second roll
        // of the same spread.
        if (!plist["endSize"].isNull()) endSize = Spread(plist, "endSize");
        rotation = {plist, "rotation"};
        spin = {plist, "spin"};
        startColor = colorOf(plist, "startColor", color::kWhite);
        endColor = colorOf(plist, "endColor", startColor);
        additive = plist["additive"].asBool();
        emitting = true;
    }

    void emit(float seconds) {
        // Carries fractions over: at 30 a second and steps of 1/60 second, each update adds 0.5
        // and every second one emits a particle. The cap keeps a full emitter from saving up
        // births for later, and the count from passing `capacity`.
        due = std::min(due + rate * seconds, static_cast<float>(capacity - particles.size()));
        for (; due >= 1; --due) particles.push_back(roll());
        elapsed += seconds;
        // A duration of 0 thus still emits during one update; a negative one never ends here.
        if (duration >= 0 && elapsed >= duration) emitting = false;
    }

    Particle roll() {
        const float radians = angle.roll(dice) * kRadiansPerDegree;
        const float size = std::max(0.f, startSize.roll(dice));
        return {.origin = {x.roll(dice), y.roll(dice)},
                .velocity = Vec2{std::cos(radians), std::sin(radians)} * speed.roll(dice),
                .life = std::max(life.roll(dice), kShortestLife),
                .startSize = size,
                .endSize = endSize ? std::max(0.f, endSize->roll(dice)) : size,
                .rotation = rotation.roll(dice),
                .spin = spin.roll(dice)};
    }

    Ref<SpriteFrame> frame;
    float duration = 0;
    size_t capacity = 0;
    float rate = 0;
    Spread life, x, y, angle, speed, startSize, rotation, spin;
    std::optional<Spread> endSize;
    Vec2 gravity;
    Color startColor;
    Color endColor;
    bool additive = false;

    Dice dice;
    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    float due = 0;
};

Particles* Particles::fromFile(const std::string& file) {
    static unsigned emitters = 0;
    auto* particles = make<Particles>();
    const Value plist = loadPropertyList(file);
    State& state = *particles->state_;
    // Counting emitters gives each its own sequence, the same on every run that creates them in
    // the same order.
    state.dice.seed(++emitters);
    if (!plist["frame"].isNull()) {
        state.frame = SpriteFrame::named(plist["frame"].asString());
    } else if (!plist["texture"].isNull()) {
        state.frame = SpriteFrame::fromFile(plist["texture"].asString());
    } else if (!plist.isNull()) {
        reportBadAsset("file", file, "names no picture for its particles");
    }
    // Without a picture the defaults remain, not emitting and with duration 0, so the first update
    // removes the node from its parent.
    if (state.frame) state.configure(plist);
    return particles;
}

Particles::Particles() : state_(std::make_unique<State>()) {
    setUpdating(true);
}

// Defined here, where State is complete, as unique_ptr needs to delete it.
Particles::~Particles() = default;

void Particles::stop() {
    state_->emitting = false;
}

bool Particles::isEmitting() const {
    return state_->emitting;
}

size_t Particles::particleCount() const {
    return state_->particles.size();
}

void Particles::update(float seconds) {
    State& state = *state_;
    for (Particle& particle : state.particles) particle.age += seconds;
    std::erase_if(state.particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (state.emitting) {
        // A stopped emitter of endless duration stays in the tree even when empty.
        state.emit(seconds);
    } else if (state.duration >= 0 && state.particles.empty()) {
        removeFromParent();
    }
}

void Particles::draw(Renderer& renderer, const Affine& toWorld) {
    const State& state = *state_;
    for (const Particle& particle : state.particles) {
        const float age = particle.age;
        // Below 1, since `update` has erased whatever reached its life.
        const float progress = age / particle.life;
        // Computed from the birth values, so the step length does not matter: an upward velocity
        // of 300 and gravity of -100 give 600 - 200 = 400 after 2 seconds.
        const Vec2 place = particle.origin + particle.velocity * age + state.gravity * (age * age / 2);
        const float scale = std::lerp(particle.startSize, particle.endSize, progress) / state.frame->size().width;
        // Negated because the settings turn clockwise and the angles here anticlockwise.
        const float radians = -(particle.rotation + particle.spin * age) * kRadiansPerDegree;
        const Vec2 across = Vec2{std::cos(radians), std::sin(radians)} * scale;
        const Affine toEmitter{across.x, across.y, -across.y, across.x, place.x, place.y};

        const Rect& visible = state.frame->visibleRect();
        const Paint paint{.texture = state.frame->texture(),
                          .color = modulated(mix(state.startColor, state.endColor, progress), displayedColor()),
                          .additive = state.additive};
        // Puts the centre of the untrimmed picture on the particle's place, so trimming does not
        // shift it.
        renderer.drawImage(paint, state.frame->textureRect(), toWorld * toEmitter,
                           {visible.origin() - state.frame->size().centre(), visible.size()});
    }
}

}  // namespace stage
