#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

/// The tile of one chapter.
class StorySelectionButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> lockIcon, bgImage, titleBg;
    Ref<Text> titleText;
    Ref<Object> checkmark;

    /// Gives it the locked look, whatever the argument.
    void setLocked(bool);
};

/// Lists the story's chapters: those played are ticked, the current one is open, and the rest are locked.
class StorySelectionUI : public UIManager {
public:
    List<Ref<StorySelectionButton>> buttons;

    void handleExitClick();

protected:
    Routine OnStartRoutine() override;

private:
    void handleChapterClick(int chapter);
};

}  // namespace quellor
