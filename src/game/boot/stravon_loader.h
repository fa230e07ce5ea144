#pragma once

#include "device/publisher.h"
#include "screens/small/ui_loading_bar.h"

namespace quellor {

/// Boots the game: shows the logo's zoom, starts the publisher's SDK and loads the game scene.
class StravonLoader : public Component {
public:
    Ref<UILoadingBar> loadingBar;

    void InitializeStravon();
    void StartGame();
    /// Another way to boot, with the game scene loading behind the bar.
    Routine LoadYourAsyncScene();
    void OnStravonLoadedEvent(bool success, device::PublisherError error);
    void OnStravonReadyEvent() {}

protected:
    void OnStart() override;
};

}  // namespace quellor
