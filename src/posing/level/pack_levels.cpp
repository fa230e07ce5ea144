/*
 * Makes main-line levels lead the player to a level pack, and ties a seasonal level to a stored
 * mark and a character's clothing to a flag. The pack levels put their handleCompletion into
 * willInterceptCompletion in OnCreate, which leaves it to that method what follows a win: it goes
 * to the next level, lets an ad take over the advance, or opens the pack's ad screen.
 */
#include "posing/level/pack_levels.h"

#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/persistence_utils.h"
#include "screens/meta/advertising/special_level_ad_ui.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/level_pack_managers.h"

namespace quellor {
namespace {

using Ad = SpecialLevelAdUI::SpecialLevelAd;

constexpr int LAST_ADVERTISED_POLE_LEVEL = 3;
constexpr auto PHOTO_SHOOT = ChallengesPanel::ChallengeType::WeddingPhotoShoot;

void goToNextLevel() {
    GameManager::Instance->transitionToNextLevel(true, true);
}

// The mark goes on the pack either way. Once the advance has been taken over, the ad screen must
// stay shut, or both would act on the same win.
void advertise(BlendShapeLevel& level, SpecialLevelPackManager& pack, Ad ad) {
    pack.addExclamationMark();
    if (level.tryInterceptSpecialAdLevelAdvancement()) return;
    GameManager::Instance->showSpecialLevelPackAdUi()->specialLevelAd = ad;
}

void recordAsPassed(SpecialLevelPackManager& pack, int levelNumber) {
    pack.setCurrentRewardIndex(levelNumber);
    pack.setClaimedRewardIndex(levelNumber);
}

// Only reports; the caller still reads or writes under the empty key.
void checkSeasonalKey(const std::string& key) {
    if (key.empty()) logError("Seasonal level persistence key is empty!");
}

}  // namespace

COMPONENT(PoleDancingLevel, BlendShapeLevel);

bool PoleDancingLevel::isConsideredObjectionableContent() {
    // Content counts as objectionable only where it is to be hidden and the edition does not dress
    // the characters.
    return GameManager::shouldHideObjectionableContent() && !BikiniGirl::shouldBeDressedUp();
}

void PoleDancingLevel::OnCreate() {
    BlendShapeLevel::OnCreate();
    PoleDancingLevelPackManager::Instance->markAllowShowingInStore();
    // Without the handler, a win brings neither the pack's ad nor its mark.
    if (!isConsideredObjectionableContent()) willInterceptCompletion = {this, &PoleDancingLevel::handleCompletion};
}

void PoleDancingLevel::handleCompletion() {
    SpecialLevelPackManager& pack = *PoleDancingLevelPackManager::Instance;
    // Pack index 3 still advertises; from 4 on the player goes straight ahead.
    if (pack.currentLevelIndex > LAST_ADVERTISED_POLE_LEVEL) return goToNextLevel();
    advertise(*this, pack, Ad::PoleDancing);
}

COMPONENT(CoupleDancingLevel, BlendShapeLevel, FIELDS(levelNumberInLevelPack));

void CoupleDancingLevel::OnCreate() {
    BlendShapeLevel::OnCreate();
    CoupleDancingLevelPackManager::Instance->markAllowShowingInStore();
    willInterceptCompletion = {this, &CoupleDancingLevel::handleCompletion};
}

bool CoupleDancingLevel::shouldLevelBeSkipped() {
    // With level number 1, a pack index of 0 plays the level and 1 skips it.
    return CoupleDancingLevelPackManager::Instance->currentLevelIndex >= levelNumberInLevelPack;
}

void CoupleDancingLevel::handleCompletion() {
    SpecialLevelPackManager& pack = *CoupleDancingLevelPackManager::Instance;
    recordAsPassed(pack, levelNumberInLevelPack);
    advertise(*this, pack, Ad::CoupleDancing);
}

COMPONENT(LovePoseLevel, BlendShapeLevel, FIELDS(levelNumberInLevelPack));

void LovePoseLevel::OnCreate() {
    BlendShapeLevel::OnCreate();
    if (const auto pack = LovePosesLevelPackManager::Instance) pack->markAllowShowingInStore();
    willInterceptCompletion = {this, &LovePoseLevel::handleCompletion};
}

bool LovePoseLevel::shouldLevelBeSkipped() {
    return LovePosesLevelPackManager::Instance->currentLevelIndex >= levelNumberInLevelPack;
}

void LovePoseLevel::handleCompletion() {
    SpecialLevelPackManager& pack = *LovePosesLevelPackManager::Instance;
    recordAsPassed(pack, levelNumberInLevelPack);
    // Comes after the recording, so the win counts in the pack even when the mark and the ad are
    // left out.
    if (GameManager::sztuczka()) return goToNextLevel();
    advertise(*this, pack, Ad::LovePoses);
}

COMPONENT(WeddingPhotoShootLevel, BlendShapeLevel);

void WeddingPhotoShootLevel::OnCreate() {
    BlendShapeLevel::OnCreate();
    willInterceptCompletion = {this, &WeddingPhotoShootLevel::handleCompletion};
}

bool WeddingPhotoShootLevel::shouldLevelBeSkipped() {
    return ChallengesLevelPackManager::Instance->isChallengeUnlocked(PHOTO_SHOOT);
}

// A count of 0 completed shoots becomes 1, and a count of 3 stays 3. No ad screen is opened here,
// so the level goes on unless the advance was taken over.
void WeddingPhotoShootLevel::handleCompletion() {
    ChallengesLevelPackManager& challenges = *ChallengesLevelPackManager::Instance;
    challenges.addExclamationMark(PHOTO_SHOOT);
    // Replaying the teaser must not undo later shoots.
    challenges.setNumberOfCompletedWeddingPhotoShootLevels(
        std::max(challenges.getNumberOfCompletedLevels(PHOTO_SHOOT), 1));
    if (!tryInterceptSpecialAdLevelAdvancement()) goToNextLevel();
}

COMPONENT(SeasonalLevel, BlendShapeLevel, FIELDS(persistenceKey));

void SeasonalLevel::OnStart() {
    BlendShapeLevel::OnStart();
    markAsPlayed(persistenceKey);
}

void SeasonalLevel::markAsPlayed(const std::string& key) {
    checkSeasonalKey(key);
    PersistenceUtils::setBool(key, true);
    // Written out at once, so that leaving the game in mid-level does not lose the mark.
    settings().flush();
}

bool SeasonalLevel::wasPlayed(const std::string& key) {
    checkSeasonalKey(key);
    return PersistenceUtils::getBool(key, false);
}

COMPONENT(BikiniGirl, Component, FIELDS(extraClothing, forceDressUp));

bool BikiniGirl::shouldBeDressedUp() {
    return flags().chineseVersion;
}

void BikiniGirl::OnStart() {
    const bool isDressed = forceDressUp || shouldBeDressedUp();
    // Set both ways, so clothing left on in the level is hidden when not called for.
    for (const Ref<Object>& garment : extraClothing) garment->setActive(isDressed);
}

}  // namespace quellor
