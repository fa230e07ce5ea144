/*
 * Collects what one camera draws into a shot that the painter can use without looking at
 * components again. The view, backdrop and lights come first, because the renderers are then
 * shaped for that view and tested against it. Each renderer adds one item per sub-mesh, and the
 * camera object's own blur components come last. Items point at meshes and materials and do not
 * own them.
 */
#include "engine/render/pipeline/shot.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// What a renderer without a material is drawn with.
struct PlainMaterial : Service {
    Material material;
};

/// The working components of a kind on the layers that the camera shows.
template <class T>
List<Ref<T>> shownBy(const Camera& camera) {
    List<Ref<T>> found = findComponents<T>();
    std::erase_if(found, [&](const Ref<T>& each) {
        return !each->isActiveAndEnabled() || !camera.cullingMask.contains(each->object().layer);
    });
    return found;
}

Lighting::Lamp asLamp(const Light& light) {
    // A directional lamp becomes a point 10000 units back along its direction, with an inverse
    // range of 0 so that it never fades. ALL_AROUND lies below any cosine: the shader's cone then
    // ends at -1.1, and every direction is fully inside.
    constexpr float FAR_AWAY = 10000, ALL_AROUND = -2, MIN_RANGE = 0.001f;
    const Vec3 direction = light.transform().forward();
    const Color color = light.color * light.intensity;
    if (light.type == LightType::Directional) return {-direction * FAR_AWAY, 0, direction, ALL_AROUND, color};
    const float range = std::max(light.range, MIN_RANGE);
    const float cone = light.type == LightType::Spot ? std::cos(light.spotAngle * DEG_TO_RAD / 2) : ALL_AROUND;
    // A range of 10 gives 0.01, so at distance 5 the shader's reach is 1 - 25 * 0.01 = 0.75 before
    // squaring. The minimum range prevents a division by zero.
    return {light.transform().position(), 1 / (range * range), direction, cone, color};
}

Lighting gatherLighting(const Camera& camera) {
    Lighting lighting;
    for (const Ref<AmbientLight>& ambient : shownBy<AmbientLight>(camera)) {
        lighting.sky = ambient->sky;
        lighting.ground = ambient->ground;
    }
    bool hasSun = false;
    for (const Ref<Light>& light : shownBy<Light>(camera)) {
        // The exchange runs only for directional lights, so the first of them becomes the sun and
        // later ones become lamps. With none, the default sun stays. Lamps beyond MAX_LAMPS are
        // dropped.
        if (light->type == LightType::Directional && !std::exchange(hasSun, true)) {
            lighting.sunDirection = light->transform().forward();
            lighting.sun = light->color * light->intensity;
            lighting.shadowStrength = light->shadowStrength;
        } else if (lighting.lamps.size() < Lighting::MAX_LAMPS) {
            lighting.lamps.push_back(asLamp(*light));
        }
    }
    return lighting;
}

std::optional<Shot::Backdrop> backdropOf(const Camera& camera) {
    const Color top = camera.backgroundColor;
    if (camera.clearMode == ClearMode::DepthOnly) return std::nullopt;
    if (camera.clearMode == ClearMode::SolidColor) return Shot::Backdrop{top, top};
    // The horizon colour's alpha says how far the bottom moves away from the top colour.
    return Shot::Backdrop{top.withAlpha(1), lerp(top, camera.horizonColor, camera.horizonColor.a).withAlpha(1)};
}

const Material& materialOf(const Renderer& renderer, int subMesh) {
    // Surplus sub-meshes share the last material: with two materials, sub-mesh 3 uses slot 1. An
    // empty list gives slot -1 and so the plain material.
    const int slot = std::min(subMesh, renderer.materials.count() - 1);
    return slot >= 0 && renderer.materials[slot] ? *renderer.materials[slot] : service<PlainMaterial>().material;
}

void addItems(const Renderer& renderer, Shot& shot) {
    const auto [mesh, matrix] = renderer.shape(shot.view);
    if (!mesh || mesh->positions.empty()) return;
    const Bounds bounds = mesh->bounds().transformed(matrix);
    if (!isFinite(bounds.size) || bounds.size == Vec3()) return;
    const bool inView = shot.view.sees(bounds);
    for (size_t subMesh = 0; subMesh < mesh->subMeshes.size(); ++subMesh) {
        const Material& material = materialOf(renderer, int(subMesh));
        const bool casts = renderer.castShadows && material.blend == BlendMode::Opaque;
        // A caster out of view is kept, as its shadow may still fall into the picture.
        if (!inView && !casts) continue;
        // Uploading throws for an invalid mesh, so it comes before the item is added.
        mesh->upload();
        shot.items.push_back({mesh, subMesh, &material, matrix, bounds, inView, casts, renderer.receiveShadows});
    }
}

}  // namespace

Shot composeShot(const Camera& camera, float aspect) {
    Shot shot{camera.view(aspect), backdropOf(camera), gatherLighting(camera)};
    for (const Ref<Renderer>& renderer : shownBy<Renderer>(camera)) {
        try {
            addItems(*renderer, shot);
        } catch (const std::exception& error) {
            logError("{} cannot be drawn and is switched off: {}", renderer->describe(), error.what());
            // Otherwise the same error would be logged again with every shot.
            renderer->setEnabled(false);
        }
    }
    // The last enabled blur wins.
    for (const Ref<CameraBlur>& blur : camera.object().getAll<CameraBlur>()) {
        if (!blur->enabled()) continue;
        shot.blur = blur->amount;
        shot.blurTint = blur->material ? blur->material->color : Color::WHITE;
    }
    return shot;
}

}  // namespace engine
