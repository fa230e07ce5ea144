#pragma once

#include "game/prelude.h"

namespace quellor {

class WiggleButton : public Component {};

}  // namespace quellor
