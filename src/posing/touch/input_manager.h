#pragma once

#include "game/prelude.h"

namespace quellor {

class InputManager : public Component {};

class DoNotAllowMultiTouch : public Component {};

}  // namespace quellor
