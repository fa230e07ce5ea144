#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace quellor {

/// Enters the story at its latest chapter. It shows once the player owns or can afford a story item.
class StoryButton : public Component {
public:
    Ref<Button> button;
    Ref<Object> exclamationMark;
    bool showOnlyIfExclamationMarkActive = false;

    bool canShowStory() const;
    void handleStoryButtonClick();

protected:
    void OnStart() override;
};

/// Hides its object unless the switch `easierExitFromStory` is on.
class EnableIfFeatureFlagEasierExitFromStory : public Component {
protected:
    void OnCreate() override;
};

}  // namespace quellor
