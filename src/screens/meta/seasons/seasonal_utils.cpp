/*
 * Tells whether the present moment lies in a season, by working out the start and end for today's
 * date and comparing both with the clock. The regular season needs no dates.
 */
#include "screens/meta/seasons/seasonal_utils.h"

#include "game/prelude.h"

namespace quellor {
namespace {

using namespace std::chrono;

year_month_day today() {
    return floor<days>(device::clock().utcNow());
}

}  // namespace

ENUM(SeasonalUtils::Season, Halloween, Christmas, Regular);

bool SeasonalUtils::isWithin(Season season, bool climax) {
    const device::UtcTime now = device::clock().utcNow();
    return season == Season::Regular ||
           (getSeasonStartDate(season, climax) <= now && now <= getSeasonEndDate(season, climax));
}

device::UtcTime SeasonalUtils::getSeasonStartDate(Season season, bool climax) {
    const year_month_day date = today();
    if (season == Season::Regular) return device::clock().utcNow();
    if (season == Season::Halloween) return sys_days(date.year() / October / (climax ? 29 : 21));
    // In January the season began the year before: on 10 January 2025 the start is 16 December
    // 2024.
    return sys_days((date.year() - years(date.month() == January ? 1 : 0)) / December / 16);
}

device::UtcTime SeasonalUtils::getSeasonEndDate(Season season, bool climax) {
    const year_month_day date = today();
    if (season == Season::Regular) return device::clock().utcNow();
    if (season == Season::Halloween) return sys_days(date.year() / November / 1);
    // Without the added year the end would come before the start.
    if (date.month() == December) return sys_days((date.year() + years(1)) / January / (climax ? 25 : 31));
    // From February to November the start is still ahead, so this end decides nothing.
    return sys_days(date.year() / (date.month() == January ? January : December) / 31);
}

}  // namespace quellor
