#pragma once

namespace quellor {

/// Readings of the wall clock.
class TimeUtils {
public:
    /// True until that day begins in UTC.
    static bool isBeforeDay(int year, int month, int day);
    /// Since 2001 began, in local time. Minutes in place of hours while `emulateDelaySinceLaunch` is on, so that
    /// seasons and reminders can be tried out quickly.
    static double getEpochHours();
    /// Since 2020 began, in local time.
    static double getEpochSeconds();
};

}  // namespace quellor
