/*
 * Paces a run against the steady clock: each step waits until the frame is due, takes in window
 * events, then either plays and presents a frame or sleeps while minimised.
 */
#include "engine/window/frame_loop.h"

#include <thread>

#include "engine/render/graphics.h"

namespace engine {
namespace {

struct FrameDrawer : Service {
    void OnPhase(Phase phase) override {
        if (phase == Phase::Draw) service<Graphics>().drawFrame();
    }
};

}  // namespace

FrameLoop::FrameLoop(Run& run, Window& window) : run(run), window(window) {
    run.config.screenSize = window.pixelSize();
    service<Graphics>().attachWindow(window.handle());
    service<FrameDrawer>();
}

bool FrameLoop::step() {
    sleepUntilDue();
    window.pumpEvents(input());
    if (window.wasClosed()) return false;

    run.setPaused(window.isMinimized());
    if (run.isPaused()) {
        window.waitForEvents();
        // Keeps the time spent paused out of the next frame's duration.
        lastFrame = Clock::now();
    } else {
        const Clock::time_point now = Clock::now();
        run.config.screenSize = window.pixelSize();
        run.frame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        window.present();
    }
    return !run.quitRequested;
}

void FrameLoop::sleepUntilDue() {
    // A rate of zero or less means no limit. At 60, `due` moves on by about 16.7 ms a frame.
    if (run.targetFrameRate <= 0) return;
    // A late frame is not made up for.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / run.targetFrameRate, Clock::now());
    std::this_thread::sleep_until(due);
}

}  // namespace engine
