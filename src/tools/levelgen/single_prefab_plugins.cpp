/*
 * Records the pixels that match a plugin's colour and later places one instance of its template
 * for each. The pixel's distance from the car's origin, plus an offset, gives a place on the
 * straight track, and the instance is then bent onto the real one. Instances keep the order of the
 * pixels, and the domino and finish plugins adjust them after the shared step has run.
 */
#include "tools/levelgen/single_prefab_plugins.h"

#include "engine/render/renderer.h"
#include "game/util/color_utils.h"

namespace quellor {

COMPONENT(SinglePrefabLevelGeneratorPlugin, LevelGeneratorPlugin, FIELDS(prefab, offset));
COMPONENT(CarLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin);
COMPONENT(StairsLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin);
COMPONENT(BalancePlatformLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin);
COMPONENT(FanLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin);
COMPONENT(RingLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin);
COMPONENT(DominoLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin, FIELDS(dominoMaterials));
COMPONENT(FinishRampLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin);

void SinglePrefabLevelGeneratorPlugin::handleScanningStep(Context& context) {
    const TextureColorScanner& scanner = context.scanner;
    // Nothing is claimed here, so a blob of several matching pixels gives an instance for each of
    // them.
    if (ColorUtils::equalRgb(scanner.color(), getColor(context))) coordsInTexture.push_back(scanner.coord());
}

void SinglePrefabLevelGeneratorPlugin::handleGeneratingStep(Context& context) {
    // Leaves the instance list as it was, so overrides that run afterwards must cope with its
    // being empty.
    if (!prefab) return logInfo("Prefab undefined");
    for (int i = 0; i < coordsInTexture.count(); ++i) {
        const Ref<Object> placed = context.place(prefab, getUntransformedWorldPosition(context, i));
        context.levelGenerator.bend(*placed);
        logInfo("Generating instance at {} for {}", placed->transform().position(), typeInfo().name);
        instances.push_back(placed);
    }
}

void SinglePrefabLevelGeneratorPlugin::clearCollected() {
    coordsInTexture.clear();
    instances.clear();
}

// Picture x runs along the track's z. Pixel (12, 7) with origin (4, 5) and offset (0.5, -1) gives
// (0, 1, 8.5).
Vec3 SinglePrefabLevelGeneratorPlugin::getUntransformedWorldPosition(const Context& context, int coordIndex) const {
    return (coordsInTexture[coordIndex] - context.origin()).toV3zy() + Vec3(0, offset.y, offset.x);
}

void RingLevelGeneratorPlugin::handleGeneratingStep(Context& context) {
    logInfo("Generating ring");
    SinglePrefabLevelGeneratorPlugin::handleGeneratingStep(context);
}

void DominoLevelGeneratorPlugin::handleGeneratingStep(Context& context) {
    SinglePrefabLevelGeneratorPlugin::handleGeneratingStep(context);
    for (int i = 0; i < instances.count(); ++i) {
        // The index wraps round: with three materials, dominos 0 to 4 take 0, 1, 2, 0, 1.
        const Ref<Material> material = dominoMaterials[checkedRemainder(i, dominoMaterials.count())];
        instances[i]->get<MeshRenderer>()->setMaterial(material);
    }
}

void FinishRampLevelGeneratorPlugin::handleGeneratingStep(Context& context) {
    SinglePrefabLevelGeneratorPlugin::handleGeneratingStep(context);
    // Without a template there is no instance to move. Beyond this point at least one finish pixel
    // must have been found.
    if (!prefab) return;
    const Vec3 position = getUntransformedWorldPosition(context, 0);
    const Ref<OrientationTransformer> track = context.levelGenerator.orientationTransformer;
    const Vec3 tangent = track ? track->getTangent(position) : FORWARD;
    const Vec3 normal = track ? track->getNormal(position) : RIGHT;
    // The cross product points up from the track. On a straight track this moves the ramp by (0,
    // -0.25, -0.5).
    instance()->transform().translate(glm::cross(tangent, normal) * -0.25f - tangent * 0.5f);
}

}  // namespace quellor
