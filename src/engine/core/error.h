#pragma once

#include <stdexcept>

namespace engine {

/// What the engine and the game throw. The engine catches it around every hook, routine step and callback.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
