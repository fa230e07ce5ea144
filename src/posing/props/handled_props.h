#pragma once

#include "engine/math/color.h"
#include "game/prelude.h"

namespace quellor {

class Level;
class TouchPlane;

/// Swells and bursts when a finger lands on it. It sits on or under a touch plane.
class Pimple : public Component {
public:
    bool activated = false;
    Ref<TouchPlane> touchPlane;
    float touchDistance = 0.1f;   ///< In x and y.
    Ref<Object> explosionEffect;  ///< Inactive until then.
    Color color;                  ///< What it turns while swelling.

    Routine activatePimple();

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void handleTouchToggled(Vec3 worldPosition, bool touchDown);
};

/// While pouring is on, drops a piece for each little way that it is moved.
class CerealBox : public Component {
public:
    Ref<Transform> spawnBounds;  ///< Pieces appear within the box of its mesh.
    Bounds bounds;               ///< In that object's own space.
    Ref<Object> cerealPiecePrefab;
    Ref<Level> level;
    int maxCerealPieceCount = 100;  ///< It holds one more than this.
    int spawnedCerealCount = 0;
    bool shouldPourCereal = false;
    Vec3 lastPosition;

    void setShouldPourCereal(bool pour) { shouldPourCereal = pour; }
    void spawnCerealPiece();

protected:
    void OnStart() override;
    void OnUpdate() override;
};

/// A hoop that swings round a pivot as a body part circles it.
class HoolaHoop : public Component {
public:
    Ref<Transform> pivot;
    Ref<Transform> movedObject;
    Vec3 lastMovedObjectPosition;
    float lerpMovementMultiplier = 0.1f;
    Vec3 originalPosition;
    bool rotate = true;
    bool reposition = true;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace quellor
