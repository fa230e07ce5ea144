/*
 * Runs the screen shown after a win: it settles the level index, shows progress towards an
 * unlockable item, and chooses which buttons lead on. OnStart makes these decisions in a fixed
 * order, because each step reads flags such as showAdOnStart and allowAddingCurrency that earlier
 * ones may have cleared. Ads, the review request, reminders and the cross promotion run as
 * routines that wait first and then check the state again. The click handlers finally pass control
 * to GameManager, telling it whether the ad at the start was withheld.
 */
#include "screens/level/blend_shape_complete_ui.h"

#include "device/publisher.h"
#include "engine/storage/settings.h"
#include "engine/ui/widget_tweens.h"
#include "game/catalogue/level_definition_list.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "screens/level/completion_customizations.h"
#include "screens/level/progression_panel.h"
#include "screens/meta/advertising/special_ad_progression_item_model.h"
#include "screens/meta/currency/currency_multiplier.h"
#include "screens/meta/items/unlockable_item_model.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "services/ads/ad_widgets.h"
#include "services/audio/audio_manager.h"
#include "services/notifications/contextual_notification.h"
#include "services/notifications/notification_manager.h"

namespace quellor {
namespace {

constexpr auto DID_REQUEST_REVIEW_KEY = "qxDidShowReviewReq";
constexpr int FIRST_INDEX_WITH_MULTIPLIER = 5;
constexpr int FIRST_INDEX_WITH_CROSS_PROMO = 3;
constexpr float AUDIO_AD_LOCK_SECONDS = 8;

GameManager& game() {
    return *GameManager::Instance;
}

StravonAdManager& ads() {
    return *StravonAdManager::Instance;
}

/// The list whose items a win of this level counts towards, if any.
Ref<LevelDefinitionList> unlockListOf(const Level& level) {
    const Ref<SpecialLevelPackManager>& pack = level.specialLevelPackManager;
    // The null test matters: a level without a pack would otherwise equal an Instance that is
    // null.
    const bool isStory = pack && pack == LoveStoryLevelPackManager::Instance;
    // Intercepted and looped levels count towards nothing, except those of the story pack.
    if ((level.willInterceptCompletion || game().isLevelsLooped()) && !isStory) return {};
    if (level.isSpecialLevel) return pack ? pack->levelDefinitionList : nullptr;
    return flags().abUnlocks ? game().levels : nullptr;
}

bool leadsToPackAdvertisement(const Level& level) {
    if (!flags().varyingProgression) return false;
    const Ref<LevelDefinition> entry = game().levels->getLevelDefinition(level.levelIndex);
    // Both the entry and its component may be absent, and either case counts as no advertisement.
    const auto carrier = entry ? entry->get<SpecialAdProgressionItemLevel>() : nullptr;
    return carrier && !carrier->shouldBeIgnored();
}

bool isEndlessChallenge(const Level& level) {
    const std::string& pack = level.specialLevelPackName;
    return level.isSpecialLevel && (pack == ChallengesLevelPackManager::CrateChallengePackName ||
                                    pack == ChallengesLevelPackManager::SquidChallengePackName);
}

bool areRemindersContextual() {
    return flags().notifications && flags().contextualNotifs;
}

std::string reminderFor(int levelIndex) {
    const Ref<LevelDefinition> entry = game().getLevelDefinition(nullptr, levelIndex);
    const auto reminder = entry ? entry->get<ContextualNotification>() : nullptr;
    return reminder ? reminder->getTextWithEmojis() : "";
}

}  // namespace

COMPONENT(BlendShapeCompleteUI, UIComplete,
          FIELDS(currencyMultiplier, storeButton, storyButton, continueButton, claimButton, replayButton,
                 exitButtonPanel, unlockedItemPanel, allowShowCrossPromo, progressionPanel, audioAdUnitAnchor),
          ACTIONS(handleClaimUnlockableLevelClick, handleExitClick, setCrossPromoVisible, createRewardScene));

void BlendShapeCompleteUI::OnStart() {
    // A level must be loaded by the time this screen starts, as it is dereferenced unchecked.
    const Level& level = *game().level;
    start(doShowCrossPromo());
    if (flags().noAdAfterStoryLevel && isStoryChapter()) showAdOnStart = false;
    if (level.get<DoNotShowAdAtCompletion>()) keepAdsAway();
    // Settles levelIndexIncremented and allowAddingCurrency, which the multiplier offer and the
    // reminder below depend on.
    settleLevelIndex(level);

    // Has to come before the steps below, which turn some of these panels and buttons back on.
    resetLayout();
    const bool unlocksItem = showUnlockProgress(level);
    arrangeWaysOut(level);
    // Tested only now, because both the unlock display and the ways out may have cleared it.
    if (showAdOnStart) start(doShowAd());
    // Customization runs on top of the finished layout, so its changes are not undone by the steps
    // above.
    if (const auto custom = level.get<CompletionUICustomization>(); custom && custom->enabled()) {
        custom->customize(*this);
    }
    // An unlocked item brings its own claim button, which the multiplier would hide.
    if (!level.willInterceptCompletion && !unlocksItem) offerMultiplier();

    guard([&] { level.willInterceptPreCompletion(); });
    ads().registerTriggerAdOnNoTouch(false);
    if (levelIndexIncremented) start(issueContextualNotification());
    UIComplete::OnStart();
}

void BlendShapeCompleteUI::keepAdsAway() {
    // The two switches act independently: one drops the ad at the start, the other holds off audio
    // ads for 8 seconds.
    if (flags().noAdAtCriticalTime) showAdOnStart = false;
    if (flags().audioAds && flags().audioAdsNoAdOnSpecial) ads().addAudioAdLock(AUDIO_AD_LOCK_SECONDS);
}

void BlendShapeCompleteUI::settleLevelIndex(const Level& level) {
    // Read before the increment below, since the flag describes the time since the last one.
    const bool wasPaidBefore = game().wasLevelIndexDecrementedSinceLastIncrement;
    const bool replayed = flags().regularLevelSelection && level.get<ReplayedLevel>();
    // A replayed level stops the expression early, so the index is not incremented for it.
    levelIndexIncremented = !replayed && game().incrementLevelIndex();
    // handleRestartGameAfterSuccessClick takes the index back, so the same level can be won again.
    // That second win must not offer currency again.
    if (!levelIndexIncremented || wasPaidBefore) allowAddingCurrency = false;

    if (!level.isSpecialLevel) ads().requireAdWhenNavigatingToNextLevel = true;
    // Comes after the general rule above so that it can override it for story levels from index 2
    // on.
    if (isStoryChapter() && level.levelIndex >= 2) ads().requireAdWhenNavigatingToNextLevel = false;
    if (isStoryChapter() || !flags().showReplayButton) replayButton->object().setActive(false);
}

void BlendShapeCompleteUI::resetLayout() {
    exitButtonPanel->setActive(false);
    continueButton->object().setActive(true);
    claimButton->object().setActive(false);
    unlockedItemPanel->object().setActive(false);
    progressionPanel->object().setActive(false);
}

// Circles appear on every level that an item covers, but the result is true only on the level that
// unlocks it.
bool BlendShapeCompleteUI::showUnlockProgress(const Level& level) {
    const Ref<LevelDefinitionList> list = unlockListOf(level);
    if (!list) return false;
    const auto item = std::ranges::find_if(list->unlockableItems, [&](const Ref<UnlockableItemModel>& candidate) {
        return candidate->covers(level.levelIndex);
    });
    // Without a matching item the progression panel stays hidden, as resetLayout left it.
    if (item == list->unlockableItems.end()) return false;

    unlockable = *item;
    showCircles(level.levelIndex);
    if (level.levelIndex != unlockable->levelIndexAtWhichItsUnlocked) return false;
    showUnlockedItem();
    return true;
}

void BlendShapeCompleteUI::showCircles(int levelIndex) {
    ProgressionPanel& panel = *progressionPanel;
    // The prefab has to be replaced before the first circle is added.
    if (unlockable->optionalProgressionCirclePrefab) {
        panel.progressionCirclePrefab = unlockable->optionalProgressionCirclePrefab;
    }
    // For an item covering levels 4 to 6, a win at 5 turns circles 4 and 5 green, with true passed
    // for 5 alone, and leaves 6 plain. The loop stops at the first level not covered, so the range
    // must have no gaps.
    for (int step = unlockable->firstLevelIndex(); unlockable->covers(step); ++step) {
        const Ref<ProgressionCircle> circle = panel.addCircle();
        if (step <= levelIndex) circle->makeGreen(step == levelIndex);
    }
    panel.object().setActive(true);
    // One more circle than there are levels, to hold the chest.
    panel.addCircle()->showChest();
}

void BlendShapeCompleteUI::showUnlockedItem() {
    storeButton->object().setActive(false);
    storyButton->object().setActive(false);
    // OnStart tests showAdOnStart after this, so no ad plays now. The claim click then passes true
    // as the last argument of handleAdvanceLevel.
    if (flags().adAfterUnlock) showAdOnStart = false;
    progressionPanel->unlockedText->object().setActive(true);
    progressionPanel->setTitle(unlockable->localizedDisplayName, "Unlocked " + unlockable->itemDisplayName);
    // Without a prefab there is nothing to claim, and the continue button stays.
    if (unlockable->itemPrefab) {
        createRewardScene(unlockable->itemPrefab);
        continueButton->object().setActive(false);
        claimButton->object().setActive(true);
        unlockedItemPanel->object().setActive(true);
    }
    AudioManager::Instance->play(AudioManager::CHEST_UNLOCK);
}

void BlendShapeCompleteUI::createRewardScene(Ref<Object> prefab) {
    instantiate(prefab, Vec3(), Quat(), transform());
}

void BlendShapeCompleteUI::arrangeWaysOut(const Level& level) {
    if (level.willInterceptCompletion) {
        removeStoreAndStoryButtons();
        // The exit is offered only in the two challenge packs, and only while online. Otherwise
        // replay keeps the state it had.
        if (!isEndlessChallenge(level) || ads().isOffline()) return;
        exitButtonPanel->setActive(true);
        replayButton->object().setActive(false);
    } else if (leadsToPackAdvertisement(level)) {
        removeStoreAndStoryButtons();
        keepAdsAway();
    }
}

// These buttons are destroyed, not hidden, so this has to run after showUnlockedItem, which still
// uses them. The branches of arrangeWaysOut exclude each other, so it runs at most once.
void BlendShapeCompleteUI::removeStoreAndStoryButtons() {
    destroy(storeButton->object());
    destroy(storyButton->object());
}

void BlendShapeCompleteUI::offerMultiplier() {
    // The index limit is inclusive: nothing is offered at 4, and the multiplier appears at 5.
    if (!allowAddingCurrency || !flags().currencyMultiplier || game().levelIndex < FIRST_INDEX_WITH_MULTIPLIER) return;
    allowAddingCurrency = false;
    // The multiplier panel replaces both buttons as the way on.
    continueButton->object().setActive(false);
    claimButton->object().setActive(false);
    currencyMultiplier->object().setActive(true);
}

Routine BlendShapeCompleteUI::doShowAd() {
    // The reminder must be scheduled before an ad covers the game.
    if (areRemindersContextual()) co_await nextFrame();
    // issueContextualNotification also waits one frame. Waiting for the end of that same frame
    // puts the ad after the reminder.
    if (flags().fixSpecialLevelCompletion || flags().contextualNotifs) co_await endOfFrame();
    tryInterstitial();
}

void BlendShapeCompleteUI::tryInterstitial() {
    try {
        // The review is considered only when handleLevelLoaded returns false.
        if (!ads().handleLevelLoaded()) start(doEvaluateReview());
    } catch (const std::exception& error) {
        // A failing ad call is logged and goes no further, so the win screen stays usable.
        logError("Error while showing ad after win {}", error.what());
    }
}

Routine BlendShapeCompleteUI::doEvaluateReview() {
    co_await nextFrame();
    const int from = flags().reviewRequestLevel;
    // A level of zero or less turns the request off, and the stored 1 keeps it from being made
    // twice.
    if (from <= 0 || game().levelIndex < from || settings().getInt(DID_REQUEST_REVIEW_KEY) == 1) co_return;
    // Stored and flushed before asking, so the request is not repeated even if the game closes
    // during it.
    settings().setInt(DID_REQUEST_REVIEW_KEY, 1);
    settings().flush();
    // Started on the game manager, so that it is not tied to this screen, which may soon be
    // destroyed.
    game().start(game().requestReview());
}

Routine BlendShapeCompleteUI::issueContextualNotification() {
    co_await nextFrame();
    if (!areRemindersContextual() || !NotificationManager::Instance || game().isLevelsLooped()) co_return;
    const std::string text = reminderFor(game().levelIndex);
    // No reminder for this level means none is issued, even if the next level has one.
    if (text.empty()) co_return;
    std::string secondaryText;
    // The second text stays empty unless doubleNotification is on and the following level has a
    // reminder.
    if (flags().doubleNotification) guard([&] { secondaryText = reminderFor(game().levelIndex + 1); });
    NotificationManager::Instance->issueContextualNotification(text, secondaryText);
}

Routine BlendShapeCompleteUI::doCancelNotifsWhenEmulating() {
    co_await nextFrame();
    const bool emulating = flags().notifications && flags().emulateDelaySinceLaunch && flags().emulateDelayOnlyDuringAd;
    if (emulating && NotificationManager::Instance) NotificationManager::Instance->cancelAllNotifications();
}

Routine BlendShapeCompleteUI::doShowCrossPromo() {
    co_await seconds(1);
    // Checked after the wait, so a click or a dismissal during the first second cancels the
    // promotion.
    if (!inputEnabled || !allowShowCrossPromo || game().levelIndex < FIRST_INDEX_WITH_CROSS_PROMO) co_return;
    if (!device::publisher().isReady() || !game().level || game().isSpecialLevelLoaded()) co_return;
    setCrossPromoVisible(true);
    co_await seconds(1);
    tween::fade(titleText, 0, 1);
}

void BlendShapeCompleteUI::setCrossPromoVisible(bool visible) {
    // Instance is tested first because game() dereferences it.
    if (GameManager::Instance && game().crossPromo) game().crossPromo->setActive(visible);
}

void BlendShapeCompleteUI::hideAndDestroy() {
    // Cleared first, so that a doShowCrossPromo still waiting cannot bring the promotion back
    // while the screen fades.
    allowShowCrossPromo = false;
    setCrossPromoVisible(false);
    UIComplete::hideAndDestroy();
}

void BlendShapeCompleteUI::handleAdvanceLevelClick() {
    if (!spendInput()) return;
    // The last argument is true when the ad at the start was withheld.
    game().handleAdvanceLevel(true, false, true, !showAdOnStart);
    start(doCancelNotifsWhenEmulating());
}

void BlendShapeCompleteUI::handleClaimUnlockableLevelClick() {
    if (spendInput()) game().handleAdvanceLevel(true, false, flags().varyingProgression, !showAdOnStart);
}

void BlendShapeCompleteUI::handleRestartGameAfterSuccessClick() {
    // Input is tested here but left for the base handler to spend; spending it here would stop the
    // restart. The test also keeps a second click from lowering the index again. A win that did
    // not raise the index takes nothing back.
    if (inputEnabled && levelIndexIncremented) game().decrementLevelIndex();
    UIComplete::handleRestartGameAfterSuccessClick();
}

void BlendShapeCompleteUI::handleExitClick() {
    game().transitionToNextLevel(true, true);
}

}  // namespace quellor
