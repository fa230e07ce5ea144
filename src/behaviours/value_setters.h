#pragma once

#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace quellor {

/// Tweens a field of `target`, or, for a duration of 0, sets it now and answers an empty handle.
inline Tween tweenOrSet(const Ref<Referent>& target, float& field, float to, float duration) {
    if (duration != 0) return tween::value(target, field, to, duration);
    field = to;
    return {};
}

}  // namespace quellor
