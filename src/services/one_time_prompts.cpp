/*
 * Hides an object at its start if its item was already marked as displayed, and marks it.
 */
#include "services/one_time_prompts.h"

#include "screens/meta/items/item_model.h"

namespace quellor {

COMPONENT(PlayIfNotDisplayed, Component, FIELDS(itemModel));
COMPONENT(RequestReview, Component);

void PlayIfNotDisplayed::OnStart() {
    if (std::exchange(itemModel->DidDisplayItem, true)) object().setActive(false);
}

}  // namespace quellor
