#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/engine.h"
#include "support/log_watch.h"

namespace glm {
void PrintTo(const vec2& value, std::ostream* out);
void PrintTo(const vec3& value, std::ostream* out);
}  // namespace glm

namespace engine {

/// A run with a hand-stepped clock, which also finds resources in tests/fixtures/ and in `scratchFolder()`. Like every
/// test, it fails on a logged error that it does not `expectError`.
class SceneTest : public testing::Test {
protected:
    static constexpr float FRAME_SECONDS = 1.f / 60;

    SceneTest();
    ~SceneTest() override;

    /// Ends the run and begins a fresh one, with `config` as it is now.
    void restart();

    /// Puts an object written as a template into the scene, and answers it or the first `T` in its tree.
    template <class T = Object>
    Ref<T> spawn(const std::string& yaml) {
        return Ref<T>::unchecked(spawnTree(yaml, TARGET_KIND<T>));
    }

    /// The `T` of the object at a path below the last tree spawned.
    template <class T = Object>
    Ref<T> at(std::string_view path) const {
        return Ref<T>::unchecked(pickAt(path, TARGET_KIND<T>));
    }

    void step(int frameCount = 1);
    void advance(float duration);

    /// Empty at first, and removed after the test.
    const std::filesystem::path& scratchFolder() const { return scratch; }
    /// Writes a file into the scratch folder, where it is found as content.
    void writeContent(const std::string& path, std::string_view text) const;

    RunConfig config;
    std::unique_ptr<engine::Run> run;

private:
    RefBase spawnTree(const std::string& yaml, const TargetKind& kind);
    RefBase pickAt(std::string_view path, const TargetKind& kind) const;

    std::filesystem::path scratch;
    Ref<Object> lastSpawned;
};

/// `EXPECT_THAT(hand.position(), IsNear(Vec3(1, 2, 3)))`
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);

}  // namespace engine
