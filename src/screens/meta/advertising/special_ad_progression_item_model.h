#pragma once

#include "screens/meta/advertising/special_level_ad_ui.h"

namespace quellor {

class Level;

/// A pack's picture that fills up, one step for each main-line level won on the way to its carrier level.
class SpecialAdProgressionItemModel : public DataAsset {
public:
    std::string id;
    int maxStepCount = 10;
    int levelIndexAtWhichItsUnlocked = 0;  ///< The carrier's place on the main line; the list sets it.
    int numberOfStepsToUnlock = 0;         ///< How many levels lead up to it, the carrier included.
    int numberOfSkippedSteps = 0;          ///< Gained by videos, and not saved.
    SpecialLevelAdUI::SpecialLevelAd specialLevelAd = SpecialLevelAdUI::SpecialLevelAd::PoleDancing;
    List<Ref<Sprite>> progressionSprites;  ///< At least one; the steps take them in turn.
    LocalizedString title;
    bool mildObjectionableContent = false;

    /// The item that the level just won counts towards, if any.
    static Ref<SpecialAdProgressionItemModel> tryGetAvailableSpecialAdProgression();

    virtual bool shouldSkip() const { return wasShown(); }
    virtual void markAsShown();
    virtual bool wasShown() const;
    // These three are fractions, 0..1.
    virtual float getFromCompletionPercentage() const;
    virtual float getToCompletionPercentage() const;
    virtual float getCompletionPercentgageForLevelIndex(int levelIndex) const;
    virtual Ref<Sprite> getSprite() const;
    virtual LocalizedString getTitle() const { return title; }
    virtual int getProgressionStepIndexForLevelIndex(int levelIndex) const;

private:
    int firstLevelIndex() const { return levelIndexAtWhichItsUnlocked - numberOfStepsToUnlock + 1; }
    bool covers(int levelIndex) const {
        return levelIndex >= firstLevelIndex() && levelIndex <= levelIndexAtWhichItsUnlocked;
    }
    std::string savedKey() const { return "SepcialAdProgression" + id; }
};

/// Makes its main-line entry the carrier of an item.
class SpecialAdProgressionItemLevel : public Component {
public:
    Ref<SpecialAdProgressionItemModel> progressionItem;

    bool shouldBeIgnored() const;
};

/// On a main-line entry: advertises an item that has not been shown yet, before the level is played.
class SpecialAdProgressionItemAdvertiseAtStart : public Component {
public:
    Ref<SpecialAdProgressionItemModel> progressionItem;
    int setLevelNumberInLevelPack = -1;  ///< When 0 or more, the position in the pack that this grants.

    void handleLevelCreated(const Ref<Level>&) { start(doAdvertise()); }

protected:
    void OnStart() override;

private:
    Routine doAdvertise();
};

}  // namespace quellor
