/*
 * Drives two self-running screens with tweens. The reward screen finds where the day lies between
 * two unlock levels, turns that into a start and an end fill, and pulses the picture if the fill
 * completes. The wheel screen spins once and then advances the level and closes itself.
 */
#include "screens/small/reward_screens.h"

#include "engine/ui/widget_tweens.h"
#include "game/flow/game_manager.h"
#include "game/util/transform_utils.h"

namespace quellor {
namespace {

constexpr float PULSE_SECONDS = 0.25f;
constexpr float PULSE_SCALE = 1.2f;

}  // namespace

COMPONENT(UIReward, UIManager,
          FIELDS(rewardSprites, rewardOutlineSprites, unlockLevelIndexes, unlockMessages, rewardImage,
                 rewardImageOutline, unlockedText, levelText));
COMPONENT(FortuneWheelUI, UIManager, FIELDS(wheelCircle));
COMPONENT(UIPoleDancingAd, UIManager, ACTIONS(handleClaimClick, handleNoThanksClick));
COMPONENT(UIGridGenerator, Generator);

bool UIReward::isNextRewardAvailable() const {
    return getGameManager()->levelIndex < unlockLevelIndexes.back();
}

void UIReward::OnStart() {
    const int day = getGameManager()->levelIndex;
    levelText->text = formatText("Day {}", day);
    // Counts the unlock levels already reached, the day itself included: with 5, 10 and 20, day 4
    // gives 0 and day 5 gives 1.
    const int reached =
        static_cast<int>(std::ranges::upper_bound(unlockLevelIndexes, day) - unlockLevelIndexes.begin());
    // Once all are reached the last reward stays selected, which keeps the index inside the list;
    // the list must not be empty.
    const int reward = std::min(reached, unlockLevelIndexes.count() - 1);
    const int previous = reached == 0 ? 1 : unlockLevelIndexes[reached - 1];
    const float gap = static_cast<float>(unlockLevelIndexes[reward] - previous);
    // Past the last unlock level, `previous` equals it and the gap is 0, so there is nothing to
    // fill and the division below is avoided.
    if (gap < 1) {
        rewardImage->object().setActive(false);
        rewardImageOutline->object().setActive(false);
    } else {
        // With 5, 10 and 20, day 7 fills from 2/5 to 3/5. Day 9 fills from 4/5 to 1, one day
        // before the reward's own level.
        showReward(reward, (day - previous) / gap, (day - previous + 1) / gap);
    }
    UIManager::OnStart();
}

void UIReward::showReward(int reward, float fromFill, float toFill) {
    rewardImage->sprite = rewardSprites[reward];
    rewardImageOutline->sprite = rewardOutlineSprites[reward];
    unlockedText->text = toUpper(unlockMessages[reward]);
    rewardImage->fillAmount = fromFill;
    const Sequence filling = tween::sequence().interval(0.5f).append(tween::fillAmount(rewardImage, toFill, 1));
    // Below a full picture the sequence ends with the fill, and the message is not faded in.
    if (toFill < 1) return;
    filling.append(tween::scale(rewardImage->transform(), PULSE_SCALE, PULSE_SECONDS))
        .join(tween::scale(rewardImageOutline->transform(), PULSE_SCALE, PULSE_SECONDS))
        .join(tween::fade(rewardImage, 0, PULSE_SECONDS))
        .join(tween::fade(unlockedText, 1, PULSE_SECONDS))
        .append(tween::scale(rewardImage->transform(), 1, PULSE_SECONDS))
        .join(tween::scale(rewardImageOutline->transform(), 1, PULSE_SECONDS))
        .join(tween::fade(rewardImage, 1, PULSE_SECONDS));
}

void FortuneWheelUI::OnStart() {
    // The pause, spin and second pause take 2.5 seconds before the level advances.
    tween::sequence()
        .interval(0.25f)
        .append(tween::rotate(wheelCircle->transform(), Vec3(0, 0, 1000), 2).relative().ease(Ease::OutCubic))
        .interval(0.25f)
        .call(this, [this] { handleAdvanceLevelClick(); });
    UIManager::OnStart();
}

void FortuneWheelUI::handleAdvanceLevelClick() {
    UIManager::handleAdvanceLevelClick();
    hideAndDestroy();
}

}  // namespace quellor
