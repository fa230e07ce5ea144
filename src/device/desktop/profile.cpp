/*
 * Holds the one device profile of the run: it is filled from the device content on first use and
 * can then be changed in part by YAML text or a file. Both ways of changing it go through
 * overrideProfile, which edits a copy and swaps it in only when reading succeeds. The RECORD lists
 * name the fields that YAML can set, so a new profile field has to be added there as well.
 */
#include "device/desktop/profile.h"

#include <fmt/chrono.h>

#include <cstdio>

#include "device/simulation.h"
#include "engine/assets/content_files.h"

namespace device {
namespace {

using namespace engine;

struct RunProfile : Service {
    RunProfile() { readValue(value, loadYaml("device")); }

    // The braces zero the numbers and flags, which have no initial values of their own in Profile.
    Profile value{};
};

void overrideProfile(const Node& document) {
    if (!document.isMap() && !document.isNull()) document.expected("a map of device settings");
    // Starting from the current profile keeps earlier changes for fields the document leaves out.
    // If reading throws, the copy is dropped and the live profile is untouched.
    Profile changed = profile();
    readValue(changed, document);
    profile() = std::move(changed);
}

}  // namespace

ENUM(AdOutcome, Plays, NoFill, LoadFails, ShowFails, ClosedEarly, RewardsLate, NeverCloses);
RECORD(Profile::ClockAnswers, FIELDS(utc, zoneMinutes));
RECORD(Profile::PublisherAnswers,
       FIELDS(ready, values, privacyPolicy, advertisingTracking, analyticsTracking, trackingAuthorizationRequired));
RECORD(Profile::AnalyticsAnswers, FIELDS(ready, values, abTestingId, abTestingVariantId));
RECORD(Profile::SocialAnswers, FIELDS(ready));
RECORD(Profile::AttributionAnswers, FIELDS(installId));
RECORD(Profile::AdAnswers, FIELDS(interstitial, rewarded, interstitialSeconds, rewardedSeconds));
RECORD(Profile::AudioAdAnswers, FIELDS(ready, available, seconds, testKey, productionKey));
RECORD(Profile::HapticsAnswers, FIELDS(supported));
RECORD(Profile::NotificationAnswers, FIELDS(openedByTap));
RECORD(Profile, FIELDS(platform, sdkLevel, reachability, packageId, debugAccessCode, clock, publisher, analytics,
                       social, attribution, ads, audioAds, haptics, notifications, failing));

void DateTime::read(const Node& node, const Reader&) {
    using namespace std::chrono;
    // Zeros stand in for parts that are left out: "2025-10-31" fills three fields and means
    // midnight, and "2025-10-31 23:59" fills five and means second 0.
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    const int found =
        std::sscanf(node.asText().c_str(), "%4u-%2u-%2u %2u:%2u:%2u", &y, &m, &d, &hour, &minute, &second);
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    // Fewer than three fields means the date itself is incomplete, and date.ok() turns down days
    // that do not exist, such as 2025-02-30.
    if (found < 3 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        node.expected("a time such as 2025-10-31 23:59:00");
    }
    time = sys_days(date) + hours(hour) + minutes(minute) + std::chrono::seconds(second);
}

Node DateTime::write(const Writer&) const {
    // Formats as UTC, matching read, which applies no zone; a local conversion here would shift
    // the time on each round trip.
    return Node::scalar(fmt::format("{:%F %T}", fmt::gmtime(std::chrono::system_clock::to_time_t(time))));
}

Profile& profile() {
    return service<RunProfile>().value;
}

void configure(const std::string& yaml) {
    overrideProfile(parseYaml(yaml, "device settings"));
}

void configureFromFile(const std::filesystem::path& file) {
    overrideProfile(parseYaml(readFile(file), file));
}

}  // namespace device
