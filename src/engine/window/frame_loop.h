#pragma once

#include <chrono>

#include "engine/scene/run.h"
#include "engine/window/window.h"

namespace engine {

/// Plays a run in a window, in real time and at no more than its target frame rate. The window must outlive the run.
class FrameLoop {
public:
    FrameLoop(Run& run, Window& window);

    /// Plays and shows one frame; while the window is minimised, pauses the run and sleeps instead.
    /// Answers false once the window has been closed or the run has asked to quit.
    bool step();

private:
    using Clock = std::chrono::steady_clock;

    void sleepUntilDue();

    Run& run;
    Window& window;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace engine
