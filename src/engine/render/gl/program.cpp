/*
 * Compiles and links shader pairs and sets their uniforms by name. A failed build ends in an
 * exception that carries the driver's log, so a constructed program is a linked one. Uniform
 * locations are looked up once per name and then remembered. The setters write to whatever program
 * is current, so use() has to come first.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine::gl {
namespace {

// Shaders and programs have separate query functions of the same form, so the caller passes the
// matching pair. A log longer than 2047 characters is cut off.
void check(GLuint object, GLenum status, auto getParameter, auto getLog) {
    GLint succeeded = GL_FALSE;
    getParameter(object, status, &succeeded);
    if (succeeded) return;
    char text[2048] = {};
    getLog(object, sizeof text, nullptr, text);
    throw std::runtime_error(fmt::format("A shader does not build: {}", text));
}

Handle compile(GLenum stage, std::string_view source, std::string_view defines) {
    // GLSL wants #version before everything else, which is why the sources leave it out.
    const std::string whole = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* text = whole.c_str();
    // The handle owns the shader before the check, so one that fails to compile is deleted as the
    // exception leaves.
    Handle shader(glCreateShader(stage), glDeleteShader);
    glShaderSource(shader.id(), 1, &text, nullptr);
    glCompileShader(shader.id());
    check(shader.id(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return shader;
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : handle(glCreateProgram(), glDeleteProgram) {
    // The temporary handle deletes the shader at the end of the statement; OpenGL keeps an
    // attached shader until its program lets go.
    glAttachShader(handle.id(), compile(GL_VERTEX_SHADER, vertex, defines).id());
    glAttachShader(handle.id(), compile(GL_FRAGMENT_SHADER, fragment, defines).id());
    glLinkProgram(handle.id());
    check(handle.id(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Program::use() const {
    glUseProgram(handle.id());
}

int Program::locate(const char* name) {
    for (const auto& [known, location] : locations) {
        if (known == name) return location;
    }
    // A missing uniform is remembered as -1, a location that glUniform calls silently ignore.
    return locations.emplace_back(name, glGetUniformLocation(handle.id(), name)).second;
}

void Program::set(const char* name, int value) {
    glUniform1i(locate(name), value);
}

void Program::set(const char* name, float value) {
    glUniform1f(locate(name), value);
}

void Program::set(const char* name, Vec2 value) {
    glUniform2fv(locate(name), 1, &value.x);
}

void Program::set(const char* name, Vec3 value) {
    glUniform3fv(locate(name), 1, &value.x);
}

void Program::set(const char* name, Vec4 value) {
    glUniform4fv(locate(name), 1, &value.x);
}

void Program::set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(locate(name), 1, GL_FALSE, &value[0].x);
}

// Fills a uniform array from the named element on; the count is in vectors, not floats.
void Program::set(const char* name, std::span<const Vec4> values) {
    glUniform4fv(locate(name), GLsizei(values.size()), reinterpret_cast<const float*>(values.data()));
}

}  // namespace engine::gl
