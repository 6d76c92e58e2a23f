// A particle emitter described by a property list. One of finite duration removes itself with its last particle.
//
// Keys, all optional but the picture. A number may have a twin "<key>Variance": each particle adds up to that much,
// either way.
//     texture | frame           a picture file, or the name of a sprite frame
//     duration                  seconds of emission; negative (the default) is for ever
//     maxParticles              alive at once (100)
//     rate                      particles a second (maxParticles / life); a large one makes a burst
//     life *                    seconds (1)
//     x *, y *                  where a particle starts, in the node's space
//     angle *, speed *          degrees anticlockwise from the right (90), points a second
//     gravityX, gravityY        points a second squared
//     startSize *, endSize *    width in points (the picture's; endSize: the start size)
//     rotation *, spin *        degrees clockwise, and degrees a second
//     startColor, endColor      "#RRGGBB" or "#RRGGBBAA" (white; endColor: the start colour)
//     additive                  true adds light instead of covering
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace stage {

class Particles : public Node {
public:
    // Never null: a missing or malformed file is reported and gives an emitter that emits nothing.
    static Particles* fromFile(const std::string& file);

    Particles();
    ~Particles() override;

    // Ends the emission; particles under way live on.
    void stop();
    bool isEmitting() const;
    size_t particleCount() const;

    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace stage
