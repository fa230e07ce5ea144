#pragma once

#include "engine/physics/physics.h"
#include "support/scene_test.h"

namespace engine {

class PhysicsTest : public SceneTest {
protected:
    /// Spawns the given children, written unindented one to a line, beside a Floor whose top is at y = 0.
    Ref<Object> stage(const std::string& children) {
        std::string yaml = "children:\n  Floor: {components: [BoxCollider: {size: [80, 2, 80], center: [0, -1, 0]}]}\n";
        std::istringstream lines(children);
        for (std::string line; std::getline(lines, line);) yaml += "  " + line + "\n";
        return spawn(yaml);
    }

    void stepPhysics(int count = 1) {
        for (int i = 0; i < count; ++i) run->frame(Time::FIXED_DELTA);
    }

    Vec3 positionOf(std::string_view path) const { return at<Transform>(path)->position(); }
};

}  // namespace engine
