#pragma once

#include "game/flow/level.h"
#include "services/localization/localized_string_component.h"

namespace engine {
class FullBodyIK;
}

namespace quellor {

class CutScene;
class GuidePoint;

/// The component on every level's root, whatever it poses. It knows the current step and the live guide points, gives
/// a touch to the nearest of them, and times the level's music and audio ad.
class BlendShapeLevel : public Level, public LocalizableStringHolder {
public:
    List<Ref<GuidePoint>> guidePoints;
    std::string title;  ///< Empty shows no title, even with a localized one.
    LocalizedString localizedTitle;
    bool cancelOverlappingGuide = true;  ///< Off lets one touch drag every point it lands on.
    Ref<CutScene> currentCutScene;
    bool transitioningToFinish = false;

    bool isFinished() override { return transitioningToFinish || finished; }
    void handleFinished() override;

    std::string getLocalizationFallbackString() const override { return title; }
    int64_t getLocalizedStringKeyId() const override { return localizedTitle.keyId; }
    void setLocalizedString(const std::string& table, int64_t keyId) override { localizedTitle = {table, keyId}; }
    LocalizedString getLocalizedString() const override { return localizedTitle; }

    void handleCutSceneEnabled(Ref<CutScene> cutScene);
    void handleCutSceneDisabled(const Ref<CutScene>&) {}
    /// Has the circles rebuilt, then collects the active points.
    void updateGuidePoints();
    /// Answers whether a pack's advertisement took over the advance to the next level.
    bool tryInterceptSpecialAdLevelAdvancement();
    void setTransitioningToFinish(bool transitioning);
    void setCancelOverlappingTouches(bool cancel) { cancelOverlappingGuide = cancel; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void muteSolvers();
    Routine doSetIkPositionWeight(Ref<FullBodyIK> ik, float weight);
    void handleTouchDown(bool touchDown);
    Routine doCancelTouchesOverlapingGuides(int finger);
    Routine playSneakyPuzzleMusicAfterDelay();
    bool mayHaveAudioAd() const;
    Routine doShowAudioAd();
    Routine doShowAudioAdAtLongLevel();
};

}  // namespace quellor
