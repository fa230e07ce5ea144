/*
 * Answers the time from the first source that applies: the time set in the profile, the system
 * clock if useSystemClock was called, or a fixed resting time. Local time is that same moment
 * shifted by the zone.
 */
#include <ctime>

#include "device/clock.h"
#include "device/desktop/profile.h"
#include "device/simulation.h"

namespace device {
namespace {

using namespace std::chrono;

/// Outside every season, so that a run does not depend on the day it is made.
constexpr UtcTime RESTING_TIME = sys_days(2025y / June / 15) + 12h;

class DesktopClock : public Clock {
public:
    bool followsSystem = false;

    UtcTime utcNow() const override {
        if (const auto& stopped = profile().clock.utc) return stopped->time;
        return followsSystem ? floor<milliseconds>(system_clock::now()) : RESTING_TIME;
    }

    LocalTime localNow() const override {
        const UtcTime now = utcNow();
        return LocalTime(now.time_since_epoch() + zoneOffset(now));
    }

private:
    seconds zoneOffset(UtcTime at) const {
        if (const auto& zone = profile().clock.zoneMinutes) return minutes(*zone);
        // The offset is looked up for the moment asked about, not for today, so daylight saving
        // follows the date.
        const std::time_t time = floor<seconds>(at).time_since_epoch().count();
        std::tm local{};
        return seconds(followsSystem && localtime_r(&time, &local) ? local.tm_gmtoff : 0);
    }
};

}  // namespace

Clock& clock() {
    return engine::service<DesktopClock>();
}

void useSystemClock() {
    engine::service<DesktopClock>().followsSystem = true;
}

void advanceClock(milliseconds duration) {
    // Sets a fixed time: 90 seconds on from noon the clock reads 12:01:30 and stands there until
    // moved again, even if it followed the system before.
    profile().clock.utc = {clock().utcNow() + duration};
}

}  // namespace device
