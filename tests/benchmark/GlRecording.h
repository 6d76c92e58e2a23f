// The OpenGL calls of one frame, to be played back with none of the game's or the engine's work between them. The
// program defines those functions itself and passes them on to the driver, so the engine knows nothing of it.
#pragma once

#include <functional>
#include <vector>

namespace benchmark {

class GlRecording {
public:
    // Only drawing is recorded, so the textures and shaders that `draw` needs must exist already.
    explicit GlRecording(const std::function<void()>& draw);

    void replay() const;

private:
    std::vector<std::function<void()>> calls_;
};

// The time that this thread has spent so far in the two calls where a software driver does a graphics card's work:
// glDrawElements, and glTexSubImage2D, which first finishes what is being drawn from the texture.
double millisecondsDrawing();

}  // namespace benchmark
