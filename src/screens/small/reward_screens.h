#pragma once

#include "engine/ui/text.h"
#include "game/util/generator.h"
#include "screens/framework/ui_manager.h"

/// Screens that the game flow never opens, for templates to use.
namespace quellor {

/// Counts the days to the next reward, filling its picture by one more.
class UIReward : public UIManager {
public:
    List<Ref<Sprite>> rewardSprites, rewardOutlineSprites;
    List<int> unlockLevelIndexes;  ///< Ascending; the other three lists run parallel to it.
    List<std::string> unlockMessages;
    Ref<Image> rewardImage, rewardImageOutline;
    Ref<Text> unlockedText, levelText;

    bool isNextRewardAvailable() const;

protected:
    void OnStart() override;

private:
    void showReward(int reward, float fromFill, float toFill);
};

/// Spins a wheel, then goes on to the next level by itself.
class FortuneWheelUI : public UIManager {
public:
    Ref<RectTransform> wheelCircle;

    void handleAdvanceLevelClick() override;

protected:
    void OnStart() override;
};

class UIPoleDancingAd : public UIManager {
public:
    void handleClaimClick() {}
    void handleNoThanksClick() {}
};

class UIGridGenerator : public Generator {
public:
    void generate() override {}
    void clearGenerated() override {}
};

}  // namespace quellor
