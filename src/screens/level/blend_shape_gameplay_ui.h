#pragma once

#include "engine/localization/localized_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/level/speech_bubble_ui.h"

namespace quellor {

class BlendShapeLevel;
class ContinueButton;
class ContinueButtonBehavior;
class GuidePointSprite;
class LevelThumbnail;
class MessageFeedbackText;
class UIManager;
enum class ContinueButtonType;

/// What is shown over a level: its title and thumbnail, a circle on each guide point, its messages and the buttons.
class BlendShapeGameplayUI : public SpeechBubbleUI {
public:
    // Inactive widgets, each copied beside itself.
    Ref<GuidePointSprite> thinGuidePointImage, thickGuidePointImage, thickGuidePointWithOutlineImage;
    Ref<MessageFeedbackText> messageFeedbackText;

    Ref<Text> titleText;
    Ref<LocalizedText> titleLocalizeStringEvent;
    Ref<ContinueButton> continueButton, skipButton;      ///< One at most is shown.
    Ref<ContinueButtonBehavior> continueButtonBehavior;  ///< Of the button that was shown last.
    Ref<Image> levelThumbnailContainer, levelThumbnailImage;
    Ref<Button> vipButton, storyButton, storeButton;
    Ref<Button> debugNavigationLeftButton, debugNavigationRightButton, debugNavigationCutSceneRightButton;
    Ref<Button> restartButton, settingsButton;
    bool touchEnabled = true;
    Ref<UIManager> settingsUiPrefab;

    /// Builds the circles, the messages and the thumbnail afresh.
    void updateGuidePoints(Ref<BlendShapeLevel> level);
    void hideAllGuidePointSprites();
    void removeMessageFeedbacks();
    /// `keyId` is in the table "Levels"; 0 shows the fallback.
    void setTitle(int64_t keyId, const std::string& fallback);

    /// Continue replaces skip, but not the other way round. A finished level gets neither.
    void showContinueButton(Ref<ContinueButtonBehavior> behavior, ContinueButtonType type);
    void hideContinueButton();
    void handleLevelFinished() { hideContinueButton(); }
    void hideVipButton() { vipButton->object().setActive(false); }
    void hideStoryButton() { storyButton->object().setActive(false); }
    Routine doHideVipButtonWithDelay(float delay);

    void handleContinueButtonClicked();
    void handleSkipButtonClicked();
    void handleVipButtonClick();
    void handleStoryButtonClick();
    void handleSettingsClick();
    void loadNextLevel();
    void loadPrevLevel();
    void debugAdvanceCutScene();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void addCircles(const BlendShapeLevel& level);
    void addMessages(const BlendShapeLevel& level);
    void showThumbnail(const Ref<LevelThumbnail>& thumbnail);
    void swapTitleForThumbnail(float delay);
    void click(const Ref<ContinueButton>& button, ContinueButtonType type);

    Tween thumbnailSwap;
};

}  // namespace quellor
