/*
 * Boots the game on a generated main line and drives it by wins, presses and taps. The actions end
 * in settle, so that a test's next line sees a screen at rest. bootAt comes first, since it writes
 * the levels and the saved index that the game starts from.
 */
#include "support/meta_test.h"

#include "engine/localization/localization.h"
#include "game/catalogue/level_definition_list.h"
#include "screens/framework/ui_transition.h"

namespace quellor {

void MetaTest::bootAt(int levelIndex, const std::map<int, Extras>& extras) {
    std::string list = "components: [LevelDefinitionList]\nchildren:\n";
    for (int number = 1; number <= 30; ++number) {
        const Extras extra = extras.contains(number) ? extras.at(number) : Extras();
        writeContent(formatText("plain/{}.yaml", number),
                     formatText("base: levels/common/level\ncomponents: [{}]\n", extra.onLevel));
        // Doubled braces print as single ones. Number 7 without extras gives "Entry7: {components:
        // [LevelDefinition: plain/7, ]}", whose trailing comma YAML allows.
        list += formatText("  Entry{0}: {{components: [LevelDefinition: plain/{0}, {1}]}}\n", number, extra.onEntry);
    }
    device::configure("ads: {interstitial: NoFill}");
    settings().setInt(GameManager::LEVEL_INDEX_KEY, levelIndex);
    bootToGameScene();
    // Set while the manager exists but has not started.
    game().levelsWithWeddingPhotoShoot = parseTemplate(list, "MainLine")->get<LevelDefinitionList>();
    boot();
    advance(7);
}

void MetaTest::settle() {
    // awaitLevel does not wait for a transition to appear, so this second gives one the time to
    // begin.
    player.wait(1);
    awaitLevel();
    player.wait(0.6f);
}

void MetaTest::winAndSettle() {
    win();
    settle();
}

void MetaTest::press(std::string_view buttonName) {
    player.press(buttonName);
    settle();
}

void MetaTest::doubleTap(const Ref<Component>& widget) {
    // Found once, before the first tap, because that tap may take the widget away.
    const Vec2 point = widget->get<RectTransform>()->screenCenter();
    tap(point);
    tap(point);
    EXPECT_LE(findComponents<UITransition>().count(), 1) << "two loads have begun";
    settle();
}

void MetaTest::tapTogether(const Ref<Component>& first, const Ref<Component>& second) {
    // As a level lets them through under the switch for two fingers.
    input().multiTouchEnabled = true;
    const Vec2 points[] = {first->get<RectTransform>()->screenCenter(), second->get<RectTransform>()->screenCenter()};
    // Each touchDown plays a frame, so the fingers land one after the other. The lifts are only
    // posted, and the single step below takes in both.
    for (const int finger : {0, 1}) touchDown(points[finger], finger);
    for (const int finger : {0, 1}) input().post(FingerEvent{finger, TouchPhase::Ended, points[finger]});
    step();
    EXPECT_LE(findComponents<UITransition>().count(), 1) << "two loads have begun";
    settle();
}

std::string MetaTest::loaded() {
    const Ref<Level> level = game().level;
    // The reference is empty when no level is loaded.
    if (!level) return "None";
    return formatText("{} {}", level->isSpecialLevel ? level->specialLevelPackName : "Main", level->levelIndex);
}

void MetaTest::look(const std::string& name) {
    // English comes last, so the test goes on in English.
    for (const char* code : {"es", "en"}) {
        localization().selectLocale(code);
        saveShot(name + "-" + code);
    }
}

int MetaTest::videosShown() {
    return static_cast<int>(std::ranges::count_if(
        device::calls(), [](const std::string& call) { return call.find(".showRewardedVideo") != std::string::npos; }));
}

}  // namespace quellor
