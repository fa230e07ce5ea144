/*
 * Plays clips onto scene objects through poses, which are arrays indexed by slot number. Binding
 * gives each object found a slot and records its rest pose; sampling overwrites joints of a pose,
 * blending mixes two poses, and writing puts one on the objects. Slots are only ever appended, so
 * the numbers kept in bindings stay valid. A pose to be sampled into must be at least as long as
 * the binding's slots require, so take it from the rest pose after binding.
 */
#include "engine/animation/rig.h"

namespace engine {
namespace {

Vec3 mix(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

// A quaternion and its negative are the same rotation, so the sign of the dot product picks the
// nearer one. With a dot of -0.9 and t of 0.25 this sums 0.75 of `from` and -0.25 of `to`.
Quat mix(Quat from, Quat to, float t) {
    return glm::normalize(from * (1 - t) + to * std::copysign(t, glm::dot(from, to)));
}

template <class T>
void sampleKeys(const AnimationClip::Keys<T>& keys, float time, T& value) {
    const std::vector<float>& times = keys.times;
    if (times.empty()) return;
    // The negated test also sends NaN to the first key. Past this point there are at least two
    // keys with different times, so the divisions below are never by zero.
    if (!(time > times.front()) || time >= times.back()) {
        value = time >= times.back() ? keys.values.back() : keys.values.front();
        return;
    }
    // Keys are mostly evenly spaced, and then this guess is right.
    const size_t spans = times.size() - 1;
    size_t key = std::min(spans - 1, size_t((time - times.front()) / (times.back() - times.front()) * float(spans)));
    // Where two keys share a time, the later one is taken, so a step has its new value from that
    // moment on.
    if (time < times[key] || time >= times[key + 1]) key = std::ranges::upper_bound(times, time) - times.begin() - 1;
    value = mix(keys.values[key], keys.values[key + 1], (time - times[key]) / (times[key + 1] - times[key]));
}

}  // namespace

int Rig::slotOf(Transform& target) {
    const auto found = std::ranges::find_if(slots, [&](const Slot& slot) { return slot.target == &target; });
    if (found != slots.end()) return int(found - slots.begin());
    // Both lists grow together, because one number indexes both. The rest pose is what the object
    // holds now, so bind before anything moves it.
    slots.push_back({target});
    restPose.push_back({target.localPosition(), target.localRotation(), target.localScale()});
    return int(slots.size()) - 1;
}

void Rig::addBone(Transform& bone) {
    Slot& slot = slots[slotOf(bone)];
    slot.moves = slot.turns = true;
}

Rig::Binding Rig::bind(const Transform& root, const Ref<AnimationClip>& clip) {
    Binding binding{clip};
    if (!clip) return binding;
    for (const AnimationClip::Track& track : clip->tracks) {
        const Ref<Transform> target = root.findChild("//" + track.target);
        // The -1 keeps the slots parallel to the clip's tracks.
        binding.slots.push_back(target ? slotOf(*target) : -1);
        if (!target) continue;
        // Taken only after `slotOf`, which may grow the list and move its slots.
        Slot& slot = slots[binding.slots.back()];
        slot.moves |= !track.positions.times.empty();
        slot.turns |= !track.rotations.times.empty();
        slot.scales |= !track.scales.times.empty();
    }
    return binding;
}

void Rig::write(const Pose& pose) const {
    for (size_t i = 0; i < pose.size(); ++i) {
        const Slot& slot = slots[i];
        Transform* target = slot.target.pointer();
        if (!target) continue;
        // A channel that nothing animates is given back its current value.
        target->setLocalPose(slot.moves ? pose[i].position : target->localPosition(),
                             slot.turns ? pose[i].rotation : target->localRotation());
        if (slot.scales) target->setLocalScale(pose[i].scale);
    }
}

void Rig::sample(const Binding& binding, float seconds, Pose& pose) {
    if (!binding.clip) return;
    const auto& tracks = binding.clip->tracks;
    for (size_t i = 0; i < std::min(tracks.size(), binding.slots.size()); ++i) {
        if (binding.slots[i] < 0) continue;
        Joint& joint = pose[binding.slots[i]];
        sampleKeys(tracks[i].positions, seconds, joint.position);
        sampleKeys(tracks[i].rotations, seconds, joint.rotation);
        sampleKeys(tracks[i].scales, seconds, joint.scale);
    }
}

void Rig::blend(Pose& pose, const Pose& other, float share) {
    for (size_t i = 0; i < std::min(pose.size(), other.size()); ++i) {
        pose[i] = {mix(pose[i].position, other[i].position, share), mix(pose[i].rotation, other[i].rotation, share),
                   mix(pose[i].scale, other[i].scale, share)};
    }
}

}  // namespace engine
