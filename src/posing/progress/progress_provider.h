#pragma once

#include "game/prelude.h"

namespace quellor {

class ProgressProvider : public Component {
public:
    virtual float getProgress() = 0;
};

}  // namespace quellor
