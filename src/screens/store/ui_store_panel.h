#pragma once

#include "screens/store/ui_store.h"

namespace quellor {

/// The base of what a tab of the store shows.
class UIStorePanel : public Component {
public:
    Ref<UIStore> uiStore;

    /// Called with false whenever any tab opens, then with true on that tab's panel.
    virtual void setStorePanelActive(bool /*active*/) {}
    /// Pulses it for as long as it lives.
    static void wiggleButton(const Ref<Button>& button);
};

/// The tile of one reward or level on a panel.
class UIStoreButton : public Component {
public:
    enum class StoreButtonState { AvailableAndSelected, AvailableAndUnselected, AvailableAndGrayedOut, Unavailable };

    Ref<Button> button;
    Ref<RectTransform> availableImage, unlockedAndUnclaimedImage;
    Ref<Image> lockedImage;
    Ref<Image> lockImage;  ///< The video icon.
    Ref<Image> levelImage, checkmarkImage;

    /// An unselected or unavailable tile is ticked unless it shows the video icon: set that first, the tick after.
    void setButtonState(StoreButtonState state);
    void setShowVideoAdIcon(bool shown);
    void setShowCheckmarkIcon(bool shown) { checkmarkImage->object().setActive(shown); }
    void setSprite(Ref<Sprite> sprite) { levelImage->sprite = std::move(sprite); }
};

}  // namespace quellor
