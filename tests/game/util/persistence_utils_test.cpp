/*
 * A stored flag counts as true only when it is the integer 1: the default answers for a missing
 * key, but not for a saved 2.
 */
#include "game/util/persistence_utils.h"

#include "support/scene_test.h"

namespace quellor {
namespace {

using PersistenceUtilsTest = SceneTest;

TEST_F(PersistenceUtilsTest, OnlyASavedOneIsTrue) {
    EXPECT_TRUE(PersistenceUtils::getBool("Seen", true));
    settings().setInt("Seen", 2);
    EXPECT_FALSE(PersistenceUtils::getBool("Seen", true));
    PersistenceUtils::setBool("Seen", true);
    EXPECT_EQ(settings().getInt("Seen"), 1);
}

}  // namespace
}  // namespace quellor
