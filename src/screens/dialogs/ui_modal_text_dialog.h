#pragma once

#include "engine/localization/localized_text.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

/// A title, a message and a close button, over the current screen.
class UIModalTextDialog : public UIManager {
public:
    Ref<LocalizedText> titleText, messageText;  ///< Disabled in the template, so that plain texts stay.
    Ref<Image> closeButton;
    Ref<Image> barImage;
    Ref<Sprite> redCloseButtonSprite;  ///< For a message of failure.
    Ref<RectTransform> dialog;
    std::string modalId;  ///< Lets its opener close this very dialog.

    void setMessage(const std::string& title, const std::string& message, bool success);
    void setMessage(const LocalizedString& title, const LocalizedString& message, bool success);
    void moveDialog(Vec2 offset) { dialog->setAnchoredPosition(dialog->anchoredPosition() + offset); }
    void loadStoryLevel();
};

}  // namespace quellor
