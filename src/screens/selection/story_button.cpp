/*
 * Decides on start whether the story can be entered, and hides the button if not. The story
 * manager holds the exclamation mark, which can itself be a condition for showing. A press clears
 * that mark, blocks further presses and loads the latest level.
 */
#include "screens/selection/story_button.h"

#include "game/switches/feature_flags.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"

namespace quellor {

COMPONENT(StoryButton, Component, FIELDS(button, exclamationMark, showOnlyIfExclamationMarkActive),
          ACTIONS(handleStoryButtonClick));
COMPONENT(EnableIfFeatureFlagEasierExitFromStory, Component);

bool StoryButton::canShowStory() const {
    const LoveStoryLevelPackManager& story = *LoveStoryLevelPackManager::Instance;
    return flags().abMetaAndCurrency && (!showOnlyIfExclamationMarkActive || story.exclamationMark) &&
           (story.highestAccessibleLevelIndex >= 0 || story.getHighestPurchasedIndex() >= 0);
}

void StoryButton::OnStart() {
    button->onClick.add(this, &StoryButton::handleStoryButtonClick);
    if (!canShowStory()) object().setActive(false);
    exclamationMark->setActive(LoveStoryLevelPackManager::Instance->exclamationMark);
}

void StoryButton::handleStoryButtonClick() {
    LoveStoryLevelPackManager::Instance->clearExclamationMark();
    button->interactable = false;
    LoveStoryLevelPackManager::Instance->loadLatestLevel();
}

void EnableIfFeatureFlagEasierExitFromStory::OnCreate() {
    if (!flags().easierExitFromStory) object().setActive(false);
}

}  // namespace quellor
