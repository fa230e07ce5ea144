#pragma once

#include "game/prelude.h"

namespace quellor {

/// Takes its entry out of the list where content is hidden.
class ObjectionableContent : public Component {
public:
    bool mild = false;
    bool chinese = false;
};

/// Has a hidden entry moved later in the list rather than removed.
class MoveLevelWhenSztuczka : public Component {
public:
    int moveLevelCount = 0;
};

/// Marks a hard level, which is removed when `index` is a digit of the switch `fixDropOff`.
class FixDropOff_RemoveLevel : public Component {
public:
    int index = 0;

    /// Most significant first; none for 0 or less.
    static List<int> GetIntArray(int num);

    bool shouldRemoveLevel(int seed) const;
};

/// Switches its components on while `GameManager::sztuczka` holds.
class EnableComponentIfSztuczka : public Component {
public:
    List<Ref<Component>> components;

protected:
    void OnEnable() override;
};

}  // namespace quellor
