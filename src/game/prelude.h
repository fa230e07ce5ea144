#pragma once

#include "engine/engine.h"

/// The game's own names come first here, so it may have a `Platform` whatever the engine has.
namespace quellor {
using namespace engine;
}
