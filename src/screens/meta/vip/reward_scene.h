#pragma once

#include "game/prelude.h"

namespace quellor {

/// Marks the root of a showcase.
class RewardScene : public Component {};

}  // namespace quellor
