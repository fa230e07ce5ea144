/*
 * Gives characters a new expression and, after a delay, an animator trigger, whenever the
 * component is enabled. OnEnable pairs an animator with its skinned mesh, has changeFace tween the
 * blend shapes that the face names, and starts doTrigger as a routine that runs beside the tweens.
 */
#include "posing/level/cast_reaction.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(CastReaction, Component, FIELDS(characters, face, faceDuration, trigger, triggerDelay));

void CastReaction::Face::read(const Node& node, const Reader&) {
    for (const Node& entry : node.asMap()) readValue(weights[entry.key], entry);
}

Node CastReaction::Face::write(const Writer& writer) const {
    Node node = Node::map();
    for (const auto& [shape, weight] : weights) node.add(shape, writeValue(weight, writer));
    return node;
}

void CastReaction::OnEnable() {
    for (const Ref<Animator>& character : characters.empty() ? findAll<Animator>(transform().root()) : characters) {
        const Ref<SkinnedMeshRenderer> skin = find<SkinnedMeshRenderer>(character, 1);
        if (!skin) continue;
        changeFace(skin);
        // An animator without a hips bone still gets its face, but no trigger.
        if (!trigger.empty() && character->bone(HumanBone::Hips)) start(doTrigger(character));
    }
}

void CastReaction::changeFace(const Ref<SkinnedMeshRenderer>& skin) const {
    for (int i = 0; i < skin->blendShapeCount(); ++i) {
        const auto weight = face.weights.find(skin->mesh->blendShapes[i].name);
        if (weight == face.weights.end()) continue;
        // Starts from the weight the mesh has now, so a shape at 40 on its way to 100 does not
        // drop to 0 first.
        tween::between(skin, skin->blendShapeWeight(i), weight->second, faceDuration,
                       [skin, i](float value) { skin->setBlendShapeWeight(i, value); });
    }
}

Routine CastReaction::doTrigger(Ref<Animator> character) {
    co_await seconds(triggerDelay);
    if (character) character->setTrigger(trigger);
}

}  // namespace quellor
