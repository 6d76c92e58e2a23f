/*
 * Stands between the engine and the OpenGL driver by defining the OpenGL functions itself. Each
 * definition looks up the driver's function of the same name and calls it; most also append a
 * closure with the same arguments to a list while one is set. A GlRecording sets that list to its
 * own for as long as `draw` runs, and replay() then runs the closures in order. They hold the
 * driver's functions directly, so a replay is neither recorded again nor added to the drawing
 * time. That time is a running total, fed by the two calls that are timed here.
 */
#include "tests/benchmark/GlRecording.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include "tests/benchmark/Benchmark.h"

namespace {

// Null except while a GlRecording is being constructed. There is no lock, so recording and OpenGL
// calls belong on one thread, and recordings cannot be nested.
std::vector<std::function<void()>>* recorded = nullptr;
// Milliseconds since the program started, never reset: a caller takes the difference of two
// readings.
double drawing = 0;

// The driver's function of the same name as ours.
template <auto Ours>
auto drivers(const char* name) {
    // RTLD_NEXT searches the libraries after this program; a plain lookup could find our own
    // function and call it without end. Each `Ours` has its own static, so the search happens once
    // per function.
    static const auto function = reinterpret_cast<decltype(Ours)>(dlsym(RTLD_NEXT, name));
    return function;
}

// Keeps the arguments by value. A pointer among them is kept as a bare address, which suits
// offsets into a bound buffer but not data that the caller may free; functions taking such data
// copy it themselves.
template <auto Ours, class... Arguments>
void pass(const char* name, Arguments... arguments) {
    const auto function = drivers<Ours>(name);
    if (recorded) recorded->emplace_back([=] { function(arguments...); });
    function(arguments...);
}

// The caller's array may be gone or changed by the time of the replay, so the closure owns a copy.
// For glUniform4fv with a count of 2 that is 8 floats.
template <auto Ours>
void passUniforms(const char* name, int components, GLint location, GLsizei count, const GLfloat* values) {
    const auto function = drivers<Ours>(name);
    if (recorded) {
        recorded->emplace_back(
            [=, copy = std::vector(values, values + count * components)] { function(location, count, copy.data()); });
    }
    function(location, count, values);
}

}  // namespace

// The stringized name is what dlsym looks up, so it must be the exact OpenGL name. The parentheses
// around the parameters keep their commas together as one macro argument.
#define RECORDED(name, parameters, ...) \
    void name parameters {              \
        pass<name>(#name, __VA_ARGS__); \
    }

// clang-format off
RECORDED(glBindBuffer, (GLenum target, GLuint buffer), target, buffer)
RECORDED(glBindFramebuffer, (GLenum target, GLuint framebuffer), target, framebuffer)
RECORDED(glBindTexture, (GLenum target, GLuint texture), target, texture)
RECORDED(glBlendFuncSeparate, (GLenum a, GLenum b, GLenum c, GLenum d), a, b, c, d)
RECORDED(glClear, (GLbitfield mask), mask)
RECORDED(glClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), r, g, b, a)
RECORDED(glColorMask, (GLboolean r, GLboolean g, GLboolean b, GLboolean a), r, g, b, a)
RECORDED(glDisable, (GLenum feature), feature)
RECORDED(glEnable, (GLenum feature), feature)
RECORDED(glEnableVertexAttribArray, (GLuint index), index)
RECORDED(glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), x, y, width, height)
RECORDED(glStencilFunc, (GLenum test, GLint reference, GLuint mask), test, reference, mask)
RECORDED(glStencilOp, (GLenum fail, GLenum depthFail, GLenum success), fail, depthFail, success)
RECORDED(glTexParameteri, (GLenum target, GLenum name, GLint value), target, name, value)
RECORDED(glUniform2f, (GLint location, GLfloat x, GLfloat y), location, x, y)
RECORDED(glUseProgram, (GLuint program), program)
RECORDED(glVertexAttribPointer, (GLuint index, GLint size, GLenum type, GLboolean unit, GLsizei stride, const void* offset),
         index, size, type, unit, stride, offset)
RECORDED(glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), x, y, width, height)
// clang-format on

void glUniform1fv(GLint location, GLsizei count, const GLfloat* values) {
    passUniforms<glUniform1fv>(__func__, 1, location, count, values);
}

void glUniform4fv(GLint location, GLsizei count, const GLfloat* values) {
    passUniforms<glUniform4fv>(__func__, 4, location, count, values);
}

// The closure keeps its own copy of the `size` bytes, since the engine may refill its memory for
// the next batch before a replay.
void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    const auto function = drivers<glBufferData>(__func__);
    if (recorded) {
        const auto* bytes = static_cast<const char*>(data);
        recorded->emplace_back(
            [=, copy = std::vector(bytes, bytes + size)] { function(target, size, copy.data(), usage); });
    }
    function(target, size, data, usage);
}

// The timer surrounds pass(), so while recording, the storing of the call is counted as well.
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* offset) {
    drawing += benchmark::milliseconds([&] { pass<glDrawElements>("glDrawElements", mode, count, type, offset); });
}

// Timed but not recorded: a replay finds the texture as this upload has left it.
void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* pixels) {
    const auto function = drivers<glTexSubImage2D>(__func__);
    drawing += benchmark::milliseconds([&] { function(target, level, x, y, width, height, format, type, pixels); });
}

namespace benchmark {

double millisecondsDrawing() {
    return drawing;
}

// The closures go straight into `calls_`. The list is unset again afterwards, so that later frames
// run without being recorded.
GlRecording::GlRecording(const std::function<void()>& draw) {
    recorded = &calls_;
    draw();
    recorded = nullptr;
}

// Can be repeated, as the closures own their data. The buffers, textures and programs they name
// must still exist.
void GlRecording::replay() const {
    for (const auto& call : calls_) call();
}

}  // namespace benchmark
