/*
 * Walks a Player through the game one level at a time, and after each level won on the main line
 * looks for a side errand that could win something still missing. What is missing is worked out
 * afresh from the game's own lists and the player's record, so no progress is kept here beyond the
 * welcome-back flag and the count of fruitless visits to each store tab. An errand ends by playing
 * special levels until the main line is loaded again, and then the loop in travel() goes on. The
 * `relaunch` callback has to be set before travel(), because the first round of errands calls it.
 */
#include "playthrough/road.h"

#include <cstdio>
#include <set>

#include "game/catalogue/level_definition_list.h"
#include "game/util/any_transform.h"
#include "game/util/transform_utils.h"
#include "screens/level/ui_gameplay.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "screens/meta/seasons/seasonal_components.h"
#include "screens/meta/seasons/seasonal_reward_model.h"
#include "screens/meta/vip/reward_manager.h"
#include "screens/store/challenges_panel.h"

namespace quellor {
namespace {

/// The main line takes the seasonal level only this far in.
constexpr int SEASON_FROM_LEVEL = 19;
// This makes 361 minutes, so the absence is clearly past six hours and not just on the mark.
constexpr auto SIX_HOURS_AWAY = std::chrono::minutes(6 * 60 + 1);
/// A store tab that has nothing to play twice running is not tried again.
constexpr int MAX_STORE_VISITS = 2;

// Looks the instance up at each call, so that no reference to it is carried across a relaunch. A
// game must have booted.
GameManager& game() {
    return *GameManager::Instance;
}

/// Each list that the game was given, with the entries it names, in order.
std::vector<std::pair<std::string, List<Ref<LevelDefinition>>>> gameLists() {
    std::vector<std::pair<std::string, List<Ref<LevelDefinition>>>> lists;
    const GameManager& manager = game();
    // The main line in each of its variants, and the reshuffled lists that follow it.
    std::set<const Object*> seen;
    // Variants may be unset or share one object. Remembering the objects' addresses lists each of
    // them once, or a shared level would be reported under several entries.
    for (const AnyTransform list :
         {AnyTransform(manager.levels), AnyTransform(manager.levelsAcompatibilityV0),
          AnyTransform(manager.levelsBcompatibilityV0), AnyTransform(manager.levelsAcompatibilityV1),
          AnyTransform(manager.levelsBcompatibilityV1), AnyTransform(manager.levelsCompatibilityV2),
          AnyTransform(manager.levelsForVaryingProgression),
          AnyTransform(manager.levelsForVaryingProgressionAndMildLovePoses),
          AnyTransform(manager.levelsWithWeddingPhotoShoot), AnyTransform(manager.levelsCompatibilityV4Seed1),
          AnyTransform(manager.levelsCompatibilityV4Seed2), AnyTransform(manager.levelsCompatibilityV4Seed3)}) {
        if (!list || !seen.insert(&list->object()).second) continue;
        const std::string name = list->object().name();
        // Drops the suffix of an instantiated object, so "Main(Clone)" is listed as "Main".
        // Without the suffix, find() gives npos and the whole name stays.
        lists.emplace_back(name.substr(0, name.find("(Clone)")), findAll<LevelDefinition>(list, 2, true));
    }
    for (const Ref<SpecialLevelPackManager>& pack : findComponents<SpecialLevelPackManager>()) {
        lists.emplace_back(pack->name, List<Ref<LevelDefinition>>(pack->definitions.begin(), pack->definitions.end()));
    }
    const ChallengesLevelPackManager& challenges = *ChallengesLevelPackManager::Instance;
    // runErrands() finds these lists again by the start of their names, so a name changed here has
    // to change there too.
    lists.emplace_back("Crate", List<Ref<LevelDefinition>>{challenges.crateChallengeLevelDefinition});
    lists.emplace_back("Squid", challenges.squidLevelDefinitionList->getLevels());
    lists.emplace_back("Photo", challenges.weddingPhotoShootLevelDefinitionList->getLevels());
    const List<Ref<RewardDefinition>>& rewards = RewardManager::Instance->rewards;
    lists.emplace_back("VIP", List<Ref<LevelDefinition>>(rewards.begin(), rewards.end()));
    if (manager.seasonalRewardModel) {
        lists.emplace_back("Season", List<Ref<LevelDefinition>>{manager.seasonalRewardModel->seasonalLevelDefinition});
    }
    return lists;
}

// Flushes after each line, so that progress shows at once when the output is piped, and is not
// lost if the process dies.
void tell(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

/// "Story 3", or "Main 7".
std::string placeOf(const Level& level) {
    return formatText("{} {}", level.isSpecialLevel ? level.specialLevelPackName : "Main", level.levelIndex);
}

}  // namespace

void Road::travel() {
    // Leaves the reshuffled pass as many levels as the main line has. With a maxLevelIndex of 50,
    // the pass begins at 51 and the road gives up once the index is over 100.
    const int lastLevel = 2 * game().maxLevelIndex;
    while (!isSpoilt()) {
        playOne();
        // Errands start only from the main line. While a special level is loaded, the next round
        // simply plays it.
        if (isSpoilt() || game().isSpecialLevelLoaded()) continue;
        runErrands();
        const bool isPastTheMainLine = game().levelIndex > game().maxLevelIndex;
        if ((isPastTheMainLine && unwonLevels().empty()) || game().levelIndex > lastLevel) break;
    }
    // A spoilt road ends quietly, since levels left unwon then say nothing about whether they can
    // be reached.
    if (isSpoilt()) return;
    std::string unwon;
    for (const std::string& level : unwonLevels()) unwon += "\n  " + level;
    if (!unwon.empty()) throwError("These levels were never won:{}", unwon);
}

// Each result begins with its list's name, which is what runErrands() matches on. A level named by
// two lists appears twice.
std::vector<std::string> Road::unwonLevels() const {
    std::vector<std::string> unwon;
    for (const auto& [list, entries] : gameLists()) {
        for (const Ref<LevelDefinition>& entry : entries) {
            if (!entry) throwError("The list {} has an empty entry", list);
            if (!player.hasWon(*entry)) unwon.push_back(list + " " + entry->levelPrefabPath);
        }
    }
    const ChallengesLevelPackManager& challenges = *ChallengesLevelPackManager::Instance;
    // This line does not begin with "Crate", so runErrands() cannot match it and asks
    // isCrateChallengeFinished() itself.
    if (!challenges.isCrateChallengeFinished()) unwon.emplace_back("the crate challenge's last rounds");
    return unwon;
}

void Road::playOne() {
    player.awaitLevel();
    // All of this is read before playing, since by the time it is printed or compared another
    // level may be loaded.
    const int index = game().levelIndex;
    const bool special = game().isSpecialLevelLoaded();
    const std::string place = placeOf(*game().level), name = levelName(*game().level);
    const float began = Time::realNow();
    const char* outcome = player.winLevel() ? "won in" : "left after";
    tell(formatText("level {:2} {:10} {:24} {} {:4.1f} s", index, place, name, outcome, Time::realNow() - began));
    player.goOn();
    // Guards against an endless loop in travel(), which relies on the index growing. Special
    // levels are exempt.
    if (!special && game().levelIndex <= index) throwError("Winning level {} did not move the main line on", index);
}

void Road::playWhileSpecial() {
    // The errand has only just tapped its way here, so the level has to be ready before the loop
    // asks what kind it is.
    player.awaitLevel();
    while (!isSpoilt() && game().isSpecialLevelLoaded()) playOne();
}

// After the one-time set-up, the first errand that applies ends the call: season, story, packs,
// challenges, then VIP. What is left waits for the next main-line level.
void Road::runErrands() {
    if (!isWelcomeBackOn) {
        // A tester turns the welcome back on, and starts the game again for it to count this launch.
        player.switchOnInConsole("welcomeBackText");
        tell("The welcome back is switched on in the debug console, and the game started again");
        relaunch(std::chrono::minutes(1));
        isWelcomeBackOn = true;
    }
    const std::vector<std::string> unwon = unwonLevels();
    // Matches by prefix, so "Squid" finds every unwon entry of the list "Squid".
    const auto isUnwon = [&](std::string_view list) {
        return std::ranges::any_of(unwon, [&](const std::string& level) { return level.starts_with(list); });
    };
    if (isUnwon("Season") && game().levelIndex >= SEASON_FROM_LEVEL) return comeBackInTheSeason();

    const LoveStoryLevelPackManager& story = *LoveStoryLevelPackManager::Instance;
    if (isUnwon("Story") && canPlayTheStory() && Player::reachableButton("Story")) {
        player.press("Story");
        return playWhileSpecial();
    }

    // Everything below is reached through the store, so without its button there is nothing more
    // to try.
    if (!Player::reachableButton("Store")) return;
    for (const Ref<SpecialLevelPackManager>& pack : findComponents<SpecialLevelPackManager>()) {
        // The story has its own button and was dealt with above.
        if (&*pack == &story || !isUnwon(pack->name)) continue;
        // A first reward that is claimed counts as well as one that waits, or the rest of a pack
        // would be passed over once its first was taken.
        const bool isOpen = pack->isRewardAvailable(0) || pack->isRewardClaimed(0);
        if (isOpen) return visitTheStore(pack->name + "Tab");
    }
    const ChallengesLevelPackManager& challenges = *ChallengesLevelPackManager::Instance;
    using enum ChallengesPanel::ChallengeType;
    // The crate challenge is asked whether it is finished, not whether its level was won, because
    // it goes on for further rounds.
    const bool challengeWaits = (challenges.isChallengeUnlocked(Crate) && !challenges.isCrateChallengeFinished()) ||
                                (challenges.isChallengeUnlocked(Squid) && isUnwon("Squid")) ||
                                (challenges.isChallengeUnlocked(WeddingPhotoShoot) && isUnwon("Photo"));
    if (challengeWaits) return visitTheStore("ChallengesTab");
    const RewardManager& rewards = *RewardManager::Instance;
    if (isUnwon("VIP") && rewards.isRewardAvailable(0)) visitTheStore("VipTab");
}

bool Road::canPlayTheStory() {
    const LoveStoryLevelPackManager& story = *LoveStoryLevelPackManager::Instance;
    // With chapters bought up to index 2, a latest level index of 2 can be played at once, while 3
    // needs an item that can be bought now.
    const bool isNextChapterBought = story.getHighestPurchasedIndex() >= story.peekLatestLevelIndex();
    return isNextChapterBought || story.isAtLeastOneItemAvailableToPurchase();
}

void Road::visitTheStore(std::string_view tab) {
    // Counts fruitless visits in a row; a new tab starts at 0. The reference stays good while
    // levels are played, as a std::map does not move its entries.
    int& visits = storeVisits[std::string(tab)];
    if (visits >= MAX_STORE_VISITS) return;
    player.openStore(tab);
    if (!player.playFromStore()) {
        // At the second miss in a row the tab is closed for the rest of this road, because the
        // early return above keeps the count from being reset.
        ++visits;
        return player.findWayBack();
    }
    visits = 0;
    playWhileSpecial();
}

void Road::comeBackInTheSeason() {
    tell("The game is left for six hours, in the Christmas season");
    relaunch(SIX_HOURS_AWAY);
    // The welcome may take a moment to appear after booting, so it gets five seconds before this
    // counts as a failure.
    if (!player.waitUntil([] { return static_cast<bool>(findComponent<SeasonalRewardModal>()); }, 5))
        throwError("Nobody was welcomed back");
    player.press("Continue");
    playWhileSpecial();
}

}  // namespace quellor
