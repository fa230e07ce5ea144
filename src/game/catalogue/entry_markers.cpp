/*
 * Gives the markers on level entries their behaviour: one looks for its digit in a number, one
 * switches components on, and the others only carry data.
 */
#include "game/catalogue/entry_markers.h"

#include "game/flow/game_manager.h"

namespace quellor {

COMPONENT(ObjectionableContent, Component, FIELDS(mild, chinese));
COMPONENT(MoveLevelWhenSztuczka, Component, FIELDS(moveLevelCount));
COMPONENT(FixDropOff_RemoveLevel, Component, FIELDS(index));
COMPONENT(EnableComponentIfSztuczka, Component, FIELDS(components));

List<int> FixDropOff_RemoveLevel::GetIntArray(int num) {
    List<int> digits;
    // Digits come off the low end, so each goes in front: 305 gives 5, then 0 5, then 3 0 5.
    for (; num > 0; num /= 10) digits.insertAt(0, num % 10);
    return digits;
}

bool FixDropOff_RemoveLevel::shouldRemoveLevel(int seed) const {
    try {
        return GetIntArray(seed).contains(index);
    } catch (const std::exception& error) {
        logError("Error removing 'fix drop off' level! {}", name());
        logError(error.what());
        return false;
    }
}

void EnableComponentIfSztuczka::OnEnable() {
    if (!GameManager::sztuczka()) return;
    for (const Ref<Component>& component : components) component->setEnabled(true);
}

}  // namespace quellor
