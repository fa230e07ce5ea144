/*
 * Turns a controller's data into the form that layer players rely on. While loading, top-level
 * keys are gathered in `baseLayer`; `OnLoaded` then moves it to the front of `layers` and
 * completes each layer, so that states have their names and shorthand has become plain
 * transitions. Conditions are parsed from text once and later tested as numbers.
 */
#include "engine/animation/animator_controller.h"

#include <sstream>

#include "engine/assets/registration.h"

namespace engine {
namespace {

// Indexed by `AnimatorCondition::Test`, in both reading and writing, so the order must match that
// enum.
constexpr std::array<std::string_view, 4> TEST_SIGNS{"!=", "==", "<", ">"};

// Names pass both ways: a nameless state takes its clip's, and a nameless clip takes the state's,
// which everyone who shares that clip then sees.
void nameState(AnimatorState& state) {
    if (state.name.empty() && state.clip) state.name = state.clip->name;
    if (state.clip && state.clip->name.empty()) state.clip->name = state.name;
}

// Transitions find their states by name, so a missing name and one that two states share both
// throw. An empty `from` is not looked up, as it means any state.
void checkTransition(const AnimatorLayer& layer, const AnimatorTransition& transition) {
    const auto check = [&](const std::string& name) {
        if (std::ranges::count(layer.states, name, &AnimatorState::name) != 1) {
            throwError("a transition names \"{}\", which is not one state of layer \"{}\"", name, layer.name);
        }
    };
    check(transition.to);
    if (!transition.from.empty()) check(transition.from);
}

/// Names the states and spells out their `trigger` and `next` as transitions.
void complete(AnimatorLayer& layer) {
    for (AnimatorState& state : layer.states) {
        nameState(state);
        if (!state.trigger.empty()) layer.transitions.push_back({.to = state.name, .trigger = state.trigger});
        if (!state.next.empty()) layer.transitions.push_back({.from = state.name, .to = state.next, .exitTime = 1});
    }
    // Checked only after the loop, since `next` may name a state further down that had no name
    // yet.
    for (const AnimatorTransition& transition : layer.transitions) checkTransition(layer, transition);
}

}  // namespace

DATA_ASSET(StateBehaviour, DataAsset);
RECORD(AnimatorState, FIELDS(name, clip, speed, loop, velocity, trigger, next, behaviours));
RECORD(AnimatorTransition, FIELDS(from, to, trigger, when, exitTime, duration));
RECORD(AnimatorLayer, FIELDS(name, weight, states, transitions));
DATA_ASSET(AnimatorController, DataAsset, FIELDS(layers));

bool AnimatorCondition::holdsFor(float actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::Less: return actual < value;
        case Test::Greater: return actual > value;
        default: return actual != value;
    }
}

void AnimatorCondition::read(const Node& node, const Reader&) {
    const std::string& text = node.asText();
    // The search starts at the second character, so the `!` of "!Walking" is not taken for a sign.
    // That text becomes `Walking == 0`, and plain "Walking" becomes `Walking != 0`.
    const size_t signAt = text.find_first_of("!=<>", 1);
    if (signAt == std::string::npos) {
        const bool negated = text.starts_with('!');
        *this = {text.substr(negated ? 1 : 0), negated ? Test::Equal : Test::NotEqual, 0};
        if (parameter.empty()) node.expected("a parameter's name");
        return;
    }
    // For "Speed > 0.5" the sign is at 6, the last non-space before it at 4, and the first five
    // characters are the name.
    parameter = text.substr(0, text.find_last_not_of(' ', signAt - 1) + 1);
    std::istringstream rest(text.substr(signAt));
    std::string sign;
    rest >> sign >> value;
    const auto found = std::ranges::find(TEST_SIGNS, sign);
    // The sign is read up to white space, so "Speed >0.5" is refused, as is anything left after
    // the number.
    if (!rest || !rest.eof() || found == TEST_SIGNS.end()) node.expected("a condition such as \"Speed > 0.5\"");
    test = Test(found - TEST_SIGNS.begin());
}

Node AnimatorCondition::write(const Writer&) const {
    return Node::scalar(formatText("{} {} {}", parameter, TEST_SIGNS[int(test)], value));
}

List<Ref<AnimationClip>> AnimatorController::clips() const {
    List<Ref<AnimationClip>> found;
    for (const AnimatorLayer& layer : layers) {
        for (const AnimatorState& state : layer.states) {
            if (state.clip && !found.contains(state.clip)) found.push_back(state.clip);
        }
    }
    return found;
}

bool AnimatorController::readShorthand(const Node& entry, const Reader& reader) {
    if (entry.key == "states") {
        readValue(baseLayer.states, entry, reader);
    } else if (entry.key == "transitions") {
        readValue(baseLayer.transitions, entry, reader);
    } else if (entry.key == "clip") {
        readValue(baseLayer.states.emplace_back().clip, entry, reader);
    } else {
        return false;
    }
    return true;
}

void AnimatorController::OnLoaded() {
    // Without top-level states or transitions, the first of the listed layers serves as the base.
    // With no layers at all, an empty one is inserted.
    if (layers.empty() || !baseLayer.states.empty() || !baseLayer.transitions.empty())
        layers.insertAt(0, std::move(baseLayer));
    for (AnimatorLayer& layer : layers) complete(layer);
}

}  // namespace engine
