#pragma once

#include "engine/localization/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"

namespace engine {
class LayoutGroup;
class ScrollView;
}  // namespace engine

namespace quellor {

class LevelDefinition;
class LevelDefinitionTitle;

/// One row of the level list.
class LevelSelectionButton : public Component {
public:
    Ref<Button> button;
    Ref<Text> numberText, text;
    Ref<LocalizedText> titleLocalizeStringEvent;

    void setTitle(const LevelDefinitionTitle& title);
    void setTitle(const LocalizedString& localized, const std::string& fallback);
};

/// Lists the main-line levels that have a title, up to the current one, and replays the one that is pressed.
class LevelSelectionUI : public UIManager {
public:
    Ref<LevelSelectionButton> buttonPrefab;
    Ref<ScrollView> scrollRect;
    Ref<LayoutGroup> buttonContainer;

    void handleExitClick();

protected:
    Routine OnStartRoutine() override;

private:
    void addRows();
    void addRow(const Ref<LevelDefinition>& entry, int number);
};

}  // namespace quellor
