/*
 * Simulates the ad SDK, with the profile choosing how each ad turns out. Requests are recorded and
 * answered through callBackLater, so listeners hear nothing before the call returns. A show passes
 * through play, which reserves `showing`, then open, which puts up the placeholder, then OnPhase
 * each frame until close clears it.
 */
#include "device/desktop/desktop_ads.h"

#include "device/desktop/switchboard.h"
#include "device/simulation.h"
#include "engine/input/input.h"

namespace device {
namespace {

using namespace engine;

/// Null when an ad loads.
const char* loadError(AdOutcome outcome) {
    if (!phone().isOnline()) return "No connection";
    if (outcome == AdOutcome::NoFill) return "No fill";
    return outcome == AdOutcome::LoadFails ? "The ad failed to load" : nullptr;
}

void reportLoad(const AdEvents& events, AdOutcome outcome) {
    const char* error = loadError(outcome);
    error ? events.loadFailed(error) : events.loaded();
}

void failToShow(const AdEvents& events, const char* error) {
    // Both captures outlive the delay: the events are members of the service and the callers pass
    // string literals.
    callBackLater([&events, error] { events.showFailed(error); });
}

}  // namespace

DesktopAds& desktopAds() {
    return service<DesktopAds>();
}

Ads& ads() {
    return desktopAds();
}

bool isAdShowing() {
    return desktopAds().isShowing();
}

void DesktopAds::loadInterstitial() {
    record("ads.loadInterstitial");
    callBackLater([this] {
        interstitialLoaded = !loadError(profile().ads.interstitial);
        reportLoad(interstitial, profile().ads.interstitial);
    });
}

bool DesktopAds::isInterstitialReady() const {
    admit("ads.isInterstitialReady");
    // Checked afresh, so an ad that has loaded stops being ready when the phone goes offline.
    return interstitialLoaded && !loadError(profile().ads.interstitial);
}

void DesktopAds::showInterstitial(const std::string& placement) {
    record("ads.showInterstitial", placement);
    // The loaded ad is used up even if play then refuses to show it, so each attempt needs a load
    // of its own.
    if (!std::exchange(interstitialLoaded, false)) return failToShow(interstitial, "No ad is loaded");
    play(interstitial, profile().ads.interstitial, profile().ads.interstitialSeconds);
}

void DesktopAds::loadRewardedVideo() {
    record("ads.loadRewardedVideo");
    callBackLater([this] { reportLoad(rewardedVideo, profile().ads.rewarded); });
}

bool DesktopAds::isRewardedVideoAvailable() const {
    admit("ads.isRewardedVideoAvailable");
    return hasRewardedVideo();
}

void DesktopAds::showRewardedVideo(const std::string& placement) {
    record("ads.showRewardedVideo", placement);
    playRewardedVideo();
}

void DesktopAds::loadBanner() {
    record("ads.loadBanner");
}

void DesktopAds::destroyBanner() {
    record("ads.destroyBanner");
}

void DesktopAds::validateIntegration() {
    record("ads.validateIntegration");
}

bool DesktopAds::hasRewardedVideo() const {
    return !loadError(profile().ads.rewarded);
}

void DesktopAds::playRewardedVideo() {
    play(rewardedVideo, profile().ads.rewarded, profile().ads.rewardedSeconds);
}

void DesktopAds::play(AdEvents& events, AdOutcome outcome, float length) {
    if (const char* error = loadError(outcome)) return failToShow(events, error);
    if (outcome == AdOutcome::ShowFails) return failToShow(events, "The ad failed to show");
    if (showing) return failToShow(events, "Another ad is showing");

    const bool early = outcome == AdOutcome::ClosedEarly;
    // A 30 second video that closes early goes after 15 and owes no reward, though its dial still
    // counts from 30. Interstitials never owe one.
    showing = {&events, outcome, length, early ? length / 2 : length, &events == &rewardedVideo && !early};
    // Set before the placeholder exists, so that input is already held back during the wait for
    // open.
    input().swallowing = true;
    callBackLater([this] { open(); });
}

void DesktopAds::open() {
    showing->placeholder.emplace(showing->events == &interstitial, showing->length);
    openedFrame = Time::frame();
    showing->events->opened();
}

void DesktopAds::OnPhase(Phase phase) {
    // The opening frame is passed over, so a tap made in it cannot dismiss the ad that has just
    // appeared.
    if (phase != Phase::Device || !showing || !showing->placeholder || Time::frame() == openedFrame) return;
    AdPlaceholder& placeholder = *showing->placeholder;
    placeholder.update();
    if (placeholder.secondsShown() < showing->closeAfter && !placeholder.wasDismissed()) return;
    // The exchange lets the reward go out once; close follows in a later frame, which puts
    // `rewarded` before `closed`. For RewardsLate the debt is left standing for close to settle.
    const bool rewardsNow = showing->outcome != AdOutcome::RewardsLate && std::exchange(showing->owesReward, false);
    rewardsNow ? showing->events->rewarded() : close();
}

void DesktopAds::close() {
    const AdEvents& events = *showing->events;
    const bool reportsClose = showing->outcome != AdOutcome::NeverCloses;
    // Put off until after `closed`, which is raised directly below.
    if (showing->owesReward) callBackLater([&events] { events.rewarded(); });
    showing->placeholder->remove();
    // Cleared before `closed` is raised, so that a listener may show the next ad at once without
    // being told that another is showing. `events` was taken out beforehand because `showing` is
    // gone from here on.
    showing.reset();
    input().swallowing = false;
    if (reportsClose) events.closed();
}

}  // namespace device
