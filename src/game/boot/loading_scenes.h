#pragma once

#include "screens/small/ui_loading_bar.h"

namespace quellor {

/// Adds a scene in the background while a bar shows how far it is.
class LoadScene : public Component {
public:
    std::string sceneName;
    Ref<UILoadingBar> loadingBar;

    Routine LoadYourAsyncScene();

protected:
    Routine OnStartRoutine() override { return LoadYourAsyncScene(); }
};

/// Fills a bar by the clock, and puts a loaded template into the scene.
class LoadResource : public Component {
public:
    Ref<UILoadingBar> loadingBar;
    std::optional<ResourceLoad> handle;
    float progress = 0;

    void handleCompleted(const ResourceLoad& completed);

protected:
    void OnStart() override { loadingBar->hideAndDestroy(); }
    void OnUpdate() override;
};

/// A loader for a scene that has nothing to load.
class Loader : public Component {
public:
    void StartGame() {}
};

}  // namespace quellor
