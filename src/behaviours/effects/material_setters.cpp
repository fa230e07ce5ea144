/*
 * Changes the materials of renderers: the whole material, its colour, its texture or its place in
 * the drawing order. The first three kinds of change are applied on enabling, and the order is set
 * on creation or at the start.
 */
#include "behaviours/effects/material_setters.h"

#include "engine/render/render_tweens.h"
#include "engine/ui/sprite.h"

namespace quellor {
namespace {

// Two above the default queue of SetMaskRenderQueue, so masked objects come after the masks. A
// mask given a queue of 3002 or more would no longer come first.
constexpr int MASKED_QUEUE = 3002;

}  // namespace

COMPONENT(SetRendererMaterial, Component, FIELDS(material, renderer, materialIndex));
COMPONENT(SetRendererMaterialColor, Component, FIELDS(color, renderer, ignoreA, ignoreR, ignoreG, ignoreB, duration));
COMPONENT(SetRendererMaterialSprite, Component, FIELDS(sprite, renderer));
COMPONENT(ScriptableRenderer, Component,
          ACTIONS(setMaterialColor, setEmissionColor, setEmissionColorWithDoubleIntensity,
                  setEmissionColorWithTripleIntensity));
COMPONENT(SetMaskRenderQueue, Component, FIELDS(queue, renderer));
COMPONENT(MaskObject, Component);
COMPONENT(MaskSkinnedObject, Component);

void SetRendererMaterial::OnEnable() {
    // The first slot takes the given material itself. Other slots keep their material and just
    // take over its properties, so later edits to the given one do not reach them.
    if (materialIndex == 0) return renderer->setMaterial(material);
    renderer->material(materialIndex)->copyPropertiesFrom(*material);
}

void SetRendererMaterialColor::OnEnable() {
    const Ref<Material> material = renderer->material();
    const Color present = material->color;
    // An ignored channel keeps its present value: with ignoreA, a material at alpha 0.3 stays at
    // 0.3 whatever `color` says.
    const Color goal{(ignoreR ? present : color).r, (ignoreG ? present : color).g, (ignoreB ? present : color).b,
                     (ignoreA ? present : color).a};
    // With no duration the colour is in place as soon as this returns, without waiting for a
    // tween.
    if (duration == 0) {
        material->color = goal;
    } else {
        tween::color(material, goal, duration);
    }
}

void SetRendererMaterialSprite::OnEnable() {
    renderer->material()->texture = sprite->texture();
}

void SetMaskRenderQueue::OnCreate() {
    for (const Ref<Material>& material : renderer->ownMaterials()) material->renderQueue = queue;
}

void MaskObject::OnStart() {
    get<MeshRenderer>()->material()->renderQueue = MASKED_QUEUE;
}

void MaskSkinnedObject::OnStart() {
    get<SkinnedMeshRenderer>()->material()->renderQueue = MASKED_QUEUE;
}

}  // namespace quellor
