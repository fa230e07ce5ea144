/*
 * Draws a row of circles that turn from orange to green, one per call. The panel adds circles to
 * its container and keeps no count of progress: `makeNextCircleGreen` asks the circles themselves
 * and turns the first that is not green yet.
 */
#include "screens/level/progression_panel.h"

#include "engine/tween/tween.h"
#include "game/util/transform_utils.h"
#include "services/haptics/vibration_manager.h"

namespace quellor {

COMPONENT(ProgressionCircle, Component, FIELDS(orangeImage, greenImage, chestImage), ACTIONS(makeGreen, showChest));
COMPONENT(ProgressionPanel, Component,
          FIELDS(progressionCirclePrefab, circleContainer, unlockedText, greenLine, vibrateOnGreenCircle,
                 unlockedLocalizedString),
          ACTIONS(addCircle, addCircles, makeNextCircleGreen, hideGreenLine));

void ProgressionCircle::makeGreen(bool animate) {
    // Activated at once even when animated, because `isGreen` reads this state; a second call
    // during the animation thus moves on to the following circle.
    greenImage->object().setActive(true);
    // When animated, the orange image stays active beneath while the green one grows.
    if (!animate) return orangeImage->object().setActive(false);
    const Tween growth = tween::scale(greenImage->transform(), 1.f, 1.5f).from(0.f).ease(Ease::OutElastic);
    tween::sequence().interval(0.5f).append(growth);
}

void ProgressionCircle::showChest() {
    orangeImage->object().setActive(false);
    if (chestImage) chestImage->object().setActive(true);
}

Ref<ProgressionCircle> ProgressionPanel::addCircle() {
    return instantiate(progressionCirclePrefab, Ref<Transform>(circleContainer->transform()));
}

void ProgressionPanel::addCircles(int count) {
    for (int i = 0; i < count; ++i) addCircle();
}

void ProgressionPanel::makeNextCircleGreen() {
    const auto circles = findAll<ProgressionCircle>(this);
    // With four circles of which two are green, this finds the third.
    const auto next = std::ranges::find_if(circles, [](const auto& circle) { return !circle->isGreen(); });
    if (next != circles.end()) (*next)->makeGreen(true);
    if (vibrateOnGreenCircle) VibrationManager::vibrateGuidePointImpact();
}

void ProgressionPanel::setTitle(const LocalizedString& title, const std::string& fallback) {
    // Without an entry or a localized component, the fallback is written as plain text.
    if (!title || !unlockedLocalizedString) return unlockedText->setText(fallback);
    unlockedLocalizedString->setString(title);
    unlockedLocalizedString->setEnabled(true);
}

}  // namespace quellor
