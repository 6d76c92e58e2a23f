/*
 * Holds fragment shaders as source text and builds each program only when drawing first asks for
 * it. Loading or creating a shader just stores the text and, for loaded ones, a cache entry, so
 * neither touches OpenGL. When a draw comes, compiles() links the text if there is no live
 * program, and use() makes the program current and sends it the projection, the texture's sizes
 * and the stored uniform values. As source and values stay in the object, a program can be built
 * again after its context is gone.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"

namespace stage {
namespace {

// u_projection is a scale in xy and an offset in zw: with a scale of 2/800 and an offset of -1, x
// = 400 lands on 0, the middle.
constexpr char kVertexSource[] = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute vec4 a_frame;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
varying vec4 v_frame;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
    v_frame = a_frame;
})";

// The bias puts off each smaller mipmap until the picture is halved: linear filtering is steady up to there, and
// sharper.
constexpr char kFragmentPreamble[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#define texture2D(sampler, coord) texture2D(sampler, coord, -0.6)
uniform sampler2D u_texture;
uniform vec2 u_texelSize;
uniform vec2 u_pointSize;
varying vec2 v_texCoord;
varying vec4 v_color;
varying vec4 v_frame;
#line 1
)";

// The map is never destroyed, so no shader is released during static destruction, when the
// graphics context may be gone.
std::unordered_map<std::string, Ref<Shader>>& cache() {
    static auto* shaders = new std::unordered_map<std::string, Ref<Shader>>;
    return *shaders;
}

// Returns the first line of the compiler's complaint, if it has one.
std::string attach(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    // Starts empty so that a compiler with nothing to say yields an empty complaint.
    char log[256] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: being attached, it lives on until the program is
    // deleted.
    glDeleteShader(shader);
    const std::string complaint = log;
    return complaint.substr(0, complaint.find('\n'));
}

// 0 when it fails.
GLuint link(const std::string& name, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    const std::string complaint = attach(program, GL_FRAGMENT_SHADER, (kFragmentPreamble + fragmentSource).c_str());
    // Attribute slots take effect at linking, so these calls must precede it. Fixed slots let one
    // vertex layout serve every program.
    glBindAttribLocation(program, Vertex::kPosition, "a_position");
    glBindAttribLocation(program, Vertex::kTexCoord, "a_texCoord");
    glBindAttribLocation(program, Vertex::kColor, "a_color");
    glBindAttribLocation(program, Vertex::kFrame, "a_frame");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    reportBadAsset("shader", name, "does not compile: " + complaint);
    glDeleteProgram(program);
    return 0;
}

}  // namespace

// One file loaded under two keys gives two shaders, each with uniform values of its own. A missing
// file leaves no entry, so the next call tries to read it again.
Shader* Shader::load(const std::string& file, const std::string& key) {
    const std::string& cacheKey = key.empty() ? file : key;
    if (Shader* shader = find(cacheKey)) return shader;
    std::optional<std::string> source = files::read(file);
    if (!source) return nullptr;
    return cache()[cacheKey] = fromSource(file, std::move(*source));
}

Shader* Shader::find(const std::string& key) {
    const auto found = cache().find(key);
    return found == cache().end() ? nullptr : found->second.get();
}

Shader* Shader::fromSource(std::string name, std::string source) {
    auto* shader = make<Shader>();
    shader->name_ = std::move(name);
    shader->source_ = std::move(source);
    return shader;
}

void Shader::setUniform(const std::string& name, float value) {
    store({name, 1, {value}});
}

void Shader::setUniform(const std::string& name, Color value) {
    // Bytes become fractions: 51 gives 0.2 and 255 gives 1.
    store({name, 4, {value.r / 255.f, value.g / 255.f, value.b / 255.f, value.a / 255.f}});
}

std::array<float, 4> Shader::uniform(const std::string& name) const {
    const auto found = std::ranges::find(uniforms_, name, &Uniform::name);
    return found == uniforms_.end() ? std::array<float, 4>{} : found->value;
}

// Removing the old entry first keeps one value per name, even when a float replaces a colour.
void Shader::store(Uniform uniform) {
    std::erase_if(uniforms_, [&](const Uniform& old) { return old.name == uniform.name; });
    uniforms_.push_back(std::move(uniform));
}

// The context is stored even when linking gives 0, so success is judged by the id and not by
// whether the name is live.
bool Shader::compiles() {
    if (!program_.isLive()) program_ = {link(name_, source_), gpu::context};
    return program_.id != 0;
}

void Shader::use(const Texture& texture, const std::array<float, 4>& projection) {
    if (!compiles()) return;
    glUseProgram(program_.id);
    const auto location = [this](const char* name) { return glGetUniformLocation(program_.id, name); };
    glUniform4fv(location("u_projection"), 1, projection.data());
    // A double-density texture 200 pixels wide has texels of 0.005 and points of 0.01. A uniform
    // that the source does not use has location -1, which OpenGL ignores.
    glUniform2f(location("u_texelSize"), 1.f / texture.pixelSize().width, 1.f / texture.pixelSize().height);
    glUniform2f(location("u_pointSize"), 1 / texture.size().width, 1 / texture.size().height);
    for (const Uniform& uniform : uniforms_) {
        (uniform.components == 1 ? glUniform1fv : glUniform4fv)(location(uniform.name.c_str()), 1,
                                                                uniform.value.data());
    }
}

}  // namespace stage
