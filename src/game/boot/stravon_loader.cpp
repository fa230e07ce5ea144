/*
 * Boots in steps: the bar's zoom calls back, the publisher's SDK is started, and a moment later
 * the game scene is loaded. The scene does not wait for the SDK, whose answer is only logged.
 */
#include "game/boot/stravon_loader.h"

namespace quellor {
namespace {

constexpr auto GAME_SCENE = "Game";
constexpr float HAND_OVER_SECONDS = 0.1f;

}  // namespace

COMPONENT(StravonLoader, Component, FIELDS(loadingBar), ACTIONS(InitializeStravon, StartGame, LoadYourAsyncScene));

void StravonLoader::OnStart() {
    keepAcrossLoads(object());
    // Both handlers are added before InitializeStravon starts the SDK, so that its answers find
    // them in place.
    device::publisher().loaded.add(this, &StravonLoader::OnStravonLoadedEvent);
    device::publisher().becameReady.add(this, &StravonLoader::OnStravonReadyEvent);
    loadingBar->zoominAndCallback({this, &StravonLoader::InitializeStravon});
}

void StravonLoader::InitializeStravon() {
    guard([] { device::publisher().initialize({}); });
    callAfter(HAND_OVER_SECONDS, [this] { StartGame(); });
}

void StravonLoader::StartGame() {
    loadScene(GAME_SCENE);
}

Routine StravonLoader::LoadYourAsyncScene() {
    loadingBar->finishWhenProgressReachedOne = false;
    const SceneLoad game = loadSceneAsync(GAME_SCENE, SceneMode::Additive);
    for (int frame = 0; !game.isDone(); ++frame) {
        loadingBar->setProgress(game.progress());
        // Holds on the second pass only, so the call is scheduled once however many frames the
        // load takes.
        if (frame == 1) callAfter(HAND_OVER_SECONDS, [this] { InitializeStravon(); });
        co_await nextFrame();
    }
    loadingBar->minProgress = 0.5f;
    loadingBar->maxProgress = 1;
    loadingBar->setProgress(0);
    loadingBar->finishWhenProgressReachedOne = true;
    loadingBar->updateProgressBasedOnElapsedTime = true;
}

void StravonLoader::OnStravonLoadedEvent(bool success, device::PublisherError error) {
    logInfo("OnStravonLoadedEvent: success:{} error: {}", success, error);
}

}  // namespace quellor
