/*
 * Drives the progress bar inside a level. Creation finds the parts by name, takes a provider from
 * the scene and then measures the bar; from then on each update moves the fill's right edge by
 * what the provider reports.
 */
#include "game/flow/progress_manager.h"

#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/util/transform_utils.h"
#include "posing/progress/progress_provider.h"

namespace quellor {

COMPONENT(ProgressManager, Component, ACTIONS(setProgressProvider, handleLevelStarted));

void ProgressManager::OnCreate() {
    progressBarContainer = find<RectTransform>(this, progressBarContainerName, 10);
    progressBarFill = find<RectTransform>(this, progressImageName, 10);
    setProgressProvider(TransformUtils::findInScene<ProgressProvider>(5));
    handleLevelStarted();
}

void ProgressManager::setProgressProvider(Ref<ProgressProvider> provider) {
    progressProvider = std::move(provider);
    // Tests the member, because the parameter has been moved from.
    if (progressBarContainer) progressBarContainer->object().setActive(static_cast<bool>(progressProvider));
}

void ProgressManager::handleLevelStarted() {
    if (!progressBarFill) return;
    // OnUpdate scales its offset by this width, so the fill must have its full length when it is
    // measured.
    progressBarWidth = progressBarFill->size().x;
    const auto from = find<Text>(this, fromLevelTextName), to = find<Text>(this, toLevelTextName);
    if (!from || !to) return;
    const GameManager& game = *GameManager::Instance;
    const int64_t number = game.isSpecialLevelLoaded() ? game.level->levelIndex : game.levelIndex;
    from->text = std::to_string(number);
    to->text = std::to_string(number + 1);
}

void ProgressManager::OnUpdate() {
    if (!progressBarFill || !progressProvider) return;
    const float remaining = clamp01(progressProvider->getProgress());
    // The provider's value is the part still to go. With 0.25 and a width of 200 the right edge
    // moves 50 to the left; with 0 the bar is full.
    progressBarFill->setOffsetMax({-remaining * progressBarWidth, progressBarFill->offsetMax().y});
}

}  // namespace quellor
