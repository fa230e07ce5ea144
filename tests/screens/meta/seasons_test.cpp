/*
 * Checks which dates count as a season, then relaunches a simulated game at chosen dates to see
 * when the seasonal greeting and the return reminder appear. Stored settings carry over from one
 * launch to the next, so the gap between two launch dates is the absence under test. The dates in
 * a test therefore have to run forward.
 */
#include "device/notifications.h"
#include "engine/localization/localization.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/seasons/seasonal_components.h"
#include "support/meta_test.h"

namespace quellor {
namespace {

using enum SeasonalUtils::Season;

void setDate(const std::string& date) {
    device::configure("clock: {utc: " + date + "}");
}

TEST_F(SceneTest, SeasonsRunFromMidnightToMidnightInUtc) {
    const struct {
        const char* date;
        SeasonalUtils::Season season;
        bool within, climax;
    } cases[] = {{"2025-10-20 23:59:59", Halloween, false, false}, {"2025-10-21 00:00:00", Halloween, true, false},
                 {"2025-10-29 00:00:00", Halloween, true, true},   {"2025-11-01 00:00:00", Halloween, true, true},
                 {"2025-11-01 00:00:01", Halloween, false, false}, {"2025-12-15 23:59:59", Christmas, false, false},
                 {"2025-12-31 12:00:00", Christmas, true, true},   {"2026-01-31 00:00:00", Christmas, true, true},
                 {"2026-01-31 00:00:01", Christmas, false, false}, {"2026-06-01 00:00:00", Christmas, false, false},
                 {"2026-06-01 00:00:00", Regular, true, true}};
    // The five hour zone offset would shift every boundary below if local time were used. Both
    // ends are inclusive: 2025-11-01 00:00:00 is still Halloween, one second later is not.
    device::configure("clock: {zoneMinutes: 300}");
    for (const auto& [date, season, within, climax] : cases) {
        setDate(date);
        EXPECT_EQ(SeasonalUtils::isWithinSeason(season), within) << date;
        EXPECT_EQ(SeasonalUtils::isWithinSeasonClimax(season), climax) << date;
    }
}

class Season : public MetaTest {
protected:
    void launch(const std::string& date, int levelIndex = 19) {
        relaunch();
        // The date must be set before booting, because the absence is judged during the start.
        setDate(date);
        settings().setInt("abWelcomeBack", 1);
        bootAt(levelIndex);
    }

    static bool isGreeted() { return static_cast<bool>(findComponent<SeasonalRewardModal>()); }

    /// The pending reminder's text and its delay in hours.
    std::string reminder() {
        advance(5);
        // All pending reminders are joined without a separator, so a second one would make the
        // exact comparisons fail.
        std::string all;
        for (const device::Notification& pending : device::notifications().scheduled()) {
            const auto delay = pending.deliveryTime - device::clock().localNow();
            all += formatText("{} {}", pending.body.substr(0, 7), delay / std::chrono::hours(1));
        }
        return all;
    }
};

TEST_F(Season, GreetsOnceAfterSixHoursAwayAndPlaysItsLevel) {
    launch("2025-12-10 00:00:00");
    launch("2025-12-15 20:00:00");
    EXPECT_FALSE(isGreeted()) << "out of season";
    launch("2025-12-16 01:00:00");
    EXPECT_FALSE(isGreeted()) << "five hours away";

    // Six hours after the 01:00 launch, not after the 20:00 one: each launch restarts the count.
    launch("2025-12-16 07:00:00");
    EXPECT_EQ(loaded(), "Chri 19");
    look("welcome-back");
    // The second tap must not pay again, so the balance stays at 200.
    doubleTap(findComponent<SeasonalRewardModal>()->playButton);
    EXPECT_EQ(CurrencyManager::Instance->count, 200);
    EXPECT_FALSE(isGreeted());
    game().handleRestartGame(false, false);
    settle();
    EXPECT_EQ(loaded(), "Chri 19");
    winAndSettle();
    EXPECT_EQ(loaded(), "Main 19");

    // Four days away and still in season, yet the greeting has been used.
    launch("2025-12-20 07:00:00");
    EXPECT_FALSE(isGreeted());
}

TEST_F(Season, KeepsAnEarlyPlayerOnTheMainLine) {
    launch("2025-12-20 00:00:00", 18);
    launch("2025-12-20 06:00:00", 18);
    EXPECT_TRUE(isGreeted());
    EXPECT_EQ(loaded(), "Main 18");
}

TEST_F(Season, KeepsOneReminderPendingAndMovesOnAfterALongAbsence) {
    launch("2025-06-01 00:00:00");
    EXPECT_EQ(reminder(), "I can't 24");
    launch("2025-06-01 19:00:00");
    EXPECT_EQ(reminder(), "I can't 24");
    // Twenty hours after the previous launch moves on to the next message, while the nineteen
    // hours before did not.
    launch("2025-06-02 15:00:00");
    EXPECT_EQ(reminder(), "Feeling 48");

    launch("2025-06-02 16:00:00");
    localization().selectLocale("es");
    EXPECT_EQ(reminder(), "") << "the messages are in English";
    localization().selectLocale("en");

    settings().setInt("qxIssuedNotificationCount", 4);
    launch("2025-06-09 00:00:00");
    EXPECT_EQ(reminder(), "") << "the messages are used up";
}

}  // namespace
}  // namespace quellor
