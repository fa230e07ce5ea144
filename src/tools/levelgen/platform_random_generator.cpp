/*
 * Draws a random platform level as coloured boxes, shows it as cubes and, if a folder is set,
 * writes it as pictures with one pixel to a unit. A row of ground boxes comes first, then floating
 * platforms that are kept only if an earlier box leads to them; guides, markers and collectibles
 * are worked out from those. The steps share one growing list, so their order matters. The second
 * generator goes the other way: it reads platforms from a picture, links them by the same reach
 * test and puts a collectible on those that can be reached from the first.
 */
#include "tools/levelgen/platform_random_generator.h"

#include "engine/assets/content_files.h"
#include "engine/render/renderer.h"
#include "game/util/random_utils.h"
#include "game/util/transform_utils.h"
#include "tools/tool_files.h"

namespace quellor {
namespace {

using GeneratedPlatform = PlatformRandomGenerator::GeneratedPlatform;
using Platforms = PlatformRandomGenerator::Platforms;

constexpr float DEPTH = 3;
// Room to gather speed before a climb. It lengthens the guides and is the least distance between
// left edges that isAccessible accepts.
constexpr float RUN_UP = 5;
constexpr auto CUBE_TAG = "PlatformRandomGenerator";

float left(const Bounds& box) {
    return box.min().x;
}

float right(const Bounds& box) {
    return box.max().x;
}

float top(const Bounds& box) {
    return box.max().y;
}

/// What a box covers of one axis.
struct Line {
    float min, max;

    // Axis 0 is x and axis 1 is y.
    Line(const Bounds& box, int axis) : min(box.min()[axis]), max(box.max()[axis]) {}
};

// True when an end of a lies strictly within b. It misses a line that encloses the other, such as
// 0 to 10 against 2 to 4, and two equal lines; overlap adds the inside test for these.
bool isOneLineIntersectingAnother(Line a, Line b) {
    return (b.min < a.min && a.min < b.max) || (b.min < a.max && a.max < b.max);
}

bool isOneLineInsideOfAnother(Line a, Line b) {
    return (a.min <= b.min && b.max <= a.max) || (b.min <= a.min && a.max <= b.max);
}

// The gap is negative when the lines overlap, which does not count as close here. For 0 to 4 and 7
// to 9 it is 3; lines that just touch have gap 0 and are close at any distance from 0 up.
bool isOneLineCloseToAnotherByDistance(Line a, Line b, float distance) {
    const float gap = std::max(a.min - b.max, b.min - a.max);
    return gap >= 0 && gap <= distance;
}

bool overlap(Line a, Line b) {
    return isOneLineIntersectingAnother(a, b) || isOneLineInsideOfAnother(a, b);
}

Bounds enclose(const Platforms& platforms) {
    List<Bounds> boxes;
    for (const GeneratedPlatform& platform : platforms) boxes.push_back(platform.bounds);
    return TransformUtils::encapsulateBounds(boxes);
}

/// On the pixel above a platform.
GeneratedPlatform marker(float x, const Bounds& platform, Color color, float size = 1) {
    // Whole coordinates in the centre make a marker cover exactly one pixel. Over a top of 3 the
    // centre is at 4, and sizes 1 and 0.5 both come out as row 4 alone.
    return {{{std::trunc(x), std::trunc(top(platform)) + 1, 0}, Vec3(size)}, color};
}

}  // namespace

COMPONENT(PlatformRandomGenerator, Component,
          FIELDS(colorConfig, cubePrefab, widthRange, heightRange, yDeltaBetweenPlatformsRange,
                 xDeltaBetweenPlatformsRange, minDeltaBetweenPlatforms, accessibleUnitsCount, maxAccessibleDeltaY,
                 platformCount, xDeltaBetweenGroundPlatformsRange, numberOfGroundLevelChanges, elevationChangeRange,
                 distanceBetweenCollectiblesRange, maxStepStreakCount, pictureFolder),
          ACTIONS(generate));
COMPONENT(CollectibleRandomGenerator, Component,
          FIELDS(texture, platformColors, accessibleUnitsCount, maxAccessibleDeltaY), ACTIONS(generate));

// Collectibles go into a copy of the list, so that the spacing tests and the picture frame work on
// the platforms and markers alone. The guides are not shown as cubes.
void PlatformRandomGenerator::generate() {
    Platforms platforms, aiGuides;
    generateGroundPlatforms(platforms, aiGuides);
    Platforms collectiblePlatforms = platforms;
    generateCollectibles(platforms, collectiblePlatforms);
    show(collectiblePlatforms);

    if (pictureFolder.empty()) return;
    // From here on the list serves only to measure the frame. Both pictures use the same one, so a
    // pixel means the same place in each. The guides get their own picture, where they cannot
    // paint over platforms.
    platforms.insert(platforms.end(), aiGuides.begin(), aiGuides.end());
    savePlatformsToTexture(collectiblePlatforms, "level", enclose(platforms));
    savePlatformsToTexture(aiGuides, "ai-guides", enclose(platforms));
}

// The box is centred on the origin; the caller has to move it into place.
GeneratedPlatform PlatformRandomGenerator::generatedPlatform(IntVec2 widths, Color color) const {
    const int width = makeOdd(RandomUtils::getRange(widths));
    return {{{}, {width, RandomUtils::getRange(heightRange), DEPTH}}, color};
}

// Ground guides join neighbours in the row, while a floating platform's guide starts from the box
// recorded in accessibleFrom. Ground boxes have none, so the second loop passes over them. Markers
// come last, or the floating platforms would be counted, spaced and tested for reach against them.
void PlatformRandomGenerator::generateGroundPlatforms(Platforms& platforms, Platforms& aiGuides) const {
    const Platforms ground = platforms = generateGroundRow();
    for (int i = 1; i < ground.count(); ++i) {
        const Bounds &from = ground[i - 1].bounds, &to = ground[i].bounds;
        if (top(to) > top(from)) aiGuides.push_back(guide(from, to, false));
    }
    generateFloatingPlatforms(platforms);
    for (const auto& [to, color, from] : platforms) {
        if (from && top(to) > top(*from)) aiGuides.push_back(guide(*from, to, true));
    }
    addMarkers(ground, platforms);
}

// The first box stays centred on the origin and the later ones stand on y 0. Odd widths keep
// neighbours flush: after a right edge of 3.5, a width of 5 puts the centre at 6 and the left edge
// at 3.5.
Platforms PlatformRandomGenerator::generateGroundRow() const {
    const List<Color>& colors = colorConfig->groundPlatforms;
    Platforms row;
    for (int i = 0; i < numberOfGroundLevelChanges; ++i) {
        row.push_back(
            generatedPlatform(xDeltaBetweenGroundPlatformsRange, colors[checkedRemainder(i, colors.count())]));
        if (i == 0) continue;
        const Bounds& previous = row[i - 1].bounds;
        // The change is relative to the previous top, and as the box stands on 0 its height is its
        // new top. With a range of -4 to 4 and a previous top of 2.5, the bounds are 1 and 6. The
        // height cannot fall below 1, nor the upper bound below the lower.
        const int lowest = std::max(1, elevationChangeRange.x + truncateToInt(top(previous)));
        const int limit = std::max(lowest, elevationChangeRange.y + truncateToInt(top(previous)));
        Bounds& box = row[i].bounds;
        box.size.y = float(makeOdd(RandomUtils::getRange(lowest, limit)));
        box.center = {std::ceil(right(previous) + box.extents().x), box.extents().y, 0};
    }
    return row;
}

// A rise of 4 gives a length of 11 and a height of 8, ending at the target's left edge. Over a gap
// the guide is pulled back until at least a quarter of it lies before the take-off edge: from a
// right edge at 10 to a left edge at 30, the centre moves from 24.5 to 12.75 and the guide starts
// at 7.25.
GeneratedPlatform PlatformRandomGenerator::guide(const Bounds& from, const Bounds& to, bool overGap) const {
    const float rise = top(to) - top(from);
    const float length = rise * 1.5f + RUN_UP;
    float x = left(to) - length * 0.5f;
    if (overGap) x = std::min(x, right(from) + length * 0.25f);
    return {{{x, top(to), 0}, {length, std::min(20.f, rise * 2), DEPTH}}, colorConfig->aiControlGuideColor};
}

// An obstacle marks the last pixel of a ground box before a step up; level and falling steps get
// none. The row must not be empty, as the car and the finish ramp are placed from its ends.
void PlatformRandomGenerator::addMarkers(const Platforms& ground, Platforms& platforms) const {
    constexpr float FROM_END = 3;
    for (int i = 1; i < ground.count(); ++i) {
        const Bounds& foot = ground[i - 1].bounds;
        if (top(ground[i].bounds) <= top(foot)) continue;
        platforms.push_back(marker(right(foot), foot, colorConfig->redObstacleColor));
    }
    const Bounds &first = ground.front().bounds, &last = ground.back().bounds;
    platforms.push_back(marker(std::trunc(left(first)) + FROM_END, first, colorConfig->carColor));
    platforms.push_back(marker(std::trunc(right(last)) - FROM_END, last, colorConfig->finishRampColor));
}

// A bounded random search that moves right in chains, each platform drawn from the one before. A
// chain ends when its streak passes maxStepStreakCount or the cursor comes within 20 units of the
// ground's end, and the next draw starts over the ground. The search may give up with fewer than
// 10 platforms.
void PlatformRandomGenerator::generateFloatingPlatforms(Platforms& platforms) const {
    constexpr int PASSES = 100, ATTEMPTS = 5, MOST = 10, END_ZONE = 20, CURSOR_STEP = 10;
    const Platforms ground = platforms;
    const int limit = truncateToInt(right(enclose(ground)));
    int cursor = 0, streak = 0;
    std::optional<Bounds> previous;

    const auto tryToAdd = [&] {
        for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
            GeneratedPlatform platform = drawFloatingPlatform(ground, previous, cursor);
            // The reach test also fills in accessibleFrom, so it has to run before the platform is
            // copied into the list.
            if (tooCloseToOtherPlatforms(platform.bounds, platforms) ||
                !isAccessibleFromAnyOtherPlatform(platform, platforms) || right(platform.bounds) >= float(limit)) {
                continue;
            }
            platforms.push_back(platform);
            return true;
        }
        return false;
    };
    for (int pass = 0; pass < PASSES && platforms.count() < ground.count() + MOST; ++pass) {
        const bool isAtEnd = cursor > limit - END_ZONE;
        if (isAtEnd) cursor = 0;
        if (isAtEnd || streak > maxStepStreakCount) {
            streak = 0;
            previous.reset();
        }
        if (tryToAdd()) {
            ++streak;
            previous = platforms.back().bounds;
            cursor = truncateToInt(right(*previous));
        } else {
            // A failed pass keeps the chain but still moves the cursor, so a chain that finds no
            // room is dropped in the end. With the limit at 100 and the cursor at 50, four failed
            // passes bring it to 90, past 80, and the next pass starts afresh.
            cursor += CURSOR_STEP;
        }
    }
}

// After a previous platform, dx is the gap between the edges: from a right edge at 10.5, a dx of 4
// and a width of 5 put the centre at 17. Without one, dx moves the centre from the cursor, and the
// height comes from the first ground box that shares some x with the new one. If there is none, y
// stays 0.
GeneratedPlatform PlatformRandomGenerator::drawFloatingPlatform(const Platforms& ground,
                                                                const std::optional<Bounds>& previous,
                                                                int cursor) const {
    const auto dx = float(RandomUtils::getRange(xDeltaBetweenPlatformsRange));
    const auto dy = float(RandomUtils::getRange(yDeltaBetweenPlatformsRange));
    logInfo("Attempting {}, {}", dx, dy);
    // A ground colour lets generateCollectibles treat floating platforms like the ground.
    GeneratedPlatform platform = generatedPlatform(widthRange, colorConfig->groundPlatforms[0]);
    Bounds& box = platform.bounds;
    if (previous) {
        box.center = {right(*previous) + dx + box.extents().x, std::ceil(top(*previous)) + dy, 0};
        return platform;
    }
    box.center.x = float(cursor) + dx;
    const auto below = std::ranges::find_if(ground, [&](const auto& each) {
        return overlap({box, 0}, {each.bounds, 0});
    });
    if (below != ground.end()) box.center.y = std::ceil(top(below->bounds)) + dy;
    return platform;
}

// Boxes are too close only if they are near on both axes. With minimum gaps of 3 and 2, a box 2 to
// the right and 5 higher is accepted.
bool PlatformRandomGenerator::tooClose(const Bounds& a, const Bounds& b) const {
    const auto isNear = [&](int axis, int gap) {
        return overlap({a, axis}, {b, axis}) || isOneLineCloseToAnotherByDistance({a, axis}, {b, axis}, float(gap));
    };
    return isNear(0, minDeltaBetweenPlatforms.x) && isNear(1, minDeltaBetweenPlatforms.y);
}

bool PlatformRandomGenerator::tooCloseToOtherPlatforms(const Bounds& box, const Platforms& others) const {
    return std::ranges::any_of(others, [&](const GeneratedPlatform& other) { return tooClose(box, other.bounds); });
}

// Reach only leads to the right, so no platform reaches itself and links cannot form a circle. A
// lower target passes at any distance beyond the run-up. Otherwise the climb needs room: a rise of
// 4 over a gap of 3 needs units above 7, a maxDeltaY of at least 4 and left edges more than 17
// apart.
bool PlatformRandomGenerator::isAccessible(const Bounds& from, const Bounds& to, int units, int maxDeltaY) {
    if (left(to) <= left(from) + RUN_UP) return false;
    const float rise = top(to) - top(from);
    if (rise < 0) return true;
    const float gap = std::max(0.f, left(to) - right(from));
    return rise <= float(maxDeltaY) && gap + rise < float(units) &&
           left(to) > left(from) + std::trunc(rise) * 3 + RUN_UP;
}

// The first match in list order wins, not the nearest. Its bounds are copied, so they stay valid
// as the list grows.
bool PlatformRandomGenerator::isAccessibleFromAnyOtherPlatform(GeneratedPlatform& platform,
                                                               const Platforms& others) const {
    for (const GeneratedPlatform& other : others) {
        if (!isAccessible(other.bounds, platform.bounds, accessibleUnitsCount, maxAccessibleDeltaY)) continue;
        platform.accessibleFrom = other.bounds;
        return true;
    }
    return false;
}

bool PlatformRandomGenerator::tooCloseToHorizontalEdgeOfPlatform(Vec2 point, const Platforms& platforms,
                                                                 float threshold) {
    return std::ranges::any_of(platforms, [&](const GeneratedPlatform& each) {
        return std::abs(point.x - left(each.bounds)) < threshold || std::abs(point.x - right(each.bounds)) < threshold;
    });
}

void PlatformRandomGenerator::generateCollectibles(const Platforms& platforms, Platforms& collectiblePlatforms) const {
    constexpr float FROM_EDGES = 3;
    // A spacing of at least 1 makes sure that the walk along a platform ends, even if the range
    // holds zero or less.
    const auto spacing = [&] { return float(std::max(1, RandomUtils::getRange(distanceBetweenCollectiblesRange))); };
    for (const auto& [box, color, from] : platforms) {
        if (!colorConfig->isGround(color)) continue;
        for (float along = spacing(); along < box.size.x; along += spacing()) {
            const GeneratedPlatform stack = marker(along + left(box), box, colorConfig->collectibleStackColor, 0.5f);
            // Only x is compared, whatever the height. The list holds the markers as well, so
            // stacks also keep clear of the car, the obstacles and the finish ramp.
            if (tooCloseToHorizontalEdgeOfPlatform(stack.bounds.center, platforms, FROM_EDGES)) continue;
            collectiblePlatforms.push_back(stack);
        }
    }
}

// Cubes of an earlier run are removed first. Positions and scales are local, so the level follows
// the pose of this object.
void PlatformRandomGenerator::show(const Platforms& entries) const {
    for (const Ref<Transform>& child : transform().children()) {
        if (child->object().tag == CUBE_TAG) destroyNow(child->object());
    }
    for (const GeneratedPlatform& entry : entries) {
        const Ref<Object> cube = instantiate(cubePrefab, transform());
        cube->tag = CUBE_TAG;
        cube->transform().setLocalPosition(entry.bounds.center);
        cube->transform().setLocalScale(entry.bounds.size);
        cube->get<MeshRenderer>()->material()->color = entry.color;
    }
}

void PlatformRandomGenerator::savePlatformsToTexture(const Platforms& entries, const std::string& fileName,
                                                     const Bounds& frame) const {
    // Column 0 is the palette's. It also keeps the crop from shifting one layer against another.
    const IntVec2 corner{floorToInt(left(frame)) - 1, floorToInt(frame.min().y)};
    // The frame does not count the collectibles, which sit one pixel above their platform. The
    // spare rows hold them: with the frame from 0 to 10 there are 12 rows, and a stack over the
    // top takes row 11, the last.
    Bitmap picture(ceilToInt(right(frame)) - corner.x + 1, ceilToInt(top(frame)) - corner.y + 2,
                   Color::WHITE.withAlpha(0));
    picture.setPixel(0, 0, colorConfig->groundPlatforms[0]);
    for (const auto& [box, color, from] : entries) {
        // The left edge is left out and the right one taken in, so boxes that touch do not share a
        // pixel. A box from -2.5 to 2.5 fills columns -2 to 2. Where boxes do overlap, the later
        // entry wins.
        for (int x = floorToInt(left(box)) + 1; x <= floorToInt(right(box)); ++x) {
            for (int y = floorToInt(box.min().y) + 1; y <= floorToInt(top(box)); ++y) {
                picture.setPixel(x - corner.x, y - corner.y, color);
            }
        }
    }
    writeFile(fileInFolder(pictureFolder, fileName + ".png"), asText(cropTexture(picture).encodePng()));
}

// Cuts white columns off both sides but leaves the rows alone, so heights still agree between
// layers. If columns 0, 1 and 9 of ten are white, 2 to 8 remain. An all-white picture ends up with
// no columns.
Bitmap PlatformRandomGenerator::cropTexture(const Bitmap& image) {
    const auto isWhite = [&](int x) {
        for (int y = 0; y < image.height(); ++y) {
            if (!TextureColorScanner::compareColor(image.pixel(x, y), Color::WHITE)) return false;
        }
        return true;
    };
    int first = 0, end = image.width();
    while (first < end && isWhite(first)) ++first;
    while (first < end && isWhite(end - 1)) --end;
    Bitmap cropped(end - first, image.height());
    for (int x = first; x < end; ++x) {
        for (int y = 0; y < image.height(); ++y) cropped.setPixel(x - first, y, image.pixel(x, y));
    }
    return cropped;
}

// Links are pointers into nodes, so the list must be complete before the first is made and must
// not grow afterwards. The walk starts at the first platform the scanner came upon; nodes it does
// not get to keep an empty list, which the log reports.
void CollectibleRandomGenerator::generate() {
    scanPlatforms();
    for (PlatformNode& from : nodes) {
        for (PlatformNode& to : nodes) {
            if (PlatformRandomGenerator::isAccessible(from.it.bounds, to.it.bounds, accessibleUnitsCount,
                                                      maxAccessibleDeltaY)) {
                from.to.push_back(&to);
            }
        }
    }
    if (!nodes.empty()) placeCollectibles(nodes.front());
    for (const PlatformNode& node : nodes) {
        logInfo("The platform at {} leads to {} others; {}", node.it.points.front().ToString(), node.to.count(),
                node.collectiblePositions.empty() ? "the car cannot reach it"
                                                  : "collectible at " + node.collectiblePositions.front().ToString());
    }
}

void CollectibleRandomGenerator::scanPlatforms() {
    nodes.clear();
    for (auto scanner = TextureColorScanner::create(texture->bitmap); scanner.next();) {
        List<IntVec2> points;
        scanner.fill(points);
        if (platformColors.indexOf(scanner.color()) >= 0) nodes.push_back({{std::move(points), scanner.color()}});
    }
}

// A filled list doubles as the visited mark, so a platform that several others lead to gets one
// collectible. Bounds run to the pixel edges, so rounding the top up gives the row above: rows 3
// to 5 end at 5.5 and the collectible goes to 6.
void CollectibleRandomGenerator::placeCollectibles(PlatformNode& node) {
    if (!node.collectiblePositions.empty()) return;
    const Bounds& box = node.it.bounds;
    node.collectiblePositions.push_back(
        {RandomUtils::getRange(ceilToInt(left(box)), ceilToInt(right(box))), ceilToInt(top(box))});
    for (PlatformNode* next : node.to) placeCollectibles(*next);
}

}  // namespace quellor
