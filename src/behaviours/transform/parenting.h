#pragma once

#include "game/prelude.h"

/// Each of these rearranges a child and its parent when enabled.
namespace quellor {

/// Hands an object to another parent, where it stands.
class SetParent : public Component {
public:
    Ref<Transform> parent, child;
    bool keepSameLocalPosition = false;

    void setParent();

protected:
    void OnEnable() override { setParent(); }
};

/// Hands an object to another parent, and gives it a marker's local pose there.
class SetParentWithOrientation : public Component {
public:
    Ref<Transform> parent, child;
    bool waitForEndOfFrame = false;
    Ref<Transform> orientation;

    void setParent();
    Routine doSetParent();

protected:
    void OnEnable() override;
};

/// Lifts an object up the tree, if the tree is deep enough.
class SetGrandparentAsParent : public Component {
public:
    Ref<Transform> optionalTransform;  ///< Unset means its own.
    int grandCount = 1;                ///< Levels above its present parent.

protected:
    void OnEnable() override;
};

/// Moves a parent by its child's world position, and puts the child at the parent's origin.
class ResetChildPositionAndMoveParent : public Component {
public:
    Ref<Transform> child, parent;

protected:
    void OnEnable() override;
};

/// Gives a child's rotation, then its position, to its parent, and clears the child's own.
class TransferOrientationToParent : public Component {
public:
    Ref<Transform> child;

protected:
    void OnEnable() override;
};

}  // namespace quellor
