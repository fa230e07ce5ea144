/*
 * Passes level events on to game analytics, the publisher's SDK and the social network. In game
 * analytics, the start, completion and failure of a pack level become design events and those of
 * the main line progression events, while skips, restarts and excessive failures become error
 * events. The publisher's sink sends main-line levels to its SDK and leaves pack levels to its
 * base. Its starts, completions and restarts run as routines that first let a frame pass.
 */
#include "game/analytics/analytics_sinks.h"

#include "device/analytics.h"
#include "device/publisher.h"

namespace quellor {
namespace {

using device::ProgressionStatus;
using device::Severity;

constexpr float RETRY_SECONDS = 5;

std::string packLevelOf(const LevelEvent& event) {
    return event.specialLevelPackName + std::to_string(event.specialLevelIndex);
}

void reportProgress(const LevelEvent& event, const char* packEvent, ProgressionStatus status) {
    if (!isPlaying()) return;
    // The outcome is part of the event's name here, so `status` serves the main line only. Level 3
    // of a pack named Ice goes out as PackStartIce3.
    if (event.isSpecial) return device::analytics().designEvent(packEvent + packLevelOf(event));
    device::analytics().progressionEvent(status, std::to_string(event.index));
}

void reportTrouble(const LevelEvent& event, Severity severity, const char* inPack, const char* onMainLine) {
    if (!isPlaying()) return;
    device::analytics().errorEvent(
        severity, event.isSpecial ? inPack + packLevelOf(event) : onMainLine + std::to_string(event.index));
}

void reportToSocial(const char* name, const LevelEvent& event, const std::string& tail = "",
                    std::map<std::string, int> parameters = {}) {
    if (!device::social().isInitialized()) return;
    // This is the main line's index even for a pack level, whose pack is not reported.
    // `parameters` is a copy, so the caller's map stays as it was.
    parameters["Index"] = event.index;
    device::social().appEvent(name + AnalyticsHelper::getSuffix() + tail, parameters);
}

}  // namespace

COMPONENT(AnalyticsHelper, Component);
COMPONENT(GameAnalyticsHelper, AnalyticsHelper);
COMPONENT(StravonHelper, GameAnalyticsHelper);
COMPONENT(SocialNetworkHelper, AnalyticsHelper);
COMPONENT(MetricsHelper, AnalyticsHelper);
COMPONENT(AttributionHelper, AnalyticsHelper);

void GameAnalyticsHelper::OnLevelStarted(const LevelEvent& event) {
    reportProgress(event, "PackStart", ProgressionStatus::Start);
}

void GameAnalyticsHelper::OnLevelComplete(const LevelEvent& event) {
    reportProgress(event, "PackDone", ProgressionStatus::Complete);
}

void GameAnalyticsHelper::OnLevelFailed(const LevelEvent& event, const std::string&) {
    reportProgress(event, "PackFail", ProgressionStatus::Fail);
}

void GameAnalyticsHelper::OnLevelSkipped(const LevelEvent& event) {
    reportTrouble(event, Severity::Warning, "Skipped ", "Level Skipped ");
}

void GameAnalyticsHelper::OnLevelRestarted(const LevelEvent& event) {
    reportTrouble(event, Severity::Info, "Restart ", "Level Restart ");
}

// The count is dropped here; only the social network's sink reports it.
void GameAnalyticsHelper::OnLevelExcessiveFailures(const LevelEvent& event, int) {
    reportTrouble(event, Severity::Warning, "Excessive Fail ", "Excessive Failures ");
}

// Like its base, it reports nothing while authoring.

void StravonHelper::OnLevelStarted(const LevelEvent& event) {
    if (isPlaying()) start(doReportStart(event, true));
}

void StravonHelper::OnLevelComplete(const LevelEvent& event) {
    if (isPlaying()) start(doReportCompletion(event, true));
}

void StravonHelper::OnLevelRestarted(const LevelEvent& event) {
    if (isPlaying()) start(doReportRestart(event));
}

// The event is taken by value because the routine resumes in later frames, when the caller's event
// may be gone. If the publisher is not ready, it waits five seconds and starts itself again
// without a retry, so there are at most two attempts.
Routine StravonHelper::doReportStart(LevelEvent event, bool allowRetry) {
    co_await nextFrame();
    if (device::publisher().isReady()) {
        logInfo("Issuing level start analytics {}{}", event.specialLevelPackName, event.index);
        // The base is named explicitly: a plain call would reach this class's override and start
        // the routine all over.
        event.isSpecial ? GameAnalyticsHelper::OnLevelStarted(event) : device::publisher().levelStarted(event.index);
    } else if (allowRetry) {
        logInfo("Retrying level start analytics {}", event.index);
        co_await seconds(RETRY_SECONDS);
        start(doReportStart(event, false));
    } else {
        logInfo("Unable to log level start");
    }
}

// Works like doReportStart, except that a completion is dropped without a log line when the second
// attempt fails too.
Routine StravonHelper::doReportCompletion(LevelEvent event, bool allowRetry) {
    co_await nextFrame();
    if (device::publisher().isReady()) {
        event.isSpecial ? GameAnalyticsHelper::OnLevelComplete(event) : device::publisher().levelCompleted(event.index);
    } else if (allowRetry) {
        co_await seconds(RETRY_SECONDS);
        start(doReportCompletion(event, false));
    }
}

void StravonHelper::OnLevelFailed(const LevelEvent& event, const std::string& reason) {
    // A failure is reported within the call or not at all: there is no routine and no second
    // attempt.
    if (!isPlaying() || !device::publisher().isReady()) return;
    event.isSpecial ? GameAnalyticsHelper::OnLevelFailed(event, reason) : device::publisher().levelFailed(event.index);
}

Routine StravonHelper::doReportRestart(LevelEvent event) {
    co_await nextFrame();
    // Restarts of both kinds of level go to game analytics, yet they still depend on the publisher
    // being ready, and are not retried.
    if (device::publisher().isReady()) GameAnalyticsHelper::OnLevelRestarted(event);
}

void SocialNetworkHelper::OnLevelStarted(const LevelEvent& event) {
    reportToSocial("LevelStarted", event);
}

void SocialNetworkHelper::OnLevelComplete(const LevelEvent& event) {
    reportToSocial("LevelComplete", event);
}

void SocialNetworkHelper::OnLevelFailed(const LevelEvent& event, const std::string& reason) {
    reportToSocial("LevelFailed", event);
    // A failure with a reason sends two events, so the plain one still counts all failures. The
    // reason "fell" gives LevelFailed and then LevelFailed_fell.
    if (!reason.empty()) reportToSocial("LevelFailed", event, "_" + reason);
}

void SocialNetworkHelper::OnLevelSkipped(const LevelEvent& event) {
    reportToSocial("LevelSkipped", event);
}

void SocialNetworkHelper::OnLevelExcessiveFailures(const LevelEvent& event, int failureCount) {
    reportToSocial("LevelExcessFail", event, "", {{"Fails", failureCount}});
}

}  // namespace quellor
