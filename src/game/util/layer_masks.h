#pragma once

#include "game/prelude.h"

namespace quellor {

/// A name that no layer has adds nothing.
inline LayerMask layerMaskOf(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= LayerMask::only(layerNamed(name)).bits;
    return mask;
}

}  // namespace quellor
