#pragma once

#include <string>

#include "engine/scene/run.h"

namespace device {

enum class Platform { Desktop, Android, Ios };
enum class Reachability { NotReachable, MobileData, LocalNetwork };

/// Facts about the device and about this build of the game.
class Phone : public engine::Service {
public:
    virtual Platform platform() const = 0;
    virtual Reachability reachability() const = 0;
    bool isOnline() const { return reachability() != Reachability::NotReachable; }

    virtual std::string appVersion() const = 0;
    virtual std::string packageId() const = 0;
    // Neither of these may be logged.
    virtual std::string debugAccessCode() const = 0;
    virtual std::string audioAdKey(bool forTesting) const = 0;
};

Phone& phone();

}  // namespace device
