#pragma once

#include "device/audio_ads.h"
#include "game/prelude.h"

namespace quellor {

using device::AdUnitAnchor;

/// A screen that has a place for an audio ad's logo.
class AdUnitAnchorProvider {
public:
    virtual ~AdUnitAnchorProvider() = default;

    virtual Ref<AdUnitAnchor> getAdUnitAnchor() = 0;
    virtual bool canShowAudioAd() = 0;
};

}  // namespace quellor
