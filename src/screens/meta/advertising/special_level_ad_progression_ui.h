#pragma once

#include "screens/meta/advertising/special_ad_progression_item_model.h"
#include "screens/meta/reward_progress_ui.h"

namespace quellor {

/// Fills a pack's picture by one step, offers two more for a video, and presents the pack once it is full.
class SpecialLevelAdProgressionUI : public RewardProgressUI {
public:
    Ref<SpecialAdProgressionItemModel> specialAdProgressionItemModel;
    Ref<LocalizedText> title;

protected:
    void OnStart() override;
    void handleFilled() override;
    Ref<RewardProgressUI> boost() override;

private:
    void openStory();
};

}  // namespace quellor
