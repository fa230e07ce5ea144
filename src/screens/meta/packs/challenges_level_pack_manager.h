/*
 * Tracks the player's progress through three side challenges and names the level definition to
 * play next in each. The finished and claimed wrappers pass a fixed challenge type to one general
 * method. Win counters and unlock flags are saved, while the marks and the challenge in focus last
 * only for the session. The private stamping methods are given a level to prepare, so that a win
 * can be counted and followed by the right next step.
 */
#pragma once

#include "screens/meta/advertising/special_level_ad_ui.h"
#include "screens/store/challenges_panel.h"

namespace quellor {

// This header needs only references and Ref handles to these types, so a file that uses their
// members must include their headers itself.
class Level;
class LevelDefinition;
class LevelDefinitionList;

/// The three challenges: one crate level played six times, the squid levels in order, and photo shoots that cycle.
class ChallengesLevelPackManager : public Component {
public:
    using ChallengeType = ChallengesPanel::ChallengeType;

    static inline Ref<ChallengesLevelPackManager> Instance;
    static constexpr auto CrateChallengePackName = "Crate";
    static constexpr auto SquidChallengePackName = "Squid";
    static constexpr auto WeddingPhotoShootChallengePackName = "Photo";
    // These strings identify saved values, so changing one cuts players off from the progress
    // stored under the old string.
    static constexpr auto NUMBER_OF_COMPLETED_CRATE_LEVELS_CONFIG_KEY = "numberOfCompletedCrateLevels";
    static constexpr auto CRATE_CHALLENGE_UNLOCKED_CONFIG_KEY = "crateChallengeUnlocked";
    static constexpr auto NUMBER_OF_COMPLETED_SQUID_LEVELS_CONFIG_KEY = "numberOfCompletedSquidLevels";
    static constexpr auto SQUID_CHALLENGE_UNLOCKED_CONFIG_KEY = "squidChallengeUnlocked";
    static constexpr auto NUMBER_OF_COMPLETED_PHOTO_SHOOT_LEVELS_CONFIG_KEY = "numberOfCompletedPhotoLevels";
    static constexpr auto PHOTO_SHOOT_CHALLENGE_UNLOCKED_CONFIG_KEY = "photoChallengeUnlocked";
    static constexpr auto SQUID_CHALLENGE_ADVERTISED_CONFIG_KEY = "squidChallengeAdvertised";

    // Templates, until the start step puts their instances here.
    Ref<LevelDefinition> crateChallengeLevelDefinition;
    Ref<LevelDefinitionList> squidLevelDefinitionList, weddingPhotoShootLevelDefinitionList;

    // Saved.
    int numberOfCompletedCrateLevels = 0;
    int numberOfCompletedSquidLevels = 0;
    int numberOfCompletedWeddingPhotoShotLevels = 0;  ///< Keeps growing from cycle to cycle.
    // Kept apart from the counters, because a challenge that is unlocked but not yet won still has
    // a count of 0.
    bool crateChallengeUnlocked = false;
    bool squidChallengeUnlocked = false;
    bool weddingPhotoShootChallengeUnlocked = false;
    bool wasSquidChallengeAdvertised = false;

    // Forgotten when the game closes.
    bool exclamationMark = false;
    bool crateExclamationMark = false;
    bool weddingPhotoShootExclamationMark = false;
    ChallengeType challengeTypeInFocus = ChallengeType::Squid;
    bool goToStoryWhenWeddingPhotoShootComplete = false;

    // This and getAdvertisedChallenge translate in opposite directions, so a new challenge type
    // has to be considered in both.
    static SpecialLevelAdUI::SpecialLevelAd getSpecialLevelAd(ChallengeType type);
    /// Nothing when the advertisement is not for a challenge.
    static std::optional<ChallengeType> getAdvertisedChallenge(SpecialLevelAdUI::SpecialLevelAd ad);
    static bool isChallengeLevelLoaded();

    int getNumberOfAvailableLevels(ChallengeType type) const;
    int getNumberOfCompletedLevels(ChallengeType type) const;
    int getNumberOfCompletedCrateLevels() const { return numberOfCompletedCrateLevels; }
    bool isChallengeUnlocked(ChallengeType type) const;
    bool isChallengeFinished(ChallengeType type) const;
    // The three wrappers add no rule of their own; what counts as finished is decided in
    // isChallengeFinished alone.
    bool isCrateChallengeFinished() const { return isChallengeFinished(ChallengeType::Crate); }
    bool isSquidChallengeFinished() const { return isChallengeFinished(ChallengeType::Squid); }
    bool isWeddingPhotoShootChallengeFinished() const { return isChallengeFinished(ChallengeType::WeddingPhotoShoot); }

    // The entry to play next.
    Ref<LevelDefinition> getCrateChallengeLevelDefinition() const { return crateChallengeLevelDefinition; }
    Ref<LevelDefinition> getSquidChallengeLevelDefinition() const;
    Ref<LevelDefinition> getWeddingPhotoShootChallengeLevelDefinition() const;

    void handleClaimedChallenge(ChallengeType type);
    void handleClaimedCrateChallenge() { handleClaimedChallenge(ChallengeType::Crate); }
    void handleClaimedSquidChallenge() { handleClaimedChallenge(ChallengeType::Squid); }
    void handleClaimedWeddingPhotShootChallenge() { handleClaimedChallenge(ChallengeType::WeddingPhotoShoot); }
    void setNumberOfCompletedWeddingPhotoShootLevels(int count);
    void handleAdvertisedSquidChallenge();

    void addExclamationMark() { exclamationMark = true; }
    /// Puts the challenge in focus too.
    void addExclamationMark(ChallengeType type);
    // Takes down the general mark and both per-challenge marks, but leaves challengeTypeInFocus
    // where it was.
    void clearExclamationMark() { exclamationMark = crateExclamationMark = weddingPhotoShootExclamationMark = false; }

    void loadState();
    void saveState();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// Is given a level's template, and the entry that follows it in its list.
    using ListStamp = void (ChallengesLevelPackManager::*)(Level&, const Ref<LevelDefinition>&);

    // The list is passed by reference so that the instance can replace the template in the
    // caller's field. The stamp parameter lets the squid and photo lists share this one routine.
    void prepareList(Ref<LevelDefinitionList>& list, const std::string& packName, ListStamp stamp);
    // It takes a Ref and no following entry, so it does not fit ListStamp: the crate challenge has
    // one definition and no list.
    void stampCrateLevel(const Ref<Level>& level);
    void stampSquidLevel(Level& level, const Ref<LevelDefinition>& next);
    void stampPhotoLevel(Level& level, const Ref<LevelDefinition>& next);
    // Counting the win and moving on arrive as separate callbacks, so each challenge can supply
    // its own pair.
    void installCompletion(Level& level, const std::function<void()>& countWin, const std::function<void()>& goOn);
    void handlePhotoLevelWon(const Ref<LevelDefinition>& next);
};

}  // namespace quellor
