/*
 * Lets a level replace the title on the screens after a win or a loss: a component on the level
 * writes its own title and localized string into the screen passed to `customize`.
 */
#include "screens/level/completion_customizations.h"

#include "engine/localization/localized_text.h"
#include "screens/level/blend_shape_complete_ui.h"
#include "screens/level/blend_shape_game_over_ui.h"

namespace quellor {

COMPONENT(CompletionUICustomization, LocalizedStringComponent);
COMPONENT(TitleCompletionUICustomization, CompletionUICustomization, FIELDS(title));
COMPONENT(FailUICustomization, LocalizedStringComponent);
COMPONENT(SetTitleFailUICutomization, FailUICustomization, FIELDS(title));

void TitleCompletionUICustomization::customize(BlendShapeCompleteUI& ui) {
    ui.titleText->text = title;
    // The title text must carry a `LocalizedText`, unlike on the game-over screen, where
    // `setSubtitle` copes without one.
    ui.titleText->get<LocalizedText>()->setString(localizedString);
}

void SetTitleFailUICutomization::customize(BlendShapeGameOverUI& ui) {
    ui.setSubtitle(localizedString, title);
}

}  // namespace quellor
