#pragma once

#include "game/util/int_vec2.h"

namespace quellor {

/// Random draws. Whole numbers come from a generator of its own, floats from the engine's.
class RandomUtils {
public:
    /// `fromInclusive` when the range is empty.
    static int getRange(int fromInclusive, int toExclusive) { return rand().range(fromInclusive, toExclusive); }
    static int getRange(IntVec2 range) { return getRange(range.x, range.y); }
    static float getRange(float fromInclusive, float toExclusive) { return rng().range(fromInclusive, toExclusive); }
    static float getRange(Vec2 range) { return getRange(range.x, range.y); }
    /// True one time in `sides`.
    static bool dieToss(int sides) { return getRange(0, sides) == 0; }
    static bool coinToss() { return dieToss(2); }

private:
    static Random& rand();
};

class CollectionUtils {
public:
    /// Any one of the items; throws when there are none.
    template <class Items>
    static std::ranges::range_value_t<Items> random(const Items& items) {
        if (std::empty(items)) throwIndexError(0, 0);
        return items[rand().range(0, static_cast<int>(std::size(items)))];
    }

private:
    static Random& rand();
};

}  // namespace quellor
