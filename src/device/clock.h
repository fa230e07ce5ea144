#pragma once

#include <chrono>

#include "engine/scene/run.h"

namespace device {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The wall clock. In a test it stands at noon UTC on 15 June 2025, in the zone of UTC, until it is set:
/// `configure("clock: {utc: 2025-10-31 23:59:00, zoneMinutes: 60}")`.
class Clock : public engine::Service {
public:
    virtual UtcTime utcNow() const = 0;
    virtual LocalTime localNow() const = 0;
};

Clock& clock();

}  // namespace device
