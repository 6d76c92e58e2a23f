// Tracks which graphics context is current, since textures and shaders are made before one exists and outlive it.
#pragma once

namespace stage {

namespace gpu {

// Changes with every new context; 0 while there is none.
inline unsigned context = 0;

}  // namespace gpu

// The name of an OpenGL object, which means something only in the context that made it.
struct GpuName {
    unsigned id = 0;
    unsigned context = 0;

    bool isLive() const { return context != 0 && context == gpu::context; }
};

}  // namespace stage
