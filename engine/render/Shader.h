// A fragment shader for sprites, with its uniform values, which all sprites that use it share.
//
// The source is GLSL ES 1.00 and follows a preamble that sets the precision and declares (do not repeat them):
//     uniform sampler2D u_texture;  premultiplied alpha
//     uniform vec2 u_texelSize;     one pixel of the texture, in texture coordinates
//     uniform vec2 u_pointSize;     one design point, likewise
//     varying vec2 v_texCoord;
//     varying vec4 v_color;         tint and opacity, premultiplied
//     varying vec4 v_frame;         the sprite's rectangle in the texture: least u, v and greatest u, v
// It writes premultiplied alpha. The plain look is `gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;`.
// A source that does not compile is reported once, when first drawn, and draws the plain look.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/render/Gpu.h"

namespace stage {

class Texture;

class Shader : public Object {
public:
    // The shader cached under `key` (the file's name when empty), read from the file on first use.
    // Null, after one log line, when the file is missing.
    static Shader* load(const std::string& file, const std::string& key = {});
    // Null until that key has been loaded.
    static Shader* find(const std::string& key);
    // Not cached. `name` is for the log.
    static Shader* fromSource(std::string name, std::string source);

    void setUniform(const std::string& name, float value);
    // A vec4 with components from 0 to 1, not premultiplied.
    void setUniform(const std::string& name, Color value);
    // The components last set, zeros when none were.
    std::array<float, 4> uniform(const std::string& name) const;

    // The rest needs a graphics context.
    bool compiles();
    void use(const Texture& texture, const std::array<float, 4>& projection);

private:
    struct Uniform {
        std::string name;
        int components = 1;
        std::array<float, 4> value{};
    };

    void store(Uniform uniform);

    std::string name_;
    std::string source_;
    std::vector<Uniform> uniforms_;
    GpuName program_;
};

}  // namespace stage
