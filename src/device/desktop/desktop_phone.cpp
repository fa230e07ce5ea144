/*
 * Answers questions about the device straight from the profile, and the app version from
 * QUELLOR_VERSION. None of these calls goes through admit or record, so the failing list has no
 * effect on them and they leave no line in the call record.
 */
#include "device/desktop/profile.h"
#include "device/phone.h"

namespace device {
namespace {

class DesktopPhone : public Phone {
public:
    Platform platform() const override { return profile().platform; }
    Reachability reachability() const override { return profile().reachability; }
    std::string appVersion() const override { return QUELLOR_VERSION; }
    std::string packageId() const override { return profile().packageId; }
    std::string debugAccessCode() const override { return profile().debugAccessCode; }
    std::string audioAdKey(bool forTesting) const override {
        return forTesting ? profile().audioAds.testKey : profile().audioAds.productionKey;
    }
};

}  // namespace

ENUM(Platform, Desktop, Android, Ios);
ENUM(Reachability, NotReachable, MobileData, LocalNetwork);

Phone& phone() {
    return engine::service<DesktopPhone>();
}

}  // namespace device
