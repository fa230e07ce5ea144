/*
 * Keeps the widgets over a level in step with that level. On creation it looks for the level in
 * the scene, takes its title and builds the circles, messages and thumbnail; `updateGuidePoints`
 * removes the old copies first, so it can run again for another level. Continue and skip share one
 * stored behavior, which receives the button when it is shown and again when it is clicked.
 */
#include "screens/level/blend_shape_gameplay_ui.h"

#include "engine/ui/widget_tweens.h"
#include "game/catalogue/level_thumbnail.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/color_utils.h"
#include "game/util/transform_utils.h"
#include "posing/continue/continue_button.h"
#include "posing/continue/continue_button_behaviors.h"
#include "posing/cutscene/cut_scene.h"
#include "posing/guide/guide_point_sprite.h"
#include "posing/level/blend_shape_level.h"
#include "screens/level/level_texts.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "screens/meta/vip/reward_manager.h"

namespace quellor {
namespace {

// The original stays untouched as the template. Callers fill in the copy's fields first and only
// then show it.
template <class Widget>
Ref<Widget> copyBeside(const Ref<Widget>& original) {
    return instantiate(original, original->transform().position(), Quat(), original->transform().parent());
}

// A null widget is passed over, so a button may be left unassigned.
void setShown(const Ref<Component>& widget, bool shown) {
    if (widget) widget->object().setActive(shown);
}

// Looks at the whole hierarchy: a widget that is active itself but sits under an inactive parent
// counts as not shown.
bool isShown(const Ref<Component>& widget) {
    return widget && widget->object().activeInHierarchy();
}

}  // namespace

COMPONENT(BlendShapeGameplayUI, SpeechBubbleUI,
          FIELDS(thinGuidePointImage, thickGuidePointImage, thickGuidePointWithOutlineImage, messageFeedbackText,
                 titleText, titleLocalizeStringEvent, continueButton, skipButton, levelThumbnailContainer,
                 levelThumbnailImage, vipButton, storyButton, storeButton, debugNavigationLeftButton,
                 debugNavigationRightButton, debugNavigationCutSceneRightButton, restartButton, settingsButton,
                 touchEnabled, settingsUiPrefab),
          ACTIONS(hideAllGuidePointSprites, removeMessageFeedbacks, hideContinueButton, handleLevelFinished,
                  hideVipButton, hideStoryButton, doHideVipButtonWithDelay, handleContinueButtonClicked,
                  handleSkipButtonClicked, handleVipButtonClick, handleStoryButtonClick, handleSettingsClick,
                  loadNextLevel, loadPrevLevel, debugAdvanceCutScene));

void BlendShapeGameplayUI::OnCreate() {
    if (const auto level = TransformUtils::findInScene<Level>(2).as<BlendShapeLevel>()) {
        // An empty title leaves the text as it is, even if the level has a localized entry.
        if (!level->title.empty()) setTitle(level->getLocalizedStringKeyId(), level->title);
        updateGuidePoints(level);
    }
    // Done with or without a level, so the screen begins with neither button.
    hideContinueButton();
}

void BlendShapeGameplayUI::OnStart() {
    const GameManager& game = *GameManager::Instance;
    // Both conditions must hold. With a threshold of 5, level index 4 and reward index 0 hide the
    // button; level index 5 or reward index 1 keeps it.
    if (game.levelIndex < game.indexToStartShowingStoreButton && RewardManager::Instance->currentRewardIndex == 0) {
        hideVipButton();
    }
    if (game.isSpecialLevelLoaded()) {
        hideStoryButton();
        if (game.getSpecialLevelPackName() == "Story") {
            for (const auto& button : {settingsButton, restartButton}) setShown(button, false);
        }
    }
    if (flags().showDebugLevelNavigationButtons) {
        for (const auto& button :
             {debugNavigationLeftButton, debugNavigationRightButton, debugNavigationCutSceneRightButton}) {
            setShown(button, true);
        }
    }
    if (flags().outlineMoreClarity) {
        // With this flag on, the title text must carry an `Outline`.
        Outline& outline = *titleText->get<Outline>();
        outline.distance = {2, -2};
        outline.color = ColorUtils::Hex("0x525252");
    }
}

// Removal goes by widget type and not by a list of copies, so it has to come before the adding, or
// the new widgets would be removed too.
void BlendShapeGameplayUI::updateGuidePoints(Ref<BlendShapeLevel> level) {
    hideAllGuidePointSprites();
    removeMessageFeedbacks();
    addCircles(*level);
    addMessages(*level);
    showThumbnail(find<LevelThumbnail>(level));
}

void BlendShapeGameplayUI::hideAllGuidePointSprites() {
    for (const auto& circle : findAll<GuidePointSprite>(this)) destroy(circle->object());
}

void BlendShapeGameplayUI::removeMessageFeedbacks() {
    for (const auto& message : findAll<MessageFeedbackText>(this)) destroy(message->object());
}

void BlendShapeGameplayUI::addCircles(const BlendShapeLevel& level) {
    for (const Ref<GuidePoint>& point : findAll<GuidePoint>(level.transform(), 15)) {
        if (point->hideGuidePointSprite) continue;
        const auto circle = copyBeside(flags().useThickerCircleHints ? thickGuidePointImage : thinGuidePointImage);
        // The circle follows the point's control point, not the transform of the guide point
        // itself.
        circle->followedTransform = point->controlPoint;
        circle->guidePoint = point;
        setShown(circle, true);
    }
}

void BlendShapeGameplayUI::addMessages(const BlendShapeLevel& level) {
    // A hint that is still invisible gets a widget as well, because the widget watches the hint's
    // flag and shows the text later.
    for (const Ref<MessageFeedback>& feedback : findAll<MessageFeedback>(level.transform(), 10)) {
        const auto message = copyBeside(messageFeedbackText);
        // Assigned before the copy is shown, since the widget's `OnStart` reads its text from
        // here.
        message->messageFeedback = feedback;
        setShown(message, true);
    }
}

void BlendShapeGameplayUI::showThumbnail(const Ref<LevelThumbnail>& thumbnail) {
    // A swap still running would hide the new title too early.
    thumbnailSwap.kill();
    // Frame and title are reset ahead of the early returns, so a level without a thumbnail does
    // not inherit the last one's frame or a title that a swap had faded out.
    setShown(levelThumbnailContainer, false);
    titleText->color = Color::WHITE;
    if (!thumbnail) return;
    // Only the conditional kind depends on the flag; a plain thumbnail is shown either way.
    if (thumbnail.as<ABConditionalLevelThumbnail>() && !flags().showLevelThumbnailsOnFirstLevels) return;

    levelThumbnailImage->sprite = thumbnail->sprite;
    levelThumbnailImage->color = thumbnail->color;
    setShown(levelThumbnailContainer, true);
    // A stopped swap may have left the frame transparent, and its fade-in ends at the alpha it starts with.
    levelThumbnailContainer->setAlpha(1);
    // White means no colour of its own and leaves the frame's colour alone. Another colour also
    // replaces the alpha set above, and the fade-in then ends at that alpha.
    if (thumbnail->bgColor != Color::WHITE) levelThumbnailContainer->color = thumbnail->bgColor;
    // Without a delay, title and thumbnail stay up together.
    if (thumbnail->delayBeforeShowing > 0) swapTitleForThumbnail(thumbnail->delayBeforeShowing);
}

void BlendShapeGameplayUI::swapTitleForThumbnail(float delay) {
    // `from()` turns the tween round: it runs from alpha 0 up to the alpha the image already had,
    // so the images need their final colours before this is called.
    const auto fadeIn = [](const Ref<Image>& image) { return tween::fade(image, 0, 0.25f).from(); };
    // With a delay of 2 the title has 0.25 s to fade in, stays until 2.25 s and is gone at 2.75 s;
    // frame and picture then fade in together until 3 s.
    thumbnailSwap = tween::sequence()
                        .append(tween::fade(titleText, 1, 0.25f))
                        .interval(delay)
                        .append(tween::fade(titleText, 0, 0.5f))
                        .append(fadeIn(levelThumbnailContainer))
                        .join(fadeIn(levelThumbnailImage));
}

void BlendShapeGameplayUI::setTitle(int64_t keyId, const std::string& fallback) {
    showLevelString(*titleText, *titleLocalizeStringEvent, keyId, fallback);
}

void BlendShapeGameplayUI::showContinueButton(Ref<ContinueButtonBehavior> behavior, ContinueButtonType type) {
    // Happens on every call, including those that return early below.
    hideStoryButton();
    if (const auto level = TransformUtils::findInScene<Level>(2); level && level->isFinished()) return;
    const bool skip = type == ContinueButtonType::Skip;
    // Suppose skip is up and continue is asked for: skip is hidden and continue takes its place. A
    // later request for skip then ends here.
    if (skip && isShown(continueButton)) return;
    if (!skip) setShown(skipButton, false);

    const Ref<ContinueButton>& button = skip ? skipButton : continueButton;
    // A button that is already up keeps the behavior it was shown with, and the new one is
    // dropped.
    if (!button || isShown(button)) return;
    // Stored before the button appears, so a click finds the matching behavior. It must not be
    // null, as it is called right below.
    continueButtonBehavior = std::move(behavior);
    setShown(button, true);
    continueButtonBehavior->handleButtonShown(button->get<Button>());
}

// Only the buttons go; the stored behavior stays until another button is shown.
void BlendShapeGameplayUI::hideContinueButton() {
    setShown(continueButton, false);
    setShown(skipButton, false);
}

Routine BlendShapeGameplayUI::doHideVipButtonWithDelay(float delay) {
    co_await seconds(delay);
    hideVipButton();
}

// Before a first button has been shown there is no behavior, and a click does nothing. The type
// tells the shared behavior which button was used.
void BlendShapeGameplayUI::click(const Ref<ContinueButton>& button, ContinueButtonType type) {
    if (continueButtonBehavior && button) continueButtonBehavior->handleButtonClicked(button->get<Button>(), type);
}

void BlendShapeGameplayUI::handleContinueButtonClicked() {
    click(continueButton, ContinueButtonType::Continue);
}

void BlendShapeGameplayUI::handleSkipButtonClicked() {
    click(skipButton, ContinueButtonType::Skip);
}

void BlendShapeGameplayUI::handleVipButtonClick() {
    GameManager::Instance->showStoreUi();
}

void BlendShapeGameplayUI::handleStoryButtonClick() {
    LoveStoryLevelPackManager::Instance->loadLatestLevel();
}

void BlendShapeGameplayUI::handleSettingsClick() {
    instantiate(settingsUiPrefab);
}

void BlendShapeGameplayUI::loadNextLevel() {
    GameManager::Instance->loadNextLevel();
}

void BlendShapeGameplayUI::loadPrevLevel() {
    GameManager::Instance->loadPrevLevel();
}

// Does nothing unless the loaded level is a `BlendShapeLevel`, which must have a current cut
// scene.
void BlendShapeGameplayUI::debugAdvanceCutScene() {
    if (const auto level = GameManager::Instance->level.as<BlendShapeLevel>())
        level->currentCutScene->advanceCutScene();
}

}  // namespace quellor
