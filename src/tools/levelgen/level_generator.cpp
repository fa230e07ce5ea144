/*
 * Turns a stack of pictures into level objects, one layer at a time. A scan first shows each pixel
 * the scanner stops at to the layer's plugins, and only when the layer is read through do the same
 * plugins build from what they collected. The layer's Context links back to the one before, so a
 * plugin can be looked up in earlier layers too. Objects are placed on the straight track, and
 * bend moves them onto the real one.
 */
#include "tools/levelgen/level_generator.h"

#include <deque>

#include "game/util/color_utils.h"
#include "game/util/transform_utils.h"
#include "tools/levelgen/single_prefab_plugins.h"

namespace quellor {

COMPONENT(LevelGeneratorColorConfig, Component,
          FIELDS(groundPlatforms, crumblingColor, finishRampColor, carColor, aiControlGuideColor, collectibleStackColor,
                 redObstacleColor, stairsColor, dominosColor, greenSpringPlatformColor, blueBalancePlatformColor,
                 fanColor, bridgeColor, ringColor));
COMPONENT(LevelGenerator, Component, FIELDS(textures, plugins, generatedObjectTag, colorConfig, orientationTransformer),
          ACTIONS(generate));
COMPONENT(LevelGeneratorPlugin, Component, FIELDS(priorityOrder, textureLayer));

// Compares the squared distance over the channels, so the limit is a distance of about 0.00001.
// One step of an 8-bit channel, 1/255, squares to about 0.000015 and already counts as another
// colour.
bool LevelGeneratorColorConfig::nearEqual(Color a, Color b) {
    const Vec4 difference = (a - b).toVec4();
    return glm::dot(difference, difference) < 9.9999994e-11f;
}

bool LevelGeneratorColorConfig::knows(Color color) const {
    const std::array exact{crumblingColor,   aiControlGuideColor,      collectibleStackColor,
                           redObstacleColor, greenSpringPlatformColor, bridgeColor};
    const std::array loose{finishRampColor,          carColor, stairsColor, dominosColor,
                           blueBalancePlatformColor, fanColor, ringColor};
    return isGround(color) || std::ranges::any_of(exact, [&](Color known) { return nearEqual(known, color); }) ||
           std::ranges::any_of(loose, [&](Color known) { return ColorUtils::equalRgb(known, color); });
}

// Bounds are taken from the member, as the parameter has been moved from. This relies on points
// being declared before bounds.
LevelGenerator::ScannedShape::ScannedShape(List<IntVec2> pixels, Color color)
    : points(std::move(pixels)), color(color), bounds(TransformUtils::getBounds(TransformUtils::toV2(points))) {
    // Pixel centres span one less than they cover: columns 2 to 5 measure 3 but are 4 wide.
    // Growing about the centre gives 1.5 to 5.5.
    bounds.size += Vec3(1);
}

void LevelGenerator::ScannedShape::tagIn(TextureColorScanner& scanner) {
    for (IntVec2 point : points) scanner.tag(point.x, point.y, this);
}

// The lookup falls back to earlier layers only, so the car's plugin must sit on this layer or one
// before it.
IntVec2 LevelGenerator::Context::origin() const {
    return getPlugin<CarLevelGeneratorPlugin>().coordInTexture();
}

Ref<Object> LevelGenerator::Context::place(const Ref<Object>& prefab, Vec3 position) const {
    Ref<Object> instance = levelGenerator.InstantiatePrefab(prefab, *this, true);
    instance->transform().setPositionAndRotation(position, prefab->transform().rotation());
    return instance;
}

Ref<Object> LevelGenerator::InstantiatePrefab(const Ref<Object>& prefab, const Context&, bool shouldTag) const {
    Ref<Object> instance = instantiate(prefab, transform());
    instance->setName(prefab->name());
    if (shouldTag) instance->tag = generatedObjectTag;
    return instance;
}

// Both new values are worked out from the straight pose before it is overwritten. A second call
// would take the bent position for a straight one.
void LevelGenerator::bend(const Object& instance) const {
    if (!orientationTransformer) return;
    Transform& pose = instance.transform();
    pose.setPositionAndRotation(orientationTransformer->transformPosition(pose.position()),
                                orientationTransformer->transformRotation(pose.position(), pose.rotation()));
}

void LevelGenerator::generate() {
    clearGenerated();
    // Contexts point at their predecessors, and a deque leaves its elements in place when it grows
    // at the end.
    std::deque<Context> contexts;
    for (int layer = 0; layer < textures.count(); ++layer) {
        const Context* previous = contexts.empty() ? nullptr : &contexts.back();
        contexts.push_back(
            {*this, TextureColorScanner::create(textures[layer]->bitmap), previous, pluginsOfLayer(layer)});
        Context& context = contexts.back();
        scan(context, layer);
        for (const Ref<LevelGeneratorPlugin>& plugin : context.plugins) plugin->handleGeneratingStep(context);
    }
}

// Plugins of all layers forget their finds, then the direct children that carry the tag go. With
// no tag set, no child is removed.
void LevelGenerator::clearGenerated() {
    for (const Ref<LevelGeneratorPlugin>& plugin : plugins) plugin->clearCollected();
    for (const Ref<Transform>& child : transform().children()) {
        if (!generatedObjectTag.empty() && child->object().tag == generatedObjectTag) destroyNow(child->object());
    }
}

List<Ref<LevelGeneratorPlugin>> LevelGenerator::pluginsOfLayer(int layer) const {
    List<Ref<LevelGeneratorPlugin>> chosen = plugins;
    std::erase_if(chosen, [&](const auto& plugin) { return plugin->textureLayer != layer; });
    std::ranges::stable_sort(chosen, {}, [](const auto& plugin) { return plugin->priorityOrder; });
    return chosen;
}

// An unknown colour throws at once. Objects that earlier layers have built by then stay until the
// next run clears them.
void LevelGenerator::scan(Context& context, int layer) const {
    TextureColorScanner& scanner = context.scanner;
    while (scanner.next()) {
        if (!colorConfig->knows(scanner.color())) {
            throwError("Unknown color {} at {} of layer {}", writeValue(scanner.color()).text,
                       scanner.coord().ToString(), layer);
        }
        for (const Ref<LevelGeneratorPlugin>& plugin : context.plugins) plugin->handleScanningStep(context);
    }
}

}  // namespace quellor
