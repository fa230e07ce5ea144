/*
 * Fades road platforms between solid and ghost, and passes their materials and thickness on to the
 * road builder below them. Fading changes three things together: the render mode of the materials,
 * the layer of the colliders and the opacity. `shouldBeFadedOut` is the state they share, and is
 * set before any of them changes. Separately, while authoring, a change of height or position is
 * noticed and leads to a refresh of the road.
 */
#include "behaviours/road/platforms.h"

#include "behaviours/effects/material_fades.h"
#include "engine/physics/collider.h"
#include "engine/render/render_tweens.h"
#include "game/util/transform_utils.h"

namespace quellor {
namespace {

constexpr float GHOST_OPACITY = 0.4f;
constexpr float FADE_SECONDS = 0.5f;
// Must stay longer than `FADE_SECONDS`, or the materials would turn opaque in the middle of the
// fade.
constexpr float SOLID_AFTER_SECONDS = 1;
constexpr int CREATOR_DEPTH = 2;
constexpr float AUTO_UPDATE_SECONDS = 4;

}  // namespace

COMPONENT(Platform, Component,
          FIELDS(roadMaterial, undersideMaterial, height, shouldBeFadedOut, lastUpdatedHeight, lastUpdatedPosition),
          ACTIONS(fadeOut, fadeIn, doFadeOut, evaluateOpacityShader, setOpacity, setLayer,
                  refreshThicknessBasedOnHeight, refreshIfChanged));
COMPONENT(PlatformSteps, Generator,
          FIELDS(roadMaterial, undersideMaterial, roadWidth, roadHeight, stepGapHeight, platformLengthMin,
                 platformLengthMax, flattenSurface, surfaceDefinition),
          ACTIONS(doDisableAutoUpdate));

void Platform::OnStart() {
    // Both layers are 0 until this has run, so fading relies on the start having happened.
    defaultLayer = layerNamed("Default");
    invisibleToCarLayer = layerNamed("InvisibleToCar");
}

void Platform::fadeOut() {
    // A second call while already faded out does nothing, so the tweens are not started again.
    if (std::exchange(shouldBeFadedOut, true)) return;
    // The render mode has to change before the opacity does, as an opaque material does not show
    // its alpha.
    evaluateOpacityShader();
    setLayer(invisibleToCarLayer);
    setOpacity(GHOST_OPACITY);
}

void Platform::fadeIn() {
    if (!std::exchange(shouldBeFadedOut, false)) return;
    setLayer(defaultLayer);
    setOpacity(1);
    // The flag is read again when the delay ends: if `fadeOut` was called in the meantime, the
    // materials stay in fade mode.
    callAfter(SOLID_AFTER_SECONDS, [this] { evaluateOpacityShader(); });
}

void Platform::doFadeOut() {
    if (shouldBeFadedOut) setOpacity(GHOST_OPACITY);
}

void Platform::evaluateOpacityShader() {
    using enum StandardShaderUtils::BlendMode;
    for (const Ref<Material>& material : findMeshMaterials(transform())) {
        StandardShaderUtils::ChangeRenderMode(*material, shouldBeFadedOut ? Fade : Opaque);
    }
}

void Platform::setOpacity(float opacity) {
    for (const Ref<Material>& material : findMeshMaterials(transform())) tween::fade(material, opacity, FADE_SECONDS);
}

void Platform::setLayer(int layer) {
    for (const Ref<Collider>& collider : findAll<Collider>(this)) collider->object().layer = layer;
}

Ref<RoadMeshBuilder> Platform::getRoadCreator() const {
    return find<RoadMeshBuilder>(this, "Road Creator", CREATOR_DEPTH);
}

Ref<RoadMeshBuilder> Platform::getGroundCreator() const {
    return find<RoadMeshBuilder>(this, "Ground Creator", CREATOR_DEPTH);
}

void Platform::refreshIfChanged() {
    // The recorded height starts at -1, so a platform with a height of 0 or more is refreshed at
    // the first check.
    if (isPlaying() || (height == lastUpdatedHeight && transform().position() == lastUpdatedPosition)) return;
    logInfo("Updating platform");
    lastUpdatedHeight = height;
    lastUpdatedPosition = transform().position();
    refreshThicknessBasedOnHeight();
}

void Platform::refreshThicknessBasedOnHeight() {
    // Needs a child named "Road Creator" within the search depth; the result is dereferenced
    // unchecked.
    RoadMeshBuilder& road = *getRoadCreator();
    road.roadMaterial = roadMaterial;
    road.undersideMaterial = undersideMaterial;
    // A platform at y = 3 with height 0 gets a thickness of 3, which reaches down to y = 0; a
    // height of 0.5 is used as it is.
    road.thickness = height != 0 ? height : transform().position().y;
    road.transform().setLocalPosition({});
    // With `autoUpdate` off, the new values are stored but the mesh is not rebuilt here.
    if (road.autoUpdate) road.rebuild();
}

Routine PlatformSteps::doDisableAutoUpdate(Ref<RoadMeshBuilder> builder) {
    co_await seconds(AUTO_UPDATE_SECONDS);
    // From here on, `refreshThicknessBasedOnHeight` no longer rebuilds this builder's mesh.
    builder->autoUpdate = false;
}

}  // namespace quellor
