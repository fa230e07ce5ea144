#pragma once

#include "game/prelude.h"

namespace quellor {

class ItemModel;

/// Keeps its object active only the first time in a run that an item is displayed.
class PlayIfNotDisplayed : public Component {
public:
    Ref<ItemModel> itemModel;

protected:
    void OnStart() override;
};

/// Does nothing: `GameManager` asks for the review.
class RequestReview : public Component {};

}  // namespace quellor
