/*
 * Runs components that switch lights and objects on or off, each on the same small scene. The
 * table test spawns one, then compares what has changed at once, after 0.4 s and after 0.9 s, so a
 * case tells both what is switched and roughly when. The other tests cover disabling a switch
 * before its moment, and the layer taken from a mask.
 */
#include "engine/render/light.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class ActivationTest : public SceneTest {
protected:
    /// The switch, above a Lamp that is dark, a Lit one, an inactive object and one that is 5 units up.
    Ref<Component> place(const std::string& component) {
        return spawn("components: [" + component + R"(]
children:
  Lamp: {components: [Light: {enabled: false}]}
  Lit: {components: [Light]}
  Off: {active: false, children: {Child: {}}}
  High: {position: [0, 5, 0]})")
            ->get<Component>();
    }

    /// Which of the three are no longer as they began.
    std::string changes() const {
        // The names are joined in this fixed order with no separator, so a case that changed both
        // lights would read "LampLit".
        std::string names;
        if (at<Light>("Lamp")->enabled()) names += "Lamp";
        // Lit may go dark through its light, its own object or the object above it, and
        // isActiveAndEnabled covers the three. That is how EnableForDuration comes to report Lit
        // without naming it.
        if (!at<Light>("Lit")->isActiveAndEnabled()) names += "Lit";
        if (at("Off")->activeSelf()) names += "Off";
        return names;
    }
};

TEST_F(ActivationTest, SwitchesActAtTheirMoment) {
    // Times and distances sit just beside the moments checked. SequenceToggle lights Lamp at 0.3
    // s, darkens it at 0.5 s and lights it again at 0.8 s, so it is lit at both 0.4 and 0.9. The
    // random toggle first acts between 0.5 and 0.7 s and cannot act again before 1.0. High is 5
    // units away: not close at a distance of 5, far at 4, and at 0 once height is ignored.
    const struct {
        std::string component, atOnce, soon, later;
    } cases[] = {
        {"EnableComponent: {component: Lit@Light, additionalComponents: [Lamp@Light]}", "Lamp", "Lamp", "Lamp"},
        {"DisableComponent: {component: Lit@Light, disableThisWhenFinished: true}", "Lit", "Lit", "Lit"},
        {"DisableComponent: {component: Lit@Light, disableThisWhenFinished: true, "
         "reenableComponentsWhenDisabled: true}",
         "", "", ""},
        {"DelayedEnable: {component: Lamp@Light}", "", "", "Lamp"},
        {"DelayedDisable: {component: Lit@Light}", "", "", "Lit"},
        {"EnableGameObject: {obj: High, additionalObjects: [Off]}", "Off", "Off", "Off"},
        {"DelayedEnableGameObject: {gameObject: Off}", "", "", "Off"},
        {"DelayedDisableGameObject: {gameObject: Lit}", "", "", "Lit"},
        {"DisableObject: {objectToDisable: Lit}", "", "Lit", "Lit"},
        {"EnableForDuration: {duration: 0.5}", "", "", "Lit"},
        {"EnableOnFrameUpdate: {component: Lamp@Light, frameCountToWait: 0}", "Lamp", "Lamp", "Lamp"},
        {"EnableOnFrameUpdate: {component: Lamp@Light, type: LateUpdate}", "", "Lamp", "Lamp"},
        {"EnableOnFrameUpdate: {component: Lamp@Light, type: FixedUpdate, frameCountToWait: 22}", "", "", "Lamp"},
        {"EnableComponentWhenClose: {component: Lamp@Light, hand: ., target: High, distance: 5}", "", "", ""},
        {"EnableComponentWhenClose: {additionalComponents: [Lamp@Light], hand: ., target: High, distance: 4, "
         "whenFar: true}",
         "", "Lamp", "Lamp"},
        {"DisableComponentWhenClose: {component: Lit@Light, hand: ., target: High, distance: 1, "
         "ignoreYAxisDistance: true}",
         "", "Lit", "Lit"},
        {"EnableWhenAllActive: {conditions: [High, Off/Child], toEnable: Lamp@Light}", "", "", ""},
        {"EnableWhenAllActive: {conditions: [Off/Child], toEnable: Lamp@Light, inHierarchy: false}", "", "Lamp",
         "Lamp"},
        {"EnableWhenAtLeastOneInactive: {conditions: [High, Off], objectToEnable: Off}", "", "Off", "Off"},
        {"EnableIfAnotherEnabled: {conditionComponent: Lit@Light, componentsToEnable: [Lamp@Light]}", "Lamp", "Lamp",
         "Lamp"},
        {"EnableIfAnotherDisabled: {conditionComponent: Lit@Light, componentsToEnable: [Lamp@Light]}", "", "", ""},
        {"SynchronizeEnabledState: {leader: High, follower: Off}", "", "Off", "Off"},
        {"ToggleGameObjectAtRandomRate: {component: Off, randomMinRangeDelay: 0.5, randomMaxRangeDelay: 0.7}", "", "",
         "Off"},
        {"SequenceToggle: {components: [Lamp@Light, Lamp@Light], enabledState: [true, false], delays: [0.3, 0.2], "
         "loop: true}",
         "", "Lamp", "Lamp"},
        {"SequenceToggle: {components: [Lamp@Light], enabledState: [true], delays: [0], loop: true}", "", "Lamp",
         "Lamp"},
    };
    for (const auto& [component, atOnce, soon, later] : cases) {
        SCOPED_TRACE(component);
        place(component);
        EXPECT_EQ(changes(), atOnce);
        advance(0.4f);
        EXPECT_EQ(changes(), soon);
        // This adds to the 0.4 s above, so the last column is read at 0.9 s.
        advance(0.5f);
        EXPECT_EQ(changes(), later);
    }
}

TEST_F(ActivationTest, DisablingStopsARandomTogglerButNotADelay) {
    // Disabled before any time has passed, yet the lamp is lit by 0.6 s: the delay runs on without
    // its component.
    place("DelayedEnable: {component: Lamp@Light}")->setEnabled(false);
    advance(0.6f);
    EXPECT_EQ(changes(), "Lamp");

    place("ToggleComponentAtRandomRate: {component: Lamp@Light, randomMinRangeDelay: 0.4, randomMaxRangeDelay: 0.5}")
        ->setEnabled(false);
    // The toggler would have acted by 0.5 s at the latest, so a dark lamp at 0.6 s means that
    // disabling stopped it.
    advance(0.6f);
    EXPECT_EQ(changes(), "");
}

TEST_F(ActivationTest, AssignLayerTakesTheLowestLayerOfItsMask) {
    // 16 is bit 4 alone, and 48 is bits 4 and 5, of which the lower wins. -1 has every bit set and
    // gives layer 0. A mask of 0 names no layer, so the child keeps its 3.
    for (const auto& [mask, layer] : {std::pair{0, 3}, {16, 4}, {48, 4}, {-1, 0}}) {
        // Doubled braces come out of the formatter as single ones; the lone pair takes the mask.
        spawn(formatText("components: [AssignLayer: {{layer: {}}}]\nchildren: {{Child: {{layer: 3}}}}", mask));
        EXPECT_EQ(at("Child")->layer, layer) << mask;
    }
}

}  // namespace
}  // namespace engine
