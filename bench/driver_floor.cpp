// The bare driver at the game's screen and settings, as a floor beside which the drawn figures mean something.

#include "driver_floor.h"

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "shipped_game.h"

namespace quellor {
namespace {

constexpr int COLUMNS = 100;
constexpr int ROWS = 125;  ///< COLUMNS x ROWS quads make 25,000 triangles.
constexpr Vec2 WALL_SIZE{8, 13};
constexpr float WALL_DISTANCE = 10;
constexpr float BUMP_HEIGHT = 0.25f;
constexpr int FLOOR_FRAMES = 120;

/// A wall of bumps that fills the default camera's view and throws small shadows on itself.
MeshData bumpyWall() {
    MeshData wall;
    const auto height = [](Vec2 at) { return BUMP_HEIGHT * std::sin(at.x * 3) * std::sin(at.y * 2.5f); };
    for (int row = 0; row <= ROWS; ++row) {
        for (int column = 0; column <= COLUMNS; ++column) {
            const Vec2 at = (Vec2(column, row) / Vec2(COLUMNS, ROWS) - 0.5f) * WALL_SIZE;
            wall.positions.emplace_back(at, -height(at));
        }
    }
    std::vector<uint32_t> triangles;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const auto corner = uint32_t(row * (COLUMNS + 1) + column);
            const uint32_t above = corner + COLUMNS + 1;
            // Clockwise as the camera, looking along +z, sees them.
            triangles.insert(triangles.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
        }
    }
    wall.subMeshes.push_back(std::move(triangles));
    wall.recalculateNormals();
    return wall;
}

/// A camera before the wall, in the sun that a scene gets by default. The wall hides the whole backdrop, so there is
/// none.
class FloorScene {
public:
    FloorScene() {
        const Ref<Object> camera = createObject("Camera");
        camera->tag = "MainCamera";
        camera->add<Camera>()->clearMode = ClearMode::DepthOnly;
        const Ref<Object> wall = createObject("Wall");
        wall->transform().setPosition({0, 0, WALL_DISTANCE});
        static_cast<MeshData&>(*wall->add<MeshRenderer>()->ownMesh()) = bumpyWall();
        service<Graphics>().screenshot();
    }

    /// In milliseconds.
    double timeFrame() {
        const double began = wallSeconds();
        run.frame(1.f / 60);
        benchmark::DoNotOptimize(service<Graphics>().screenshot());
        return (wallSeconds() - began) * 1000;
    }

private:
    Run run;
};

std::optional<double> measuredFloor;

void DriverFloor(benchmark::State& state) {
    FloorScene scene;
    FrameTimes times;
    for (auto _ : state) times.add(scene.timeFrame());
    measuredFloor = times.percentile(50);
    state.counters["median_ms"] = *measuredFloor;
    state.counters["p99_ms"] = times.percentile(99);
    state.counters["trianglesWithShadowPass"] = service<Graphics>().statistics().triangles;
}
BENCHMARK(DriverFloor)->Iterations(FLOOR_FRAMES)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

double driverFloorMs() {
    if (!measuredFloor) {
        FloorScene scene;
        FrameTimes times;
        for (int frame = 0; frame < FLOOR_FRAMES; ++frame) times.add(scene.timeFrame());
        measuredFloor = times.percentile(50);
    }
    return *measuredFloor;
}

void reportBesideFloor(benchmark::State& state, double medianMs, double floorMs) {
    state.counters["floor_ms"] = floorMs;
    state.counters["x_floor"] = medianMs / floorMs;
}

}  // namespace quellor
