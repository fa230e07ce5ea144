#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

/// A vertex and a fragment shader, linked.
class Program {
public:
    Program() = default;
    /// The sources come without `#version` and precision lines; `defines` goes before both. Throws the compiler's log.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});

    explicit operator bool() const { return bool(handle); }
    void use() const;

    /// These set a uniform of the program in use. One that the shaders lack is ignored.
    void set(const char* name, int value);
    void set(const char* name, float value);
    void set(const char* name, Vec2 value);
    void set(const char* name, Vec3 value);
    void set(const char* name, Vec4 value);
    void set(const char* name, Color value) { set(name, value.toVec4()); }
    void set(const char* name, const Mat4& value);
    void set(const char* name, std::span<const Vec4> values);

private:
    int locate(const char* name);

    Handle handle;
    std::vector<std::pair<std::string, int>> locations;
};

}  // namespace engine::gl
