/*
 * Fills a modal dialog with plain or localized texts, and can load the latest story level as it
 * closes.
 */
#include "screens/dialogs/ui_modal_text_dialog.h"

#include "engine/ui/text.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"

namespace quellor {

COMPONENT(UIModalTextDialog, UIManager,
          FIELDS(titleText, messageText, closeButton, barImage, redCloseButtonSprite, dialog, modalId),
          ACTIONS(moveDialog, loadStoryLevel));

void UIModalTextDialog::setMessage(const std::string& title, const std::string& message, bool success) {
    titleText->get<Text>()->text = title;
    messageText->get<Text>()->text = message;
    // Success leaves the sprite as it is, so a dialog that has once shown a failure keeps the red
    // button.
    if (!success) closeButton->sprite = redCloseButtonSprite;
}

void UIModalTextDialog::setMessage(const LocalizedString& title, const LocalizedString& message, bool success) {
    titleText->setString(title);
    titleText->setEnabled(true);
    messageText->setString(message);
    messageText->setEnabled(true);
    if (!success) closeButton->sprite = redCloseButtonSprite;
}

void UIModalTextDialog::loadStoryLevel() {
    // Loading depends on the dismissal being accepted, so a click that comes too early or a second
    // time loads nothing.
    if (tryDismissModal()) LoveStoryLevelPackManager::Instance->loadLatestLevel();
}

}  // namespace quellor
