// The hooks through which the engine starts, suspends and resumes a game. Constructing one makes it the current one.
#pragma once

namespace stage {

// Bits per channel of the drawing surface, and samples per pixel.
struct SurfaceFormat {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 8, samples = 0;
};

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    static Application* current();

    // False ends the program.
    virtual bool onLaunched() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    virtual SurfaceFormat surfaceFormat() const { return {}; }
};

}  // namespace stage
