#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

/// The controls of the desktop's stand-in for a phone, for the program and for tests. All of it lasts for one run.
namespace device {

/// Changes, from now on, the answers that `yaml` names; content/device.yaml lists them all. On a fault it throws and
/// changes nothing.
///
///     configure("{reachability: NotReachable, publisher: {values: {Outline: 2}}, ads: {rewarded: NoFill}}");
void configure(const std::string& yaml);
void configureFromFile(const std::filesystem::path& file);

/// Makes the wall clock and its zone the computer's, unless they are configured.
void useSystemClock();
/// Stops the wall clock that much later than it is now.
void advanceClock(std::chrono::milliseconds duration);

/// What the device was lately told, oldest first, without mere questions; only the lines that begin with `prefix`.
/// A line is the accessor, the operation and its arguments: "analytics.errorEvent Warning Level Skipped 3",
/// "social.appEvent LevelStarted Index=3", "haptics.playPreset LightImpact", "audioAdUnit.show".
std::vector<std::string> calls(std::string_view prefix = "");
void clearCalls();

/// Whether a full-screen ad is up, or about to be. A tap anywhere closes an interstitial.
bool isAdShowing();

}  // namespace device
