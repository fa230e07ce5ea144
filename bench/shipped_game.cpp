/*
 * Runs the shipped game under a benchmark's control and plays it with a simulated finger.
 * ShippedGame boots the first scene, optionally swaps in one level, and waits until it can be
 * played; CirclingFinger then posts one touch per frame at the handles it finds on screen.
 * FirstError listens to the log throughout, and FrameTimes turns the collected samples into
 * percentiles.
 */
#include "shipped_game.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numbers>
#include <regex>
#include <set>

#include "engine/input/input.h"
#include "game/catalogue/level_definition_list.h"
#include "game/util/transform_utils.h"
#include "posing/guide/guide_point.h"

namespace quellor {
namespace {

constexpr int FRAMES_PER_HANDLE = 120;
constexpr int FRAMES_PER_TURN = 60;
constexpr int HANDLE_SEARCH_DEPTH = 15;
/// As a share of the screen's width.
constexpr float CIRCLE_RADIUS = 0.08f;

void postTouch(TouchPhase phase, Vec2 position) {
    // Clamping keeps the circle one pixel inside the screen when a handle lies near an edge.
    input().post(FingerEvent{0, phase, glm::clamp(position, Vec2(1), screenSize() - 1.f)});
}

}  // namespace

std::vector<std::string> shippedLevels() {
    // Matches one or two path segments after levels/ in the raw text, whatever the file's
    // structure. The set below drops repeats and sorts the names.
    const std::regex levelPath("levels/[a-z_0-9]+(/[a-z_0-9]+)?");
    std::set<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(programFolder() / "content" / "catalogue")) {
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator found(text.begin(), text.end(), levelPath), end; found != end; ++found) {
            levels.insert(found->str());
        }
    }
    return {levels.begin(), levels.end()};
}

FirstError::FirstError() {
    redirectLog([this](LogLevel severity, const std::string& logged) {
        // Later errors are ignored, since the first is often the cause of the rest. The callback
        // holds this, so the object must stay where it is until its destructor resets the log.
        if (severity == LogLevel::Error && message.empty()) message = logged;
    });
}

FirstError::~FirstError() {
    redirectLog(nullptr);
}

ShippedGame::ShippedGame(const std::string& level, RunConfig config) : run(std::move(config)) {
    loadSceneNow("boot");
    if (!player.waitUntil([] { return static_cast<bool>(GameManager::Instance); }, 5)) {
        throwError("The game did not boot");
    }
    if (!level.empty()) replaceMainLine(level);
    player.awaitLevel();
    // Lets the handles settle, as a player waits for their circles.
    player.wait(1);
}

// One touch takes 121 calls: the first presses at the anchor, the next 119 move, and the last
// lifts. The call after that goes on to the next handle.
void CirclingFinger::move(Level& level) {
    if (frame < 0) {
        anchor = nextHandle(level);
        frame = 0;
        postTouch(TouchPhase::Began, anchor);
    } else if (++frame == FRAMES_PER_HANDLE) {
        lift();
    } else {
        postTouch(TouchPhase::Moved, position());
    }
}

void CirclingFinger::lift() {
    // Does nothing when the finger is already up, so callers may lift at any time.
    if (frame >= 0) postTouch(TouchPhase::Ended, position());
    frame = -1;
}

bool CirclingFinger::isHolding(Level& level) {
    const List<Ref<GuidePoint>> points = findAll<GuidePoint>(level, HANDLE_SEARCH_DEPTH);
    return std::ranges::any_of(points, [](const Ref<GuidePoint>& point) { return point->isTouchDown; });
}

Vec2 CirclingFinger::nextHandle(Level& level) {
    List<Ref<GuidePoint>> handles;
    for (const Ref<GuidePoint>& point : findAll<GuidePoint>(level, HANDLE_SEARCH_DEPTH)) {
        // Handles that are inactive, not yet set up, already completed or without a control point
        // are passed over.
        if (!point->isActiveAndEnabled() || !point->initialized || point->autocompleted || !point->controlPoint) {
            continue;
        }
        const Vec2 where = Player::onScreen(point->controlPoint->position());
        if (Rect{{}, screenSize()}.contains(where)) handles.push_back(point);
    }
    if (handles.empty()) return screenSize() * Vec2(0.5f, 0.45f);
    // The counter runs on from touch to touch, and the remainder keeps it in range when the number
    // of usable handles changes.
    return Player::onScreen(handles[handle++ % handles.count()]->controlPoint->position());
}

Vec2 CirclingFinger::position() const {
    const float angle = 2 * std::numbers::pi_v<float> * float(frame) / FRAMES_PER_TURN;
    // Subtracting 1 from the cosine starts the circle at the anchor, so the touch does not jump
    // after the press. With radius r, frame 0 gives no offset, frame 15 gives (-r, r) and frame 30
    // gives (-2r, 0).
    return anchor + CIRCLE_RADIUS * screenSize().x * Vec2(std::cos(angle) - 1, std::sin(angle));
}

double FrameTimes::percentile(double share) {
    if (times.empty()) return 0;
    // Of 120 samples, 50 picks index 60 and 99 picks index 118; the minimum keeps 100 at the last
    // index. Finding the rank reorders the samples.
    const auto rank = times.begin() + std::min(times.size() - 1, size_t(share / 100 * double(times.size())));
    std::nth_element(times.begin(), rank, times.end());
    return *rank;
}

double wallSeconds() {
    // A steady clock never jumps back, but only differences between two readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace quellor
