#pragma once

// What every component needs. It is precompiled, so add only what nearly all of them use.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/registration.h"
#include "engine/assets/resources.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/math/geometry.h"
#include "engine/scene/object.h"
#include "engine/scene/run.h"
#include "engine/scene/scene.h"
