#pragma once

#include "game/prelude.h"

namespace quellor {

/// The table of feature and experiment switches. The whole game reads its fields through `Instance`.
class FeatureFlags : public Component {
public:
    static inline Ref<FeatureFlags> Instance;

    bool emulateDelaySinceLaunch = false;

protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace quellor
