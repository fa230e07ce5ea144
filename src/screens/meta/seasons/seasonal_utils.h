#pragma once

#include "device/clock.h"

namespace quellor {

/// The calendar of the seasons, in UTC. A season begins and ends at midnight, and includes both moments.
class SeasonalUtils {
public:
    enum class Season { Halloween, Christmas, Regular };

    static bool isWithinSeason(Season season) { return isWithin(season, false); }
    static bool isWithinSeasonClimax(Season season) { return isWithin(season, true); }

private:
    static bool isWithin(Season season, bool climax);
    static device::UtcTime getSeasonStartDate(Season season, bool climax);
    static device::UtcTime getSeasonEndDate(Season season, bool climax);
};

}  // namespace quellor
