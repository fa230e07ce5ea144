/*
 * Decides once per load whether a level gets its alternate look, then swaps materials and the
 * camera colour. initialize() asks shouldApplyStyling, applies the answer and records it in
 * statics that outlive the level, where the next decision reads them.
 */
#include "screens/level/alternate_styling.h"

#include "behaviours/camera/camera_setters.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/random_utils.h"
#include "game/util/transform_utils.h"

namespace quellor {
namespace {

constexpr float SECONDS_BETWEEN_SWITCHES = 20;
constexpr float MIN_SECONDS_BEFORE_RESTART = 10;

bool isOddPass() {
    // False on the first run through the levels, true when they have looped once, false again
    // after two loops.
    const GameManager& game = *GameManager::Instance;
    return game.isLevelsLooped() && game.getLevelsLoopedCount() % 2 != 0;
}

bool shouldApplyAtStart() {
    const GameManager& game = *GameManager::Instance;
    // At index 5 the look applies on even passes. On odd passes it applies only if the loaded
    // level's own index is below 2.
    return game.levelIndex > 1 && (!isOddPass() || (game.level && game.level->levelIndex < 2));
}

bool shouldApplyAtDelay() {
    // There is no earlier decision to continue from, so chance picks the first look.
    if (AlternateStyling::lastAttemptTimestamp == 0) return RandomUtils::coinToss();
    const bool isDue = Time::now() - AlternateStyling::lastSwitchTimestamp > SECONDS_BETWEEN_SWITCHES;
    // Keeps the last look until a switch is due, then flips it. If it was applied last time, it is
    // applied again 12 seconds after the last switch and dropped after 25.
    return AlternateStyling::didApplyLastTime != isDue;
}

}  // namespace

RECORD(AlternateStyling::Styling, FIELDS(renderer, materials));
COMPONENT(AlternateStyling, Component, FIELDS(bgColor, stylings, applyInAwake), ACTIONS(initialize, applyStyling));
RESET_EACH_RUN(AlternateStyling::lastAttemptTimestamp);
RESET_EACH_RUN(AlternateStyling::lastSwitchTimestamp);
RESET_EACH_RUN(AlternateStyling::lastLoadedLevelIndex);
RESET_EACH_RUN(AlternateStyling::didApplyLastTime);

void AlternateStyling::OnCreate() {
    if (applyInAwake) initialize();
}

void AlternateStyling::OnStart() {
    if (!applyInAwake) initialize();
}

void AlternateStyling::initialize() {
    // The decision must come before the statics are written below, because it reads what the
    // previous load left in them.
    const bool apply = shouldApplyStyling();
    if (apply) applyStyling();
    lastAttemptTimestamp = Time::now();
    // The time moves only when the answer changes, so repeated loads with the same look do not put
    // off the next switch.
    if (std::exchange(didApplyLastTime, apply) != apply) lastSwitchTimestamp = Time::now();
    if (const Ref<Level> level = findLevelParent(this)) lastLoadedLevelIndex = level->levelIndex;
}

bool AlternateStyling::shouldApplyStyling() const {
    // The first switch that is on decides alone, and the later ones are not consulted.
    if (flags().alternateStylingAtStart) return shouldApplyAtStart();
    if (flags().alternateStylingAtEnd) return isOddPass();
    if (flags().alternateStylingAtDelay) return shouldApplyAtDelay();
    return flags().alternateStylingAtRestart && shouldApplyAtRestart();
}

bool AlternateStyling::shouldApplyAtRestart() const {
    const bool recent = lastAttemptTimestamp != 0 && Time::now() - lastAttemptTimestamp <= MIN_SECONDS_BEFORE_RESTART;
    const Ref<Level> level = findLevelParent(transform());
    if (recent || !level) return isOddPass();
    if (lastLoadedLevelIndex == 0) return !isOddPass();
    // The same index as last time means the level was loaded again, which flips the look. Another
    // level goes by the pass.
    return level->levelIndex == lastLoadedLevelIndex ? !didApplyLastTime : isOddPass();
}

void AlternateStyling::applyStyling() {
    for (const Styling& styling : stylings) {
        // Entries without a renderer or materials are skipped, so an unfinished entry cannot strip
        // a renderer bare.
        if (styling.renderer && !styling.materials.empty()) styling.renderer->materials = styling.materials;
    }
    const Ref<Level> level = findLevelParent(this);
    if (!level || bgColor == Color::BLACK) return;
    const Ref<SetCameraColor> backdrop = level->object().getOrAdd<SetCameraColor>();
    // One that has yet to start would otherwise go on to set its own colour.
    backdrop->color = bgColor;
    backdrop->setColor(bgColor);
}

}  // namespace quellor
