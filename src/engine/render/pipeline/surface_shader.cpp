/*
 * Builds the program for one combination of surface features from a single pair of shader sources.
 * The features become preprocessor definitions, so a program contains only the branches that it
 * needs. The vertex stage places the surface in the world, on the screen and in the shadow map,
 * and the fragment stage colours and lights it. ScenePainter sets the uniforms by name, so a
 * renamed one has to change there too.
 */
#include "engine/render/pipeline/surface_shader.h"

#include <fmt/format.h>

#include "engine/render/pipeline/shadow_map.h"

namespace engine {
namespace {

// With w = 1 the eye's offset is its position minus the vertex; with w = 0 the vertex drops out
// and every point gets the same direction. The lift for shadows is measured in shadow texels, so
// it grows with them: texels of 0.05 give 0.14 units. The sun's matrix has no perspective, so its
// result needs no division by w, only the move from -1..1 to 0..1.
constexpr std::string_view VERTEX = R"(
uniform mat4 model, normalMatrix, worldToClip, worldToShadow;
uniform vec4 color, mainMapping, detailMapping;
uniform vec4 eye;  // A position, or with w = 0 the direction to an orthographic camera.
uniform float shadowTexel;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;

out vec4 tint;
out vec3 worldPosition, worldNormal, towardsEye, shadowPosition;
out vec2 mainUv, detailUv;

void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = worldToClip * world;
    tint = color * vertexColor;
    mainUv = vertexUv * mainMapping.xy + mainMapping.zw;
    detailUv = vertexUv * detailMapping.xy + detailMapping.zw;
    worldPosition = world.xyz;
    worldNormal = normalize(mat3(normalMatrix) * vertexNormal);
    towardsEye = eye.xyz - world.xyz * eye.w;
    // Lifted clear of the surface, which would otherwise shade itself.
    vec4 lifted = world + vec4(worldNormal * shadowTexel * 2.8, 0.0);
    shadowPosition = (worldToShadow * lifted).xyz * 0.5 + 0.5;
})";

// The shadow weights add up to 4 on each axis, hence the division by 16; at t = 0.5 both are 2,
// with taps at -0.25 and 1.25. Full shadow caps the sun's share at 0.2, close to the 0.198 that
// wrapped gives at a right angle, so a cast shadow runs into the unlit side without a seam. Detail
// textures are doubled, so a value of 0.5 leaves the colour as it is. Sheen is scaled by what is
// left up to 1, which keeps highlights from washing out bright surfaces.
constexpr std::string_view FRAGMENT = R"(
uniform sampler2D mainTexture, detailTexture;
uniform highp sampler2DShadow shadowMap;
uniform vec3 towardsSun, sun, sky, ground, emission;
uniform float shadowStrength, gloss, rim;
uniform vec2 alphaUse;  // How far alpha is ignored by the colour (x) and by the coverage (y).
#if LAMPS
uniform vec4 lamps[LAMPS * 3];
#endif

in vec4 tint;
in vec3 worldPosition, worldNormal, towardsEye, shadowPosition;
in vec2 mainUv, detailUv;
out vec4 result;

const float WRAP = 0.4;          // How far light reaches round the back.
const float SUN_SHARE = 0.33;    // What the sun adds to the ambient light.
const float SHADOW_FLOOR = 0.2;  // The sunlight left in a shadow: about that of the terminator, so the two blend.

float wrapped(float facing) {
    return smoothstep(-WRAP, 1.0, facing);
}

float sunVisibility() {
#if SHADOWED
    // A tent three texels wide, gathered in four bilinear taps. A software driver spends most of a frame on these.
    vec2 texel = shadowPosition.xy * float(SHADOW_SIZE) + 0.5;
    vec2 t = fract(texel), corner = texel - t - 0.5;
    vec2 weights[2] = vec2[](3.0 - 2.0 * t, 1.0 + 2.0 * t);
    vec2 taps[2] = vec2[]((2.0 - t) / weights[0] - 1.0, t / weights[1] + 1.0);
    float seen = 0.0;
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            vec2 at = (corner + vec2(taps[x].x, taps[y].y)) / float(SHADOW_SIZE);
            seen += weights[x].x * weights[y].y * texture(shadowMap, vec3(at, min(shadowPosition.z, 1.0)));
        }
    }
    return mix(1.0, seen / 16.0, shadowStrength);
#else
    return 1.0;
#endif
}

vec3 lampLight(vec3 normal) {
    vec3 light = vec3(0.0);
#if LAMPS
    for (int i = 0; i < LAMPS * 3; i += 3) {
        vec3 offset = lamps[i].xyz - worldPosition;
        float squared = dot(offset, offset) + 0.0001;
        vec3 towards = offset * inversesqrt(squared);
        float reach = max(1.0 - squared * lamps[i].w, 0.0);
        float cone = smoothstep(lamps[i + 1].w, mix(lamps[i + 1].w, 1.0, 0.3), -dot(towards, lamps[i + 1].xyz));
        light += lamps[i + 2].rgb * (reach * reach * cone * wrapped(dot(normal, towards)));
    }
#endif
    return light;
}

vec3 shade(vec3 albedo) {
    vec3 normal = normalize(worldNormal);
#if DOUBLE_SIDED
    if (!gl_FrontFacing) normal = -normal;
#endif
    vec3 view = normalize(towardsEye);
    float visibility = sunVisibility();
    float facing = wrapped(dot(normal, towardsSun));
    float sunlight = mix(min(facing, SHADOW_FLOOR), facing, visibility);
    vec3 light = mix(ground, sky, normal.y * 0.5 + 0.5) + (sun * sunlight + lampLight(normal)) * SUN_SHARE;
    // Shade deepens a colour where it would otherwise grey it.
    vec3 shaded = albedo * light * mix(albedo, vec3(1.0), 0.78 + 0.22 * sunlight);

    float edge = 1.0 - max(dot(normal, view), 0.0);
    float offPeak = 1.0 - dot(normal, normalize(view + towardsSun));
    float highlight = max(1.0 - offPeak * 9.0, 0.0);
    highlight *= highlight;
    vec3 sheen = sky * (edge * edge * edge * rim) + sun * (highlight * highlight * gloss * visibility);
    return shaded + sheen * max(1.0 - shaded, 0.0);
}

void main() {
    vec4 surface = tint;
#if TEXTURED
    surface *= texture(mainTexture, mainUv);
#endif
#if DETAILED
    surface.rgb *= texture(detailTexture, detailUv).rgb * 2.0;
#endif
#if CUTOUT
    if (surface.a < 0.5) discard;
#endif
#if LIT
    surface.rgb = shade(surface.rgb);
#endif
    vec2 alpha = max(alphaUse, clamp(surface.a, 0.0, 1.0));
    result = vec4(min(surface.rgb + emission, 1.0) * alpha.x, alpha.y);
})";

}  // namespace

gl::Program buildSurfaceShader(const SurfaceFeatures& features) {
    // Every name is defined even when its feature is off, as 0, because GLSL ES does not accept an
    // undefined name in #if. LAMPS is also the array's length, so the shader leaves the array out
    // at 0. SHADOW_SIZE comes from the map itself, which keeps the filter's steps at exactly one
    // texel.
    const std::pair<std::string_view, int> values[] = {
        {"LIT", features.lit},           {"SHADOWED", features.shadowed},  {"TEXTURED", features.textured},
        {"DETAILED", features.detailed}, {"CUTOUT", features.cutout},      {"DOUBLE_SIDED", features.doubleSided},
        {"LAMPS", features.lamps},       {"SHADOW_SIZE", ShadowMap::SIZE},
    };
    std::string defines;
    // Two lamps add the line "#define LAMPS 2"; each definition needs its own line.
    for (const auto& [name, value] : values) defines += fmt::format("#define {} {}\n", name, value);
    return {VERTEX, FRAGMENT, defines};
}

}  // namespace engine
