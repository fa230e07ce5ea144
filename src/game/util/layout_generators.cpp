/*
 * Places copies of a prefab at even distances along a path, or on a three-axis grid.
 */
#include "game/util/layout_generators.h"

#include "engine/path/path_source.h"

namespace quellor {

COMPONENT(GenerateAlongPath, Generator, FIELDS(prefab, gap));
COMPONENT(GenerateInGrid, Generator, FIELDS(prefab, count, itemSize));

void GenerateAlongPath::generate() {
    if (isPlaying()) return;
    // Written as a negation so that NaN is refused too; a gap of 0 would never end the loop.
    if (!(gap > 0)) throwError("gap must be > 0");
    const SampledPath& path = get<PathSource>()->path();
    // The end is included: length 10 with gap 2.5 gives five copies, at 0, 2.5, 5, 7.5 and 10.
    for (int i = 0; i * gap <= path.length(); ++i) {
        const PathPoint point = path.atDistance(i * gap);
        instantiate(prefab, point.position, lookRotation(point.direction), transform());
    }
}

void GenerateInGrid::generate() {
    if (isPlaying()) return;
    for (int x = 0; x < count.x; ++x) {
        for (int y = 0; y < count.y; ++y) {
            for (int z = 0; z < count.z; ++z) {
                instantiate(prefab, transform())->transform().setLocalPosition(Vec3(x, y, z) * itemSize);
            }
        }
    }
}

}  // namespace quellor
