/*
 * Turns a composed shot into draw calls. The items are sorted, the shadow map is drawn, and then
 * the film's scene receives the backdrop, the visible surfaces and at last the blur. Surface
 * programs are built on first use and kept by feature set; each gets the shot's view and light
 * when it comes into use, while material and object values are set for every item.
 */
#include "engine/render/pipeline/scene_painter.h"

#include <GLES3/gl3.h>

#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace engine {
namespace {

// MAIN_UNIT has to stay 0: mainTexture is not set anywhere here, and a sampler uniform starts out
// at unit 0.
enum TextureUnit { MAIN_UNIT, DETAIL_UNIT, SHADOW_UNIT };

constexpr std::string_view BACKDROP = R"(
uniform vec4 top, bottom;
in vec2 uv;
out vec4 result;
void main() {
    vec4 color = mix(bottom, top, smoothstep(0.15, 1.0, uv.y));
    result = vec4(color.rgb * color.a, color.a);
})";

Vec3 rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// Unlike the inverse transpose, this also holds for an object that is scaled flat.
Mat4 normalMatrix(const Mat4& model) {
    // The cofactors are the inverse transpose times the determinant, so no division is needed. A
    // scale of (2, 3, 0) still gives (0, 0, 6) for z, where an inverse would not exist. The sign
    // undoes the flip that a mirroring matrix causes; the length does not matter, as the vertex
    // shader normalizes.
    const Vec3 x(model[0]), y(model[1]), z(model[2]);
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return Mat4(cofactors * signOf(glm::dot(x, cofactors[0])));
}

/// By queue; within one, solids from the front, which spares hidden pixels, and what blends from the back.
void sortForDrawing(Shot& shot) {
    const Vec3 forward = shot.view.forward();
    // Solids compare by their farthest corner, so a large floor comes after what stands on it:
    // looking along +z, a floor centred at 5 that extends 20 has key 25, a crate at 10 that
    // extends 1 has key 11. Blended items negate the depth of their centre, so -10 is drawn before
    // -4. Equal keys keep the order of the shot.
    std::ranges::stable_sort(shot.items, {}, [&](const DrawItem& item) {
        const int queue = item.material->queue();
        const Vec3 farCorner = item.bounds.center + item.bounds.extents() * glm::sign(forward);
        const bool blends = queue > Material::LAST_SOLID_QUEUE;
        return std::pair(queue, blends ? -glm::dot(item.bounds.center, forward) : glm::dot(farCorner, forward));
    });
}

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

/// Surfaces come out with their colour multiplied by their alpha, so one blend function serves nearly all modes.
void applyBlending(const Material& material, gl::Program& shader) {
    const bool paints = material.blend != BlendMode::Mask;
    glColorMask(paints, paints, paints, paints);
    glDepthMask(material.writesDepth());
    setEnabled(GL_BLEND, !material.isSolid());
    if (material.blend == BlendMode::Additive) {
        // Adds colour but keeps the target's alpha, since added light covers nothing.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // The shader takes the larger of these and the surface's alpha. Solids send (1, 1) and ignore
    // alpha; Transparent ones send (1, 0), keeping full colour while alpha sets the coverage; the
    // rest send (0, 0), so alpha scales both.
    shader.set("alphaUse", Vec2(material.isSolid() || material.blend == BlendMode::Transparent, material.isSolid()));
}

void applyMaterial(const Material& material, gl::Program& shader) {
    shader.set("color", material.color);
    shader.set("emission", rgb(material.emission));
    shader.set("gloss", material.gloss);
    shader.set("rim", material.rim);
    shader.set("mainMapping", Vec4(material.tiling, material.offset));
    shader.set("detailMapping", Vec4(material.detailTiling, material.detailOffset));
    // A texture's first use binds it to the first unit on the way, so that one is filled last.
    if (material.detailTexture) material.detailTexture->onDevice().bind(DETAIL_UNIT);
    if (material.texture) material.texture->onDevice().bind(MAIN_UNIT);
    setEnabled(GL_CULL_FACE, !material.doubleSided);
    applyBlending(material, shader);
}

void applyLighting(const Lighting& lighting, gl::Program& shader) {
    // The lamps are sent as a plain run of vectors, three for each lamp. Padding or a new field
    // would shift every later lamp in the shader's array.
    static_assert(sizeof(Lighting::Lamp) == 3 * sizeof(Vec4));
    shader.set("towardsSun", -lighting.sunDirection);
    shader.set("sun", rgb(lighting.sun));
    shader.set("sky", rgb(lighting.sky));
    shader.set("ground", rgb(lighting.ground));
    shader.set("shadowStrength", clamp01(lighting.shadowStrength));
    shader.set("lamps", std::span(reinterpret_cast<const Vec4*>(lighting.lamps.data()), lighting.lamps.size() * 3));
}

}  // namespace

ScenePainter::ScenePainter() : backdrop(BACKDROP) {}

// The shot is taken by value because sorting reorders its items.
void ScenePainter::paint(Shot shot, Film& film) {
    sortForDrawing(shot);
    const bool hasShadows = shadows.draw(shot, statistics);

    film.bindScene();
    gl::resetState();
    // Only depth is cleared, so that colours from earlier shots on the same film remain where
    // there is no backdrop.
    glClear(GL_DEPTH_BUFFER_BIT);
    if (shot.backdrop) paintBackdrop(*shot.backdrop);

    if (hasShadows) shadows.texture().bind(SHADOW_UNIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Forces the first item to send view and light again; the programs still hold those of the
    // previous shot.
    shaderInUse = nullptr;
    gl::Handover handover(statistics);
    for (const DrawItem& item : shot.items) {
        if (!item.inView) continue;
        paintItem(shot, item, hasShadows);
        handover.afterDraw();
    }

    if (shot.blur > 0) blur.apply(film, edges, clamp01(shot.blur), shot.blurTint, statistics);
    gl::resetState();
}

void ScenePainter::paintBackdrop(const Shot::Backdrop& colors) {
    gl::Program& shader = backdrop.use();
    shader.set("top", colors.top);
    shader.set("bottom", colors.bottom);
    backdrop.draw(statistics);
}

void ScenePainter::paintItem(const Shot& shot, const DrawItem& item, bool hasShadows) {
    const Material& material = *item.material;
    // Features that only matter under light are forced off for unlit materials, so these share
    // programs whatever the number of lamps.
    gl::Program& shader = useShader(shot, {.lit = material.lit,
                                           .shadowed = material.lit && hasShadows && item.receivesShadow,
                                           .textured = bool(material.texture),
                                           .detailed = bool(material.detailTexture),
                                           .cutout = material.blend == BlendMode::Cutout,
                                           .doubleSided = material.lit && material.doubleSided,
                                           .lamps = material.lit ? int(shot.lighting.lamps.size()) : 0});
    applyMaterial(material, shader);
    shader.set("model", item.matrix);
    shader.set("normalMatrix", normalMatrix(item.matrix));
    gl::setFrontFace(item.matrix);
    item.mesh->draw(item.subMesh, statistics);
}

gl::Program& ScenePainter::useShader(const Shot& shot, const SurfaceFeatures& features) {
    // A map's elements stay where they are as it grows, so comparing addresses with shaderInUse is
    // reliable.
    gl::Program& shader = shaders[features];
    if (&shader == shaderInUse) return shader;
    if (!shader) shader = buildSurfaceShader(features);
    shaderInUse = &shader;
    shader.use();
    // The last element is 0 in a perspective projection and 1 in an orthographic one.
    const bool isOrthographic = shot.view.projection[3][3] != 0;
    shader.set("worldToClip", shot.view.matrix());
    shader.set("eye", isOrthographic ? Vec4(-shot.view.forward(), 0) : Vec4(shot.view.position, 1));
    shader.set("worldToShadow", shadows.matrix());
    shader.set("shadowTexel", shadows.texelSize());
    shader.set("detailTexture", DETAIL_UNIT);
    shader.set("shadowMap", SHADOW_UNIT);
    applyLighting(shot.lighting, shader);
    return shader;
}

}  // namespace engine
