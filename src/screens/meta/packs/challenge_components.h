#pragma once

#include "screens/level/completion_customizations.h"
#include "screens/store/challenges_panel.h"

/// What levels carry to unlock, advertise and sum up a challenge.
namespace quellor {

class ProgressionCircle;
class ProgressionPanel;

/// Unlocks a challenge for free when its level starts, and may leave the level to present it.
class UnlockChallenge : public Component {
public:
    ChallengesPanel::ChallengeType challengeType = ChallengesPanel::ChallengeType::Crate;
    bool advertise = true;
    bool goToStoryWhenNoThanksClicked = false;

protected:
    void OnStart() override;
};

/// On a main-line level's root: presents a challenge that is still locked once the level is won.
class AdvertiseChallengeAtCompletion : public Component {
public:
    ChallengesPanel::ChallengeType challengeType = ChallengesPanel::ChallengeType::Crate;
    bool advertiseOnlyIfSquidEarlyFeature = false;
    bool advertiseOnlyIfSpecialAdProgressionNotIntercepted = false;

protected:
    void OnCreate() override;

private:
    void handleCompletion();
};

/// On a challenge level's root: has the completion screen show how far the challenge has come.
class ChallengeLevelCompletionUICustomization : public CompletionUICustomization {
public:
    Ref<ProgressionCircle> progressionCirclePrefab;  ///< Unset keeps the screen's own.
    ChallengesPanel::ChallengeType challengeType = ChallengesPanel::ChallengeType::Crate;
    LocalizedString continueChallenge;

    std::string getLocalizationFallbackString() const override { return "Challenge Complete!"; }
    void customize(BlendShapeCompleteUI& ui) override;

private:
    void showProgress(ProgressionPanel& panel) const;
};

}  // namespace quellor
