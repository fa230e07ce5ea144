/*
 * Props that answer to touch or to being moved. The pimple listens to its touch plane and runs a
 * one-time burst as a routine. The cereal box and the hoop compare positions between frames
 * instead, so how far something moved, and not how long it took, decides how many pieces drop or
 * how far the hoop turns.
 */
#include "posing/props/handled_props.h"

#include "engine/render/render_tweens.h"
#include "engine/render/renderer.h"
#include "game/flow/level.h"
#include "game/util/random_utils.h"
#include "game/util/transform_utils.h"
#include "posing/touch/touch_plane.h"

namespace quellor {
namespace {

constexpr Vec3 SWOLLEN_SCALE{1.2f, 1.2f, 6};
constexpr float SWELLING_SECONDS = 1;
constexpr float BURST_DELAY = 0.5f;
constexpr float DISTANCE_PER_PIECE = 0.1f;
constexpr float HOOP_SWAY = 0.1f;

}  // namespace

COMPONENT(Pimple, Component, FIELDS(touchDistance, explosionEffect, color), ACTIONS(activatePimple));

void Pimple::OnStart() {
    touchPlane = findParent<TouchPlane>(this);
    touchPlane->touchToggleListeners.add(this, &Pimple::handleTouchToggled);
}

void Pimple::OnDisable() {
    // Disabling can come before OnStart has found the plane, hence the check.
    if (touchPlane) touchPlane->touchToggleListeners.remove(this);
}

void Pimple::handleTouchToggled(Vec3 worldPosition, bool touchDown) {
    // Dropping z leaves depth out of the test. A touch that is off by 0.06 in x and 0.05 in y is
    // about 0.078 away, within the default 0.1.
    if (touchDown && glm::length(Vec2(worldPosition - transform().position())) < touchDistance) start(activatePimple());
}

Routine Pimple::activatePimple() {
    // Further touches during the swelling end here, so it bursts once.
    if (activated) co_return;
    // Moved under the plane so that the effect stays visible when this object is deactivated at
    // the end.
    explosionEffect->transform().setParent(touchPlane->transform());
    activated = true;
    tween::scale(transform(), transform().localScale() * SWOLLEN_SCALE, SWELLING_SECONDS);
    tween::color(find<MeshRenderer>(this)->material(), color, SWELLING_SECONDS);
    // The wait is half as long as the tweens, so the object disappears before it reaches its full
    // size and colour.
    co_await seconds(BURST_DELAY);
    explosionEffect->setActive(true);
    object().setActive(false);
}

COMPONENT(CerealBox, Component, FIELDS(spawnBounds, cerealPiecePrefab, maxCerealPieceCount, shouldPourCereal),
          ACTIONS(setShouldPourCereal, spawnCerealPiece));

void CerealBox::OnStart() {
    level = findLevelParent(this);
    bounds = spawnBounds->get<MeshRenderer>()->mesh->bounds();
}

void CerealBox::OnUpdate() {
    // The last position changes only when a piece is due, so small moves add up: three steps of
    // 0.04 in one direction make 0.12 and drop one. A long move within one frame also drops just
    // one.
    if (!shouldPourCereal || glm::distance(transform().position(), lastPosition) <= DISTANCE_PER_PIECE) return;
    lastPosition = transform().position();
    spawnCerealPiece();
}

void CerealBox::spawnCerealPiece() {
    if (spawnedCerealCount > maxCerealPieceCount) return;
    ++spawnedCerealCount;
    Vec3 place;
    for (int axis = 0; axis < 3; ++axis) place[axis] = RandomUtils::getRange(bounds.min()[axis], bounds.max()[axis]);
    // The place is in the mesh's own space and has to be converted to the world. The level is the
    // parent, so dropped pieces don't follow the box.
    instantiate(cerealPiecePrefab, spawnBounds->transformPoint(place), Quat(), level->transform());
}

COMPONENT(HoolaHoop, Component, FIELDS(pivot, movedObject, lerpMovementMultiplier, rotate, reposition));

void HoolaHoop::OnStart() {
    lastMovedObjectPosition = movedObject->localPosition();
    originalPosition = transform().localPosition();
}

void HoolaHoop::OnUpdate() {
    const Vec3 position = movedObject->localPosition();
    const float moved = glm::distance(position, std::exchange(lastMovedObjectPosition, position));
    const Vec3 outwards = movedObject->position() - pivot->position();
    if (rotate) {
        // A move of 0.5 with the default multiplier turns the hoop 0.05 of the way; without
        // movement it keeps its rotation.
        const float share = moved * lerpMovementMultiplier;
        transform().setLocalRotation(nlerp(transform().localRotation(), lookRotation(normalized(outwards)), share));
    }
    // Starts from the original position each time, so the sway can't build up. It goes against the
    // body: 0.5 outwards shifts the hoop by 0.05 the other way.
    if (reposition) transform().setLocalPosition(originalPosition - outwards * HOOP_SWAY);
}

}  // namespace quellor
