/*
 * Drives a finger hint for early IK levels and a helper that fades widgets out at a touch. The
 * hint's button appears after a wait if the level suits it, and showHint() then picks the first
 * circle that has a hint. From there OnUpdate() runs the cycle: it repeats the slide while the
 * circle still qualifies, and otherwise hides the finger, rests a second and searches again.
 * `following`, `moving` and the followed circle carry that state from frame to frame.
 */
#include "posing/hints/hints.h"

#include "engine/input/input.h"
#include "engine/ui/widget_tweens.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "posing/guide/guide_point_sprite.h"
#include "posing/ik/ik_cut_scene.h"
#include "posing/ik/ik_guide_point.h"
#include "posing/ik/ik_progress_provider.h"
#include "posing/level/blend_shape_level.h"
#include "screens/framework/ui_manager.h"

namespace quellor {
namespace {

constexpr int FIRST_LEVEL_WITHOUT_HINT = 20;
constexpr float OFFER_AFTER_SECONDS = 8;
constexpr float FADE_OUT_SECONDS = 0.25f;

// A zero hint position counts as having no target.
bool hasHint(const Ref<GuidePointSprite>& circle) {
    return circle && circle->enabled() && circle->guidePoint && !circle->guidePoint->autocompleted &&
           circle->getHintToPosition() != Vec3();
}

}  // namespace

COMPONENT(FingerHintUI, Component, FIELDS(fingerHintButton, fingerImage), ACTIONS(showHint));
COMPONENT(FadeOutAfterFirstTouch, Component, FIELDS(delay));

Routine FingerHintUI::OnStartRoutine() {
    if (!flags().showTutorialFingerOnFirstLevels) co_return;
    if (GameManager::Instance->levelIndex >= FIRST_LEVEL_WITHOUT_HINT) co_return;
    co_await seconds(OFFER_AFTER_SECONDS);
    // Tested only after the wait, because the answer depends on the cut scene that is current by
    // then.
    if (!isFingerHintApplicableToCurrentLevel()) co_return;
    fingerHintButton->object().setActive(true);
    UIManager::fadeAllImages(fingerHintButton->transform(), -1, 0.5f);
}

List<Ref<GuidePointSprite>> FingerHintUI::circles() const {
    return findAll<GuidePointSprite>(transform().root());
}

bool FingerHintUI::isFingerHintApplicableToCurrentLevel() const {
    const auto isIK = [](const Ref<GuidePointSprite>& circle) { return !!circle->guidePoint.as<IKGuidePoint>(); };
    const auto level = GameManager::Instance->level.as<BlendShapeLevel>();
    if (!level || std::ranges::none_of(circles(), isIK)) return false;
    const auto step = level->currentCutScene.as<IKCutScene>();
    return step && find<IKProgressProvider>(step->progressProvider);
}

void FingerHintUI::showHint() {
    fingerHintButton->object().setActive(false);
    followFirstCircle();
}

// Without a match `following` becomes false, which leaves OnUpdate() idle until showHint() is
// called again.
void FingerHintUI::followFirstCircle() {
    const auto all = circles();
    const auto first = std::ranges::find_if(all, hasHint);
    following = first != all.end();
    followedGuidePointSprite = following ? *first : nullptr;
}

void FingerHintUI::OnUpdate() {
    // A running slide is left to finish as long as its circle exists. If the circle is destroyed
    // meanwhile, the reference tests false and control falls through to lookAgain().
    if (!following || (moving && followedGuidePointSprite)) return;
    if (hasHint(followedGuidePointSprite)) return slide();
    lookAgain();
}

void FingerHintUI::slide() {
    // Blocks OnUpdate() for the second that the slide takes. Completion clears it, so the next
    // update starts over with freshly read positions.
    moving = true;
    fingerImage->object().setActive(true);
    sliding = tween::anchoredPosition(fingerImage->rectTransform(), followedGuidePointSprite->getHintToPosition(), 1)
                  .from(Vec2(followedGuidePointSprite->getHintFromPosition()))
                  .onComplete(this, [this] { moving = false; });
}

void FingerHintUI::lookAgain() {
    sliding.kill();
    // Clearing `following` keeps OnUpdate() from scheduling another search in each frame of the
    // coming second.
    following = moving = false;
    followedGuidePointSprite = nullptr;
    fingerImage->object().setActive(false);
    callAfter(1, [this] { followFirstCircle(); });
}

void FadeOutAfterFirstTouch::OnUpdate() {
    const bool touched = !input().touches().empty() || input().wasPressed(MouseButton::Left);
    // The exchange lets only the first touch start the fade, since the flag stays set afterwards.
    if (touched && !std::exchange(fadingOut, true)) start(doFadeOut());
}

Routine FadeOutAfterFirstTouch::doFadeOut() {
    if (delay > 0) co_await seconds(delay);
    UIManager::fadeAllImages(transform(), 0, FADE_OUT_SECONDS);
    // Deactivating at once would cut the fade short, so this waits exactly as long as it lasts.
    co_await seconds(FADE_OUT_SECONDS);
    object().setActive(false);
}

}  // namespace quellor
