#include "device/desktop/switchboard.h"

#include <deque>

#include "device/desktop/profile.h"
#include "device/simulation.h"

namespace device {
namespace {

using namespace engine;

/// Haptics may add a line every frame for as long as the game is played.
constexpr size_t LONGEST_RECORD = 10'000;

struct Switchboard : Service {
    struct Pending {
        int frame;
        std::function<void()> callback;
    };

    void OnPhase(Phase phase) override {
        if (phase != Phase::Device) return;
        // Entries are queued with the current frame, so they stand in frame order and checking the
        // front is enough. A callback running in frame 7 that queues another marks it 7; 7 < 7 is
        // false, so it waits for frame 8.
        while (!pending.empty() && pending.front().frame < Time::frame()) {
            // Taken out and popped before it runs, so its entry is gone whatever the callback does
            // to the queue.
            const std::function<void()> callback = std::move(pending.front().callback);
            pending.pop_front();
            guarded("Device callback: ", callback);
        }
    }

    std::deque<std::string> lines;
    std::deque<Pending> pending;
};

}  // namespace

void admit(std::string_view call) {
    for (const std::string& prefix : profile().failing) {
        if (call.starts_with(prefix)) throwError("{} failed", call);
    }
}

void appendToRecord(std::string line) {
    std::deque<std::string>& lines = service<Switchboard>().lines;
    if (lines.size() == LONGEST_RECORD) lines.pop_front();
    lines.push_back(std::move(line));
}

void callBackLater(std::function<void()> callback) {
    service<Switchboard>().pending.push_back({Time::frame(), std::move(callback)});
}

std::vector<std::string> calls(std::string_view prefix) {
    std::vector<std::string> found;
    for (const std::string& line : service<Switchboard>().lines) {
        if (line.starts_with(prefix)) found.push_back(line);
    }
    return found;
}

void clearCalls() {
    service<Switchboard>().lines.clear();
}

}  // namespace device
