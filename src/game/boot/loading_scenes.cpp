/*
 * Reports progress to loading bars in two ways: one component follows the real progress of a scene
 * being added, the other counts time and, once told that a resource is loaded, instantiates it and
 * dismisses the bar.
 */
#include "game/boot/loading_scenes.h"

namespace quellor {
namespace {

constexpr float FULL_BAR_SECONDS = 10;

}  // namespace

COMPONENT(LoadScene, Component, FIELDS(sceneName, loadingBar));
COMPONENT(LoadResource, Component, FIELDS(loadingBar, progress));
COMPONENT(Loader, Component, ACTIONS(StartGame));

Routine LoadScene::LoadYourAsyncScene() {
    loadingBar->finishWhenProgressReachedOne = false;
    const SceneLoad scene = loadSceneAsync(sceneName, SceneMode::Additive);
    while (!scene.isDone()) {
        loadingBar->setProgress(scene.progress());
        co_await nextFrame();
    }
    loadingBar->finishWhenProgressReachedOne = true;
    loadingBar->updateProgressBasedOnElapsedTime = true;
}

void LoadResource::OnUpdate() {
    progress += Time::delta() / FULL_BAR_SECONDS;
    // The bar may be gone by now, since OnStart already asks it to hide and destroy itself.
    if (loadingBar) loadingBar->setProgress(progress);
}

void LoadResource::handleCompleted(const ResourceLoad& completed) {
    if (const auto loaded = completed.get<Object>()) instantiate(loaded);
    if (loadingBar) loadingBar->hideAndDestroy();
}

}  // namespace quellor
