/*
 * Keeps the progress of three challenges and steers their levels from one to the next. At start it
 * copies the level entries and gives them customization functions; such a function stamps the
 * level with its pack name and installs the hooks for restart and completion. A win then raises a
 * count, saves it and either plays another entry or leaves the challenge. The counts and unlock
 * flags are loaded on creation and written back as a whole after a change.
 */
#include "screens/meta/packs/challenges_level_pack_manager.h"

#include "game/catalogue/level_definition_list.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/persistence_utils.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"

namespace quellor {
namespace {

using Manager = ChallengesLevelPackManager;
using Ad = SpecialLevelAdUI::SpecialLevelAd;
using enum ChallengesPanel::ChallengeType;

constexpr int CRATE_ROUNDS = 6;
constexpr int FREE_SQUID_LEVELS_IN_A_ROW = 2;

// Loading and saving both walk this table and the next, so a value needs just one row to persist.
// Changing a key makes the saved value read as 0 or false.
constexpr std::pair<const char*, int Manager::*> SAVED_COUNTS[] = {
    {Manager::NUMBER_OF_COMPLETED_CRATE_LEVELS_CONFIG_KEY, &Manager::numberOfCompletedCrateLevels},
    {Manager::NUMBER_OF_COMPLETED_SQUID_LEVELS_CONFIG_KEY, &Manager::numberOfCompletedSquidLevels},
    {Manager::NUMBER_OF_COMPLETED_PHOTO_SHOOT_LEVELS_CONFIG_KEY, &Manager::numberOfCompletedWeddingPhotoShotLevels}};
constexpr std::pair<const char*, bool Manager::*> SAVED_FLAGS[] = {
    {Manager::CRATE_CHALLENGE_UNLOCKED_CONFIG_KEY, &Manager::crateChallengeUnlocked},
    {Manager::SQUID_CHALLENGE_UNLOCKED_CONFIG_KEY, &Manager::squidChallengeUnlocked},
    {Manager::PHOTO_SHOOT_CHALLENGE_UNLOCKED_CONFIG_KEY, &Manager::weddingPhotoShootChallengeUnlocked},
    {Manager::SQUID_CHALLENGE_ADVERTISED_CONFIG_KEY, &Manager::wasSquidChallengeAdvertised}};

/// Without an entry, back to the main line.
void play(const Ref<LevelDefinition>& entry, bool showAd = true) {
    GameManager::Instance->transitionToNextLevel(true, showAd, entry);
}

}  // namespace

COMPONENT(ChallengesLevelPackManager, Component,
          FIELDS(crateChallengeLevelDefinition, squidLevelDefinitionList, weddingPhotoShootLevelDefinitionList,
                 challengeTypeInFocus),
          ACTIONS(handleClaimedChallenge, clearExclamationMark));

void ChallengesLevelPackManager::OnCreate() {
    Instance = this;
    // Loaded here because other components, such as `UnlockChallenge`, ask for the unlock state in
    // their own `OnStart`.
    loadState();
}

void ChallengesLevelPackManager::OnStart() {
    crateChallengeLevelDefinition = instantiate(crateChallengeLevelDefinition, Vec3(), Quat(), transform());
    crateChallengeLevelDefinition->levelCustomizationFunc = {this, &Manager::stampCrateLevel};
    prepareList(squidLevelDefinitionList, SquidChallengePackName, &Manager::stampSquidLevel);
    prepareList(weddingPhotoShootLevelDefinitionList, WeddingPhotoShootChallengePackName, &Manager::stampPhotoLevel);
}

void ChallengesLevelPackManager::prepareList(Ref<LevelDefinitionList>& list, const std::string& packName,
                                             ListStamp stamp) {
    // `list` refers to the member, so from here on the getters hand out entries of the copy, which
    // carry the functions set below, and the original list is not altered.
    list = instantiate(list, Vec3(), Quat(), transform());
    for (const Ref<SpecialLevelDefinition>& entry : SpecialLevelDefinition::collect(*list)) {
        const Ref<LevelDefinition> next = list->getLevelDefinition(entry->levelIndex + 1);
        // Captures by value, since it runs when a level is customized, after this call and its
        // parameters are gone.
        const auto customize = [=, this](const Ref<Level>& level) {
            level->isSpecialLevel = true;
            level->specialLevelPackName = packName;
            level->willInterceptRestart = {this, [entry] { play(entry); }};
            (this->*stamp)(*level, next);
        };
        entry->levelCustomizationFunc = {this, customize};
    }
}

// The crate challenge replays one entry, so the round number comes from the saved count: with 2
// completed it is 3, and once the win is counted it is 4.
void ChallengesLevelPackManager::stampCrateLevel(const Ref<Level>& level) {
    const Ref<LevelDefinition> entry = crateChallengeLevelDefinition;
    level->isSpecialLevel = true;
    level->specialLevelPackName = CrateChallengePackName;
    level->levelIndex = entry->levelIndex = numberOfCompletedCrateLevels + 1;
    // The switch is read at the restart, not when the level is stamped; without `FeatureFlags` the
    // ad is asked for.
    level->willInterceptRestart = {this, [entry] { play(entry, !FeatureFlags::Instance || !flags().noAdAfterFail); }};
    installCompletion(
        *level, [this, level, entry] { level->levelIndex = entry->levelIndex = ++numberOfCompletedCrateLevels + 1; },
        [this, entry] { play(isCrateChallengeFinished() ? nullptr : entry); });
}

void ChallengesLevelPackManager::stampSquidLevel(Level& level, const Ref<LevelDefinition>& next) {
    const auto goOn = [this, next] {
        // The win is already counted here: after the first the count is 1 and the next level may
        // follow, after the second it is 2 and going on takes `squidRv`.
        const bool mayGoOn = numberOfCompletedSquidLevels < FREE_SQUID_LEVELS_IN_A_ROW || flags().squidRv;
        play(mayGoOn && !isSquidChallengeFinished() ? next : nullptr);
    };
    installCompletion(
        level, [this] { ++numberOfCompletedSquidLevels; }, goOn);
}

void ChallengesLevelPackManager::installCompletion(Level& level, const std::function<void()>& countWin,
                                                   const std::function<void()>& goOn) {
    // Read once, so that a win counts exactly once even if the switch changes in between.
    const bool countsEarly = FeatureFlags::Instance && flags().fixSpecialLevelCompletion;
    // Saved together with the win, so leaving the game before going on does not lose it.
    const auto countAndSave = [this, countWin] {
        countWin();
        saveState();
    };
    const auto complete = [=] {
        // The count must rise before `goOn`, which reads it to choose what to play.
        if (!countsEarly) countAndSave();
        goOn();
    };
    // With early counting the win is recorded at the pre-completion hook, and the completion hook
    // is left with only the going on.
    if (countsEarly) level.willInterceptPreCompletion = {this, countAndSave};
    level.willInterceptCompletion = {this, complete};
}

void ChallengesLevelPackManager::stampPhotoLevel(Level& level, const Ref<LevelDefinition>& next) {
    level.willInterceptCompletion = {this, [this, next] { handlePhotoLevelWon(next); }};
}

void ChallengesLevelPackManager::handlePhotoLevelWon(const Ref<LevelDefinition>& next) {
    setNumberOfCompletedWeddingPhotoShootLevels(numberOfCompletedWeddingPhotoShotLevels + 1);
    // The count is not reset between passes, so the remainder marks the end of one: with 5 levels,
    // 7 wins give 2 and may play on, while 10 give 0 and leave.
    const bool isMidCycle =
        numberOfCompletedWeddingPhotoShotLevels % getNumberOfAvailableLevels(WeddingPhotoShoot) != 0;
    if (isMidCycle && weddingPhotoShootChallengeUnlocked) {
        play(next);
    } else if (std::exchange(goToStoryWhenWeddingPhotoShootComplete, false)) {
        // The exchange has cleared the flag, so one request leads to the story once; a win that
        // plays on leaves it set for the end of the pass.
        LoveStoryLevelPackManager::Instance->loadLatestLevel();
    } else {
        play(nullptr);
    }
}

Ad ChallengesLevelPackManager::getSpecialLevelAd(ChallengeType type) {
    if (type == WeddingPhotoShoot) return Ad::WeddingPhotoShoot;
    return type == Squid ? Ad::SquidChallenge : Ad::CrateChallenge;
}

// Searches the mapping above instead of repeating it, so the two directions cannot disagree; an ad
// for something else gives an empty result.
std::optional<Manager::ChallengeType> ChallengesLevelPackManager::getAdvertisedChallenge(Ad ad) {
    for (const ChallengeType type : {Crate, Squid, WeddingPhotoShoot}) {
        if (getSpecialLevelAd(type) == ad) return type;
    }
    return {};
}

// A further challenge needs its pack name added here too.
bool ChallengesLevelPackManager::isChallengeLevelLoaded() {
    const std::string pack = GameManager::Instance->getSpecialLevelPackName();
    return pack == CrateChallengePackName || pack == SquidChallengePackName ||
           pack == WeddingPhotoShootChallengePackName;
}

int ChallengesLevelPackManager::getNumberOfAvailableLevels(ChallengeType type) const {
    switch (type) {
        case Crate: return CRATE_ROUNDS;
        case Squid: return squidLevelDefinitionList->getLevelCount();
        case WeddingPhotoShoot: return weddingPhotoShootLevelDefinitionList->getLevelCount();
    }
    return 0;
}

int ChallengesLevelPackManager::getNumberOfCompletedLevels(ChallengeType type) const {
    switch (type) {
        case Crate: return numberOfCompletedCrateLevels;
        case Squid: return numberOfCompletedSquidLevels;
        case WeddingPhotoShoot: return numberOfCompletedWeddingPhotoShotLevels;
    }
    return 0;
}

bool ChallengesLevelPackManager::isChallengeUnlocked(ChallengeType type) const {
    switch (type) {
        case Crate: return crateChallengeUnlocked;
        case Squid: return squidChallengeUnlocked;
        case WeddingPhotoShoot: return weddingPhotoShootChallengeUnlocked;
    }
    return false;
}

bool ChallengesLevelPackManager::isChallengeFinished(ChallengeType type) const {
    // At least, rather than equal, because the photo count goes on rising past the length of its
    // list.
    return getNumberOfCompletedLevels(type) >= getNumberOfAvailableLevels(type);
}

Ref<LevelDefinition> ChallengesLevelPackManager::getSquidChallengeLevelDefinition() const {
    // Levels are asked for by numbers from 1: with none completed this is level 1, and with 2
    // completed level 3.
    return squidLevelDefinitionList->getLevelDefinition(numberOfCompletedSquidLevels + 1);
}

Ref<LevelDefinition> ChallengesLevelPackManager::getWeddingPhotoShootChallengeLevelDefinition() const {
    return weddingPhotoShootLevelDefinitionList->getLevelDefinition(numberOfCompletedWeddingPhotoShotLevels + 1);
}

void ChallengesLevelPackManager::handleClaimedChallenge(ChallengeType type) {
    switch (type) {
        case Crate: crateChallengeUnlocked = true; break;
        case Squid: squidChallengeUnlocked = true; break;
        case WeddingPhotoShoot: weddingPhotoShootChallengeUnlocked = true; break;
        // Returns without saving, as nothing has changed.
        default: return;
    }
    saveState();
}

void ChallengesLevelPackManager::setNumberOfCompletedWeddingPhotoShootLevels(int count) {
    numberOfCompletedWeddingPhotoShotLevels = count;
    saveState();
}

void ChallengesLevelPackManager::handleAdvertisedSquidChallenge() {
    wasSquidChallengeAdvertised = true;
    saveState();
}

void ChallengesLevelPackManager::addExclamationMark(ChallengeType type) {
    // The squid challenge has no mark of its own below, and the two marks set there are not among
    // the values `saveState` writes.
    addExclamationMark();
    challengeTypeInFocus = type;
    if (type == Crate) crateExclamationMark = true;
    if (type == WeddingPhotoShoot) weddingPhotoShootExclamationMark = true;
}

void ChallengesLevelPackManager::loadState() {
    for (const auto& [key, count] : SAVED_COUNTS) this->*count = settings().getInt(key, 0);
    for (const auto& [key, flag] : SAVED_FLAGS) this->*flag = PersistenceUtils::getBool(key, false);
}

// Rewrites every value in the two tables, so callers need not say which one changed.
void ChallengesLevelPackManager::saveState() {
    for (const auto& [key, count] : SAVED_COUNTS) settings().setInt(key, this->*count);
    for (const auto& [key, flag] : SAVED_FLAGS) PersistenceUtils::setBool(key, this->*flag);
    settings().flush();
}

}  // namespace quellor
