/*
 * Steps levels until the music turns sneaky or the clock reaches 20, and compares that moment with
 * the delay each set of components should give.
 */
#include "posing/dragging_test.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

using LevelMusic = DraggingTest;

TEST_F(LevelMusic, TurnsSneakyWhenALevelDragsOn) {
    // Stands for no change of music: the loop then runs out at 20, and the time is compared with
    // that.
    constexpr float NEVER = 0;
    // An override of 1.5 is used, but 1 gives the usual 14, and disableSneakyMusic has no effect
    // when its component is off.
    const struct {
        const char* components;
        float delay;
    } cases[] = {
        {"BlendShapeLevel", 14},
        {"BlendShapeLevel, CustomizeMusic: {overrideSneakyMusicDelay: 1.5}", 1.5f},
        {"BlendShapeLevel, CustomizeMusic: {overrideSneakyMusicDelay: 1}", 14},
        {"BlendShapeLevel, CustomizeMusic: {disableSneakyMusic: true, enabled: false}", 14},
        {"BlendShapeLevel, CustomizeMusic: {disableSneakyMusic: true}", NEVER},
        {"BlendShapeLevel: {finished: true}", NEVER},
    };
    for (const auto& each : cases) {
        restart();
        setStage();
        flags().music = true;
        const auto audio = spawn<AudioManager>("base: audio/audio_manager");
        spawn(formatText("components: [InputManager, {}]", each.components));
        while (audio->currentMusicType != AudioManager::MusicType::Sneaky && Time::now() < 20) step();
        EXPECT_NEAR(Time::now(), each.delay == NEVER ? 20 : each.delay, 0.1f) << each.components;
    }
}

}  // namespace
}  // namespace quellor
