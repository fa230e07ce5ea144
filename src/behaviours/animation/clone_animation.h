#pragma once

#include "game/prelude.h"

namespace engine {
class InputField;
}

namespace quellor {

class PosesManagerController;

/// The form for saving a copy of the pose library's current clip. Only an editor can save one.
class CloneAnimation : public Component {
public:
    Ref<InputField> myInputFieldPath, myInputFieldName;
    Ref<PosesManagerController> myPSC;

    void CloneCurrentAnimation() {}
};

}  // namespace quellor
