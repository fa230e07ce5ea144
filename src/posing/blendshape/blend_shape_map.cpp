/*
 * Builds lookups between the names and the indices of a mesh's blend shapes, and sets their
 * weights. A shape's place in the mesh's own list is its index, and the maps hold what
 * generateMaps last found. SetBlendShapeValue resolves its name once through such a map and then
 * uses morph, which sets the weight at once or through a tween.
 */
#include "posing/blendshape/blend_shape_map.h"

#include "engine/tween/tween.h"
#include "game/util/transform_utils.h"

namespace quellor {

void morph(const Ref<SkinnedMeshRenderer>& mesh, int index, float weight, float duration) {
    const auto setWeight = [mesh, index](float value) { mesh->setBlendShapeWeight(index, value); };
    if (duration == 0) return setWeight(weight);
    tween::between(mesh, mesh->blendShapeWeight(index), weight, duration, setWeight);
}

COMPONENT(BlendShapeMap, Component, FIELDS(target), ACTIONS(generateMaps));

List<std::string> BlendShapeMap::getBlendShapeNames(const Ref<Object>& meshObject) {
    List<std::string> names;
    // A renderer without a mesh gives an empty list, and so empty maps.
    if (const Ref<Mesh> mesh = meshObject->get<SkinnedMeshRenderer>()->mesh) {
        for (const BlendShape& shape : mesh->blendShapes) names.push_back(shape.name);
    }
    return names;
}

void BlendShapeMap::generateMaps() {
    if (!target) target = object();
    // Cleared first, so that a second call leaves no shapes of an earlier mesh behind.
    map.clear();
    reverseMap.clear();
    const List<std::string> names = getBlendShapeNames(target);
    for (int i = 0; i < names.count(); ++i) {
        // If two shapes share a name, this keeps the later index, while reverseMap keeps both.
        map[names[i]] = i;
        reverseMap[i] = names[i];
    }
}

std::string BlendShapeMap::reportMissing(const std::string& shape) const {
    std::string message = formatText("Unable to find blend shape: {} for object: {}", shape, target->name());
    logInfo(message);
    return message;
}

std::optional<int> BlendShapeMap::tryGetBlendShapeIndex(const std::string& shapeName) const {
    if (map.contains(shapeName)) return map.at(shapeName);
    reportMissing(shapeName);
    return {};
}

int BlendShapeMap::getBlendShapeIndex(const std::string& shapeName) const {
    if (!map.contains(shapeName)) throwError(reportMissing(shapeName));
    return map.at(shapeName);
}

std::string BlendShapeMap::getBlendShapeName(int index) const {
    if (!reverseMap.contains(index)) throwError(reportMissing(std::to_string(index)));
    return reverseMap.at(index);
}

COMPONENT(BlendShapeModel, Component);

void BlendShapeModel::OnCreate() {
    for (const auto& mesh : findAll<SkinnedMeshRenderer>(this)) mesh->object().add<BlendShapeMap>();
}

COMPONENT(SetBlendShapeValue, Component, FIELDS(skinnedMeshRenderer, ratio, blendShapeScale, name, duration),
          ACTIONS(setBlendShapeValue));

void SetBlendShapeValue::OnCreate() {
    blendShapeMap = skinnedMeshRenderer->object().add<BlendShapeMap>();
    // The mesh's object may be inactive, so that the map has not been created yet.
    blendShapeMap->generateMaps();
    // A name that the mesh lacks throws here and leaves the index at -1, with which
    // setBlendShapeValue does nothing.
    blendShapeIndex = blendShapeMap->getBlendShapeIndex(name);
}

void SetBlendShapeValue::setBlendShapeValue(float newRatio) {
    ratio = newRatio;
    if (!skinnedMeshRenderer || blendShapeIndex < 0) return;
    // A ratio of 0.5 at scale 1 gives a weight of 50.
    morph(skinnedMeshRenderer, blendShapeIndex, ratio * FULL_BLEND_SHAPE_WEIGHT * blendShapeScale, duration);
}

}  // namespace quellor
