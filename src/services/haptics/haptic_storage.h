#pragma once

#include "game/prelude.h"

namespace quellor {

class HapticStorage {
public:
    static HapticStorage& getInstance();
    void setIndex(int index);
};

}  // namespace quellor
