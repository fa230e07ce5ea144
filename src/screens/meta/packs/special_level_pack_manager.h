#pragma once

#include "game/prelude.h"

namespace quellor {

class SpecialLevelPackManager : public Component {
public:
    void addExclamationMark();
};

}  // namespace quellor
