/*
 * Holds what the store's panels have in common: the pulse of a button that wants attention, and
 * the look of a tile. A tile's state picks its images and whether it can be pressed, while the
 * video icon and the tick are separate switches that affect each other.
 */
#include "screens/store/ui_store_panel.h"

#include "engine/tween/tween.h"

namespace quellor {

COMPONENT(UIStorePanel, Component, FIELDS(uiStore), ACTIONS(setStorePanelActive));
ENUM(UIStoreButton::StoreButtonState, AvailableAndSelected, AvailableAndUnselected, AvailableAndGrayedOut, Unavailable);
COMPONENT(UIStoreButton, Component,
          FIELDS(button, availableImage, unlockedAndUnclaimedImage, lockedImage, lockImage, levelImage, checkmarkImage),
          ACTIONS(setButtonState, setShowVideoAdIcon, setShowCheckmarkIcon, setSprite));

void UIStorePanel::wiggleButton(const Ref<Button>& button) {
    // One round takes 1.45 seconds, 0.6 to grow to 1.15 and 0.85 to shrink back. A second call on
    // the same button would add a second endless tween.
    tween::sequence()
        .append(tween::scale(button->transform(), 1.15f, 0.6f))
        .append(tween::scale(button->transform(), 1.f, 0.85f))
        .ease(Ease::InSine)
        .loops(Tween::FOREVER);
}

void UIStoreButton::setButtonState(StoreButtonState state) {
    using enum StoreButtonState;
    // The four states fall into three groups, so exactly one of the three background images is on.
    const bool selected = state == AvailableAndSelected;
    const bool waiting = state == AvailableAndUnselected || state == AvailableAndGrayedOut;
    availableImage->object().setActive(selected);
    unlockedAndUnclaimedImage->object().setActive(waiting);
    lockedImage->object().setActive(state == Unavailable);
    levelImage->object().setActive(selected || waiting);
    setShowCheckmarkIcon(!selected && state != AvailableAndGrayedOut && !lockImage->object().activeInHierarchy());
    button->interactable = state != Unavailable;
}

void UIStoreButton::setShowVideoAdIcon(bool shown) {
    lockImage->object().setActive(shown);
    // Hiding the icon does not bring the tick back; that takes a call of its own.
    if (shown) setShowCheckmarkIcon(false);
}

}  // namespace quellor
