/*
 * Plays an animator controller on an object: each controller layer gets a LayerPlayer, and their
 * results are combined into one pose that the rig writes to the transforms. The players,
 * parameters and notified states belong to the controller being played and are rebuilt by
 * followController when it is swapped, so methods that use a layer or parameter call that first.
 * In an update, transitions come first, then time, root motion, look-at handlers, the pose and
 * finally the state behaviours. Play and cross-fade calls apply the pose themselves and do not
 * wait for the next update.
 */
#include "engine/animation/animator.h"

#include "engine/assets/registration.h"

namespace engine {
namespace {

constexpr float DEFAULT_FADE_SECONDS = 0.25f;

/// Calls the enabled components beside the animator that have the interface, and tells whether there was one.
template <class Handler>
bool callHandlers(const Animator& animator, void (Handler::*hook)()) {
    bool called = false;
    const auto& components = animator.object().components();
    // Goes by index and reads the size anew each round, because a hook may add components to the
    // same object while the loop runs.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        auto* handler =
            &component != &animator && component.isActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
        if (!handler) continue;
        component.guard([&] { (handler->*hook)(); });
        called = true;
    }
    return called;
}

}  // namespace

COMPONENT(Animator, Component, FIELDS(controller, startState, speed, applyRootMotion), ACTIONS(setTrigger, update),
          OVERLOAD(play, const std::string&), OVERLOAD(crossFade, const std::string&));

void Animator::OnLoaded() {
    if (startState.empty() || !controller) return;
    // Only the first layer is searched, since that is where followController enters the start
    // state.
    if (std::ranges::count(controller->layers.front().states, startState, &AnimatorState::name) == 0) {
        throwError("the controller has no state \"{}\" to start in", startState);
    }
}

void Animator::bindHumanoid() {
    const Ref<Transform> hips = bone(HumanBone::Hips);
    if (!hips) return;
    HumanBones bones;
    for (int i = 0; i < HUMAN_BONE_COUNT; ++i) bones[i] = i == 0 ? hips : findHumanBone(*hips, HumanBone(i));
    // One missing bone is enough to make the object not human, and then none of these bones is
    // added here.
    isHuman = !std::ranges::count(bones, Ref<Transform>());
    if (!isHuman) return;
    // Added in HumanBone order before any layer player is built, so pose[i] is human bone i.
    // humanPose and storeHumanPose index by that and would mix up bones if others came first.
    for (const Ref<Transform>& each : bones) rig.addBone(*each);
}

void Animator::followController() {
    // Nothing to do when the controller is the same and has players, or when there is neither
    // controller nor players.
    if (playing == controller && bool(playing) != players.empty()) return;
    playing = controller;
    players.clear();
    // Triggers and values do not carry over to a new controller.
    parameters = {};
    if (!controller || controller->layers.empty()) return;

    // The humanoid bones are bound and the start state is entered only for the first controller
    // with layers; a controller swapped in later does not get the start state.
    const bool isFirst = !std::exchange(hasPlayed, true);
    if (isFirst) bindHumanoid();
    for (const AnimatorLayer& layer : controller->layers) players.emplace_back(layer, rig, transform());
    // Null means nothing was notified yet, so the first update calls OnStateEnter without an
    // OnStateExit before it.
    notifiedStates.assign(players.size(), nullptr);
    players[0].weight = 1;
    if (const int first = players[0].findState(hashOfName(startState)); isFirst && first >= 0)
        players[0].enter(first, 0);
}

LayerPlayer* Animator::playerOf(int layer) {
    followController();
    return layer >= 0 && layer < int(players.size()) ? &players[layer] : nullptr;
}

bool Animator::enter(int stateHash, int layer, float normalizedTime, float fadeSeconds, float progress) {
    LayerPlayer* player = playerOf(layer);
    const int state = player ? player->findState(stateHash) : -1;
    // A layer out of range and an unknown state end the same way, with nothing changed; the
    // callers turn this into a warning.
    if (state < 0) return false;
    player->enter(state, normalizedTime, fadeSeconds, progress);
    applyPose();
    return true;
}

void Animator::play(const std::string& state, int layer, float normalizedTime) {
    if (!enter(hashOfName(state), layer, normalizedTime, 0, 0)) logWarning("{}: no state \"{}\"", describe(), state);
}

void Animator::play(int stateHash, int layer, float normalizedTime) {
    crossFade(stateHash, 0, layer, normalizedTime);
}

void Animator::crossFade(const std::string& state) {
    if (!enter(hashOfName(state), 0, 0, DEFAULT_FADE_SECONDS, 0)) logWarning("{}: no state \"{}\"", describe(), state);
}

void Animator::crossFade(int stateHash, float normalizedDuration, int layer, float normalizedTimeOffset,
                         float normalizedTransitionTime) {
    const LayerPlayer* player = playerOf(layer);
    // The duration is a share of the current state's length: 0.25 in a state of 2 seconds fades
    // for 0.5 seconds.
    const float seconds = player ? normalizedDuration * player->state().length() : 0;
    if (!enter(stateHash, layer, normalizedTimeOffset, seconds, normalizedTransitionTime)) {
        logWarning("{}: no state with the hash {}", describe(), stateHash);
    }
}

void Animator::update(float seconds) {
    followController();
    if (players.empty()) return;
    // An infinite or NaN step would spoil the play times for good, so it counts as no time at all.
    seconds = std::isfinite(seconds * speed) ? seconds * speed : 0;
    // Transitions are told whether time moves forward; at speed 0, or with a negative step, they
    // get false.
    takeTransitions(seconds > 0);
    for (LayerPlayer& player : players) player.advance(seconds);
    moveRoot(seconds);
    callHandlers(*this, &LookAtHandler::OnAnimatorIK);
    applyPose();
    // The IK handlers just called may set these for the pose. Clearing them afterwards means a
    // look lasts for one update unless it is asked for again.
    lookWeights = {};
    notifyBehaviours();
}

void Animator::takeTransitions(bool isTimePassing) {
    // Every layer sees a trigger before it is used up.
    List<std::string> used;
    for (LayerPlayer& player : players) {
        if (const AnimatorTransition* taken = player.takeTransition(parameters, isTimePassing))
            used.push_back(taken->trigger);
    }
    // A trigger that no layer took stays set and can still start a transition in a later update.
    for (const std::string& trigger : used) parameters.triggers.remove(trigger);
}

void Animator::moveRoot(float seconds) {
    // Only the first layer moves the object; its velocity is turned from the object's own space
    // into world space.
    rootMove = transform().transformVector(players[0].velocity() * seconds);
    // Handlers are called first, even with applyRootMotion off. If there is one, it takes over the
    // movement and the object is not translated here; rootMove holds the step only while they run.
    if (!callHandlers(*this, &RootMotionHandler::OnAnimatorMove) && applyRootMotion && rootMove != Vec3())
        transform().translate(rootMove);
    rootMove = {};
}

void Animator::applyPose() {
    // Starting from rest each time returns bones that no layer drives to their rest pose and keeps
    // the last look-at from adding up.
    pose = rig.rest();
    for (LayerPlayer& player : players) player.evaluate(pose);
    if (isHuman && lookWeights.overall > 0) {
        HumanPose human = *humanPose();
        // The hips are stored relative to their parent, so the world position to look at is
        // brought into that same space.
        lookAt(human, bone(HumanBone::Hips)->parent()->inverseTransformPoint(lookPosition), lookWeights);
        storeHumanPose(human, pose);
    }
    rig.write(pose);
}

void Animator::notifyBehaviours() {
    // A behaviour may play another state or swap the controller, so nothing is kept across a call.
    for (size_t layer = 0; layer < players.size(); ++layer) {
        const AnimatorState* state = &players[layer].state();
        // Noted before the hooks run. Going from A to B calls exit on A and enter on B now, and
        // update on B from the next time on; re-entering the same state counts as staying in it.
        const AnimatorState* left = std::exchange(notifiedStates[layer], state);
        if (left != state) callBehaviours(left, &StateBehaviour::OnStateExit);
        callBehaviours(state, left == state ? &StateBehaviour::OnStateUpdate : &StateBehaviour::OnStateEnter);
    }
}

void Animator::callBehaviours(const AnimatorState* state, BehaviourHook hook) {
    if (!state || !isPlaying()) return;
    for (const Ref<StateBehaviour>& behaviour : state->behaviours) guard([&] { (*behaviour.*hook)(*this); });
}

Animator::StateInfo Animator::currentState(int layer) {
    const LayerPlayer* player = playerOf(layer);
    if (!player) return {};
    return {player->state().name, player->fullPathHash(), player->normalizedTime(), player->state().clip};
}

List<Ref<AnimationClip>> Animator::clips() const {
    return controller ? controller->clips() : List<Ref<AnimationClip>>();
}

void Animator::setTrigger(const std::string& name) {
    // Comes first because a swapped controller clears the parameters; otherwise the next update
    // would wipe the trigger just set.
    followController();
    if (name.empty()) return;
    const auto listens = [&](const AnimatorLayer& layer) {
        return std::ranges::count(layer.transitions, name, &AnimatorTransition::trigger) > 0;
    };
    if (!controller || std::ranges::none_of(controller->layers, listens))
        logWarning("{}: no trigger \"{}\"", describe(), name);
    // Removing it first keeps one entry per name, so setting a trigger twice before an update does
    // not fire it twice. An unknown name is warned about but still stored.
    parameters.triggers.remove(name);
    parameters.triggers.push_back(name);
}

void Animator::setFloat(const std::string& name, float value) {
    followController();
    parameters.values[name] = value;
}

float Animator::getFloat(std::string_view name) {
    followController();
    return parameters.valueOf(name);
}

void Animator::setLayerWeight(int layer, float weight) {
    // The first layer is the base and keeps the weight 1 it was given; for the others 1.5 becomes
    // 1 and -0.5 becomes 0.
    if (LayerPlayer* player = playerOf(layer); player && layer > 0) player->weight = clamp01(weight);
}

std::optional<HumanPose> Animator::humanPose() const {
    // There is no pose until one has been applied, so an animator that has not played yet answers
    // nothing.
    if (!isHuman || pose.empty()) return {};
    HumanPose human;
    for (int i = 0; i < HUMAN_BONE_COUNT; ++i) {
        human.positions[i] = pose[i].position;
        human.rotations[i] = pose[i].rotation;
    }
    return human;
}

void Animator::storeHumanPose(const HumanPose& human, Rig::Pose& into) {
    for (int i = 0; i < HUMAN_BONE_COUNT; ++i) {
        into[i].position = human.positions[i];
        into[i].rotation = human.rotations[i];
    }
}

void Animator::holdPose(const HumanPose& held) {
    if (players.empty() || !isHuman || pose.empty()) return;
    // Copying the current pose freezes the bones outside the human set where they are, while the
    // human ones take the held values.
    Rig::Pose still = pose;
    storeHumanPose(held, still);
    players[0].hold(std::move(still));
}

void Animator::releasePose() {
    if (!players.empty()) players[0].release();
}

}  // namespace engine
