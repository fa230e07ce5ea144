/*
 * Checks the integer vector's directions, conversion, hash and YAML form.
 */
#include "game/util/int_vec2.h"

#include <gtest/gtest.h>

namespace quellor {
namespace {

TEST(IntVec2, TurningLeftAgreesWithTheYawOfEachDirection) {
    IntVec2 direction = IntVec2::up;
    // Each left turn takes 90 off the yaw, kept within -180 to 180: after -90 comes 180, then 90.
    for (float yaw : {0, -90, 180, 90}) {
        EXPECT_EQ(direction.getRotation(), yaw);
        EXPECT_TRUE(approximately(euler(0, yaw, 0) * FORWARD, direction.toV3xz()));
        direction = direction.getLeft();
    }
}

TEST(IntVec2, TruncatesTowardsZeroAndHashesWithWrapAround) {
    // The x and z parts are kept and cut towards zero, so -1.5 gives -1; the height 7 is dropped.
    EXPECT_EQ(IntVec2::create({2.9f, 7, -1.5f}).ToString(), "[2,-1]");
    EXPECT_EQ(IntVec2::create(3, 1).GetHashCode(), 1540884927);
}

TEST(IntVec2, IsWrittenAsAPair) {
    IntVec2 range;
    readValue(range, writeValue(IntVec2{-2, 5}));
    EXPECT_EQ(range, (IntVec2{-2, 5}));
    // Refuses a list that is too short, a fraction and a bare number.
    for (const char* text : {"[1]", "[1, 2.5]", "3"}) EXPECT_THROW(readValue(range, parseYaml(text, "range")), Error);
}

}  // namespace
}  // namespace quellor
