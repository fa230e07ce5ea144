#pragma once

/// What a phone and its SDKs supply, each reached in one call, as `device::ads().loadInterstitial()`. On the desktop
/// they answer from content/device.yaml and keep a record of what they were told: see simulation.h.
/// Their events are raised in a later frame, never inside a call, and at time scale 0 too.

#include "device/ads.h"
#include "device/analytics.h"
#include "device/audio_ads.h"
#include "device/clock.h"
#include "device/haptics.h"
#include "device/notifications.h"
#include "device/phone.h"
#include "device/publisher.h"
