#pragma once

#include <utility>

#include "engine/render/gl/context.h"

namespace engine::gl {

/// Owns one OpenGL object. It may outlive its context, which frees the object; it then tests as empty.
class Handle {
public:
    using Release = void (*)(unsigned name);

    Handle() = default;
    Handle(unsigned name, Release release) : name(name), serial(Context::currentSerial()), release(release) {}
    Handle(Handle&& other) noexcept { swap(other); }
    Handle& operator=(Handle other) noexcept {
        swap(other);
        return *this;
    }
    ~Handle() {
        if (*this) release(name);
    }

    explicit operator bool() const { return name != 0 && serial == Context::currentSerial(); }
    unsigned id() const { return name; }

private:
    void swap(Handle& other) {
        std::swap(name, other.name);
        std::swap(serial, other.serial);
        std::swap(release, other.release);
    }

    unsigned name = 0;
    int serial = 0;
    Release release = nullptr;
};

}  // namespace engine::gl
