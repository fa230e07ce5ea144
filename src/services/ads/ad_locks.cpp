/*
 * Puts cool-down components on an object; each starts its own timer in OnStart and destroys itself
 * once `life` has passed.
 */
#include "services/ads/ad_locks.h"

namespace quellor {

COMPONENT(TimedLock, Component, FIELDS(life));
COMPONENT(AdLock, TimedLock, FIELDS(isRv));
COMPONENT(AudioAdLock, TimedLock);

void TimedLock::beginLife(const char* unitName) {
    startTimestamp = Time::now();
    // The pointer is kept until expiry, so `unitName` must outlive the wait, as a string literal
    // does.
    callAfter(life, [this, unitName] {
        logInfo("{} -> Ad lock expired", unitName);
        destroy(this);
    });
}

void AdLock::addTo(Object& owner, float life, bool isRv) {
    const Ref<AdLock> lock = owner.add<AdLock>();
    lock->life = life;
    lock->isRv = isRv;
}

}  // namespace quellor
