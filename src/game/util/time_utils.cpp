/*
 * Measures time against the device clock, in UTC for a calendar day and in local time for what has
 * passed since a year began.
 */
#include "game/util/time_utils.h"

#include "device/clock.h"
#include "game/switches/feature_flags.h"

namespace quellor {
namespace {

namespace chrono = std::chrono;

double secondsSinceStartOf(int year) {
    const chrono::local_days start(chrono::year(year) / 1 / 1);
    return chrono::duration<double>(device::clock().localNow() - start).count();
}

}  // namespace

bool TimeUtils::isBeforeDay(int year, int month, int day) {
    // The limit is midnight UTC, from which the answer is false.
    return device::clock().utcNow() < chrono::sys_days(chrono::year(year) / month / day);
}

double TimeUtils::getEpochHours() {
    // Without a flags instance the unit is hours: 7200 seconds give 2, or 120 when minutes are
    // asked for.
    const bool inMinutes = FeatureFlags::Instance && FeatureFlags::Instance->emulateDelaySinceLaunch;
    const double elapsed = secondsSinceStartOf(2001) / (inMinutes ? 60 : 3600);
    logInfo(inMinutes ? "Elapsed minutes: {}" : "Elapsed hours: {}", elapsed);
    return elapsed;
}

double TimeUtils::getEpochSeconds() {
    return secondsSinceStartOf(2020);
}

}  // namespace quellor
