#pragma once

#include "game/prelude.h"

namespace quellor {

class ProgressionCircle : public Component {
public:
    void makeGreen(bool animate);
};

class ProgressionPanel : public Component {
public:
    Ref<ProgressionCircle> progressionCirclePrefab;

    Ref<ProgressionCircle> addCircle();
    void hideGreenLine();
};

}  // namespace quellor
