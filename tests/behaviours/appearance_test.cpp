/*
 * Checks visual effects by the colours, scales, positions and activity they leave behind after a
 * given time. Most scenes are a single object made from YAML, with cube pairing a mesh and one
 * effect. The last test boots a level first, because it runs a fade over the whole screen.
 */
#include "engine/render/effects/line_renderer.h"
#include "screens/framework/ui_transition.h"
#include "support/game_test.h"

namespace quellor {
namespace {

class AppearanceTest : public GameTest {
protected:
    Ref<MeshRenderer> cube(const std::string& effect, const std::string& color = "#ffffff") {
        return spawn<MeshRenderer>("components: [MeshRenderer: {mesh: primitives/cube, color: \"" + color + "\"}, " +
                                   effect + "]");
    }
};

TEST_F(AppearanceTest, AMeshIsSeeThroughForAllOfAFadeAndSolidOnlyAfterIt) {
    const auto vanishing = cube("FindAndFadeAllMaterials");
    const auto appearing = cube("FindAndFadeAllMaterials: {targetOpacity: 1}", "#ffffff00");
    const auto halved = cube("FindAndFadeAllMaterials: {targetOpacity: 0.5}");
    // The fades are still under way at 0.4 s and done by 0.6 s.
    advance(0.4f);
    EXPECT_FALSE(vanishing->material()->isSolid());
    EXPECT_FALSE(appearing->material()->isSolid());
    advance(0.2f);
    EXPECT_EQ(vanishing->material()->color.a, 0);
    EXPECT_TRUE(appearing->material()->isSolid());
    // A mesh left at half opacity also counts as solid once its fade is over.
    EXPECT_TRUE(halved->material()->isSolid());
}

TEST_F(AppearanceTest, RecolouringSparesIgnoredChannelsAndOtherRenderers) {
    const auto source = parseTemplate(
        "components: [MeshRenderer: {color: '#ffffff'}, "
        "SetRendererMaterialColor: {renderer: ., color: '#00000000', ignoreA: true, ignoreG: true, duration: 0.5}]");
    const auto renderer = instantiate(source)->get<MeshRenderer>();
    advance(0.6f);
    // White fades to black in red and blue, while green and alpha are ignored and stay at 1, which
    // leaves pure green.
    EXPECT_EQ(renderer->material()->color, Color::GREEN);
    // The template keeps its white, so the copy must have recoloured a material of its own.
    EXPECT_EQ(source->get<MeshRenderer>()->materials[0]->color, Color::WHITE);
}

TEST_F(AppearanceTest, LoopingEffectsComeRoundAgainEvenWithNothingToLoop) {
    const auto rainbow = cube("RainbowColorEffect");
    const auto breathing = cube("StretchScaleAnimationEffect: {stretchedScale: [1, 3, 1]}");
    // An empty colour list and, below, a speed of 0 leave nothing to step through or to divide by;
    // both must get through the 3 s.
    const auto colourless = cube("RainbowColorEffect: {colors: []}");
    const auto instant = cube("StrobeLightEffect: {light: ., speed: 0}");
    advance(3);
    EXPECT_NEAR(rainbow->material()->emission.r, 0.841f, 0.02f);
    EXPECT_NEAR(rainbow->material()->emission.g, 0, 0.04f);
    EXPECT_THAT(breathing->transform().localScale(), IsNear({1, 3, 1}, 0.01f));
    EXPECT_EQ(colourless->material()->emission, Color::BLACK);
    EXPECT_NEAR(instant->transform().eulerAngles().z, 350, 0.1f);
}

TEST_F(AppearanceTest, ATrailDriftsAgainstItsVelocityForItsLifetime) {
    const auto line = spawn<LineRenderer>(
        "components: [LineRenderer, TrailRendererWithVelocity: {velocity: [0, 1, 0], velocityMultiplier: 2, lifetime: "
        "1}]");
    advance(3);
    EXPECT_EQ(line->positions.front(), Vec3());
    // Speed 1 × multiplier 2 × lifetime 1 s puts the tail 2 units behind. After 3 s the trail has
    // long reached that length.
    EXPECT_NEAR(line->positions.back().y, -2, 0.15f);
    // From the object at y = 0 down to the tail, y must not rise between neighbouring points.
    EXPECT_TRUE(std::ranges::is_sorted(line->positions, std::greater(), &Vec3::y));
}

TEST_F(AppearanceTest, AFadeUncoversTheScreenEvenWhenItsComponentIsGone) {
    bootWith({"levels/pick_the_apple"});
    const std::string yaml =
        "{components: [TransitionFade: {action: {target: Door, active: false}}], children: {Door: {}}}";
    spawn(yaml);
    // The action waits until the screen is covered, between 0.4 and 0.6 s.
    advance(0.4f);
    EXPECT_TRUE(at("Door")->activeSelf());
    advance(0.2f);
    EXPECT_FALSE(at("Door")->activeSelf());

    expectError("TransitionFade");
    // The component is gone before its action is due. That is logged as an error, but the cover
    // must still be taken away.
    destroy(spawn(yaml));
    advance(1.5f);
    EXPECT_FALSE(findComponent<UITransition>());
}

}  // namespace
}  // namespace quellor
