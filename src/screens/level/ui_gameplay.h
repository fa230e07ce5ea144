#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"
#include "services/ads/ad_unit_anchor_provider.h"

namespace quellor {

/// The current screen while a level is played. What it shows is the work of the `BlendShapeGameplayUI` beside it.
class UIGameplay : public UIManager, public AdUnitAnchorProvider {
public:
    Ref<Text> textMessage;
    Ref<Text> levelIndexText;  ///< Optional.
    List<Ref<Button>> buttons;
    Ref<AdUnitAnchor> audioAdUnitAnchor;

    /// Pops a large message up for a moment.
    void showTextMessage(const std::string& text);
    Ref<AdUnitAnchor> getAdUnitAnchor() override { return audioAdUnitAnchor; }
    bool canShowAudioAd() override { return true; }

protected:
    void OnStart() override;
};

}  // namespace quellor
