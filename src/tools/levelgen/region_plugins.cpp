/*
 * Turns coloured regions of a level picture into objects along the track, in two steps that share
 * the collected shapes. While scanning, a plugin claims the region under the cursor if the colour
 * is its own, and platforms and springs are also tagged in the scanner. While generating,
 * positions are taken relative to the car's origin and laid on the straight track, and some
 * objects are then bent to follow its curve. Obstacles and collectibles use the tags to find what
 * they stand on. Obstacles also read the platforms' finished boxes and objects, so platforms must
 * be generated first.
 */
#include "tools/levelgen/region_plugins.h"

#include "game/util/transform_utils.h"

namespace quellor {
namespace {

using Context = LevelGenerator::Context;
using ScannedShape = LevelGenerator::ScannedShape;

bool standsOn(const Context& context, Color color) {
    return LevelGeneratorColorConfig::nearEqual(context.scanner.color(), color);
}

// Shifts the stored box in place, so it must run only once for a shape: a second call would
// subtract the origin again. The shape's points stay in picture pixels.
const Bounds& measureFromCar(ScannedShape& shape, const Context& context) {
    shape.bounds.center -= context.origin().toV3xy();
    return shape.bounds;
}

/// From the picture's plane to the straight track.
Vec3 onTrack(Vec2 point) {
    return {0, point.y, point.x};
}

Ref<Object> placeBent(const Ref<Object>& prefab, Vec2 point, const Context& context) {
    Ref<Object> instance = context.place(prefab, onTrack(point));
    context.levelGenerator.bend(*instance);
    return instance;
}

/// The last built shape that one of the shape's pixels has on that side.
Ref<ScannedShape> findNeighbour(const ScannedShape& shape, IntVec2 side, const Context& context) {
    Ref<ScannedShape> found;
    for (IntVec2 point : shape.points) {
        const Ref<ScannedShape> neighbour = context.shapeAt(point + side);
        // A shape counts only once its platform is built. By then its bounds are relative to the
        // car, which the obstacle code relies on. Spring lines are tagged too, but get no object
        // recorded here and are passed over.
        if (neighbour && neighbour->generatedGameObject) found = neighbour;
    }
    return found;
}

}  // namespace

COMPONENT(RegionLevelGeneratorPlugin, LevelGeneratorPlugin);
COMPONENT(PlatformLevelGeneratorPlugin, RegionLevelGeneratorPlugin,
          FIELDS(floatingPlatformPrefab, crumblingPlatformPrefab, collectibleGeneratorPrefab, enableCrumbling,
                 autoGenerateCollectibles));
COMPONENT(RedObstacleLevelGeneratorPlugin, RegionLevelGeneratorPlugin,
          FIELDS(leaningObstaclePrefab, cylinderObstacelPrefab, stairCylindersObstacelPrefab));
COMPONENT(SpringPlatformLevelGeneratorPlugin, RegionLevelGeneratorPlugin, FIELDS(prefab));
COMPONENT(CarControlGuideLevelGeneratorPlugin, RegionLevelGeneratorPlugin, FIELDS(prefab));
COMPONENT(CollectibleLevelGeneratorPlugin, LevelGeneratorPlugin, FIELDS(collectibleGeneratorPrefab));

// The fill marks its pixels as claimed, so the scanner does not stop in the region again and it
// yields one shape. Each shape has its own allocation, which keeps the returned reference valid
// when the vector grows.
ScannedShape& RegionLevelGeneratorPlugin::collect(Context& context, void (TextureColorScanner::*fill)(List<IntVec2>&)) {
    List<IntVec2> points;
    (context.scanner.*fill)(points);
    return *shapes.emplace_back(std::make_unique<ScannedShape>(std::move(points), context.scanner.color()));
}

void PlatformLevelGeneratorPlugin::handleScanningStep(Context& context) {
    const LevelGeneratorColorConfig& colors = context.colors();
    if (!colors.isGround(context.scanner.color()) && !standsOn(context, colors.crumblingColor)) return;
    collect(context, &TextureColorScanner::fill).tagIn(context.scanner);
    logInfo("Adding shapes: {}", shapes.size());
}

void PlatformLevelGeneratorPlugin::handleGeneratingStep(Context& context) {
    logInfo("Generating shapes: {} Car offset: {}", shapes.size(), context.origin().ToString());
    for (const auto& shape : shapes) {
        const Bounds& box = measureFromCar(*shape, context);
        shape->generatedGameObject = generatePlatform(box, getPlatformPrefab(shape->color, context), context);
    }
}

// Ground is tested first, so a colour that passes both tests is built as ground.
Ref<Object> PlatformLevelGeneratorPlugin::getPlatformPrefab(Color color, const Context& context) const {
    if (context.colors().isGround(color)) return floatingPlatformPrefab;
    if (LevelGeneratorColorConfig::nearEqual(color, context.colors().crumblingColor)) return crumblingPlatformPrefab;
    throwError("Unable to find platform prefab");
}

// Expects bounds relative to the car. A width of 5 starting at x = 10 gives, when sliced, five
// pieces of length 1 with centres at 10.5, 11.5 and so on up to 14.5. Unsliced, it is one piece of
// length 5 centred at 12.5.
Ref<Object> PlatformLevelGeneratorPlugin::generatePlatform(const Bounds& bounds, Ref<Object> prefab,
                                                           const Context& context) const {
    if (!enableCrumbling) prefab = floatingPlatformPrefab;
    // Ground on a straight track can stay in one piece. Crumbling ground has to break up bit by
    // bit, and on a curve each slice is bent by itself.
    const bool isSliced = prefab != floatingPlatformPrefab || context.levelGenerator.orientationTransformer;
    const int slices = isSliced ? roundToInt(bounds.size.x) : 1;
    const float length = bounds.size.x / float(slices);
    Ref<Object> first;
    for (int i = 0; i < slices; ++i) {
        const Vec2 center(bounds.min().x + (float(i) + 0.5f) * length, bounds.center.y);
        const Ref<Object> slice = placeBent(prefab, center, context);
        // Multiplies the template's own scale, so its width across the track is kept.
        slice->transform().setLocalScale(slice->transform().localScale() * Vec3(1, bounds.size.y, length));
        if (!first) first = slice;
    }
    if (autoGenerateCollectibles) placeBent(collectibleGeneratorPrefab, {bounds.center.x, bounds.max().y}, context);
    return first;
}

void RedObstacleLevelGeneratorPlugin::handleScanningStep(Context& context) {
    if (standsOn(context, context.colors().redObstacleColor)) collect(context, &TextureColorScanner::fill);
}

// Works from the shape's points, whose box runs between pixel centres: a single column has width 0
// and a row of three has width 2. Only a wall on the right is looked for, and a single pixel
// beside one also becomes a board.
void RedObstacleLevelGeneratorPlugin::handleGeneratingStep(Context& context) {
    logInfo("Generating red obstacles: {}", shapes.size());
    for (const auto& shape : shapes) {
        const Ref<ScannedShape> wall = findNeighbour(*shape, IntVec2::right, context);
        const Ref<ScannedShape> ground = findNeighbour(*shape, IntVec2::down, context);
        if (!ground) throwError("Cannot recognize red obstacle's ground");
        const Bounds box = TransformUtils::getBounds(TransformUtils::toV2(shape->points));
        if (wall && box.size.x == 0) {
            generateLeaning(wall->bounds, ground->bounds, context);
        } else {
            generateCylinders(box, context);
        }
    }
}

// Both boxes are already relative to the car. The board is placed first because its tilt is read
// from the instance.
void RedObstacleLevelGeneratorPlugin::generateLeaning(const Bounds& wall, const Bounds& ground,
                                                      const Context& context) const {
    constexpr float THICKNESS = 2;
    constexpr float BELOW_WALL_TOP = 0.1f;
    const Ref<Object> board = context.place(leaningObstaclePrefab, {});
    Transform& pose = board->transform();
    // The rise from ground to wall top is the upright side of a right triangle and the board its
    // long side: a rise of 6 at a tilt of 60 degrees needs a length of 12.
    const float length = (wall.max().y - ground.max().y) / std::cos(pose.eulerAngles().x * DEG_TO_RAD);
    TransformUtils::set(board).localScaleY(length).localScaleZ(THICKNESS);
    // Leads from the board's centre to the middle of its upper back edge. Subtracting it puts that
    // edge, not the centre, on the near face of the wall.
    const Vec3 toTopEdge = pose.rotation() * Vec3(0, length, -THICKNESS) * 0.5f;
    pose.setPosition(onTrack({wall.min().x, wall.max().y - BELOW_WALL_TOP}) - toTopEdge);
    context.levelGenerator.bend(*board);
}

// The box is still in picture pixels, so the origin is subtracted here. With the car at (2, 3), a
// row from x = 10 to 12 at y = 5 has its foot at (10, 1.5): the last pixel's centre, lowered by
// half a pixel to its bottom edge. A column without a wall matches neither case and builds
// nothing.
void RedObstacleLevelGeneratorPlugin::generateCylinders(const Bounds& box, const Context& context) const {
    logInfo("Generating obstacle Center: {}, Extents: {}", box.center, box.extents());
    const Vec2 foot = Vec2(box.max().x, box.min().y - 0.5f) - context.origin().toV2();
    if (box.size.x > 0) {
        const Ref<Object> stair = context.place(stairCylindersObstacelPrefab, onTrack(foot + Vec2(0.5f, 0)));
        TransformUtils::set(stair).localScaleY(box.size.y + 1);
    } else if (box.size.y == 0) {
        context.place(cylinderObstacelPrefab, onTrack(foot));
    }
}

void SpringPlatformLevelGeneratorPlugin::handleScanningStep(Context& context) {
    if (!standsOn(context, context.colors().greenSpringPlatformColor)) return;
    // The tag lets a collectible stand on the spring.
    collect(context, &TextureColorScanner::fillLine).tagIn(context.scanner);
}

void SpringPlatformLevelGeneratorPlugin::handleGeneratingStep(Context& context) {
    for (const auto& shape : shapes) {
        const Bounds& box = measureFromCar(*shape, context);
        TransformUtils::set(context.place(prefab, onTrack(box.center))).localScaleX(box.size.x);
    }
}

void CarControlGuideLevelGeneratorPlugin::handleScanningStep(Context& context) {
    if (standsOn(context, context.colors().aiControlGuideColor)) collect(context, &TextureColorScanner::fill);
}

void CarControlGuideLevelGeneratorPlugin::handleGeneratingStep(Context& context) {
    for (const auto& shape : shapes) {
        const Bounds& box = measureFromCar(*shape, context);
        const Ref<Object> guide = context.place(prefab, onTrack(box.center));
        // Clears the template's own rotation before bending, so that only the track turns the
        // zone.
        guide->transform().setRotation({});
        context.levelGenerator.bend(*guide);
        TransformUtils::set(guide).localScaleY(box.size.y).localScaleZ(box.size.x);
    }
}

void CollectibleLevelGeneratorPlugin::handleScanningStep(Context& context) {
    if (standsOn(context, context.colors().collectibleStackColor)) collectibles.push_back(context.scanner.coord());
}

// Half a unit is taken off to get from the pixel's centre to the top of the platform below: with
// the car at (4, 10), pixel (20, 13) gives (16, 2.5).
void CollectibleLevelGeneratorPlugin::handleGeneratingStep(Context& context) {
    logInfo("Generating collectibles: {}", collectibles.count());
    for (IntVec2 pixel : collectibles) {
        if (!context.shapeAt(pixel + IntVec2::down)) throwError("Could not identify platform for a collectible");
        const Vec2 foot = (pixel - context.origin()).toV2() - Vec2(0, 0.5f);
        instances.push_back(placeBent(collectibleGeneratorPrefab, foot, context));
    }
}

void CollectibleLevelGeneratorPlugin::clearCollected() {
    collectibles.clear();
    instances.clear();
}

}  // namespace quellor
