/*
 * Turns a glTF animation into a clip with one track for each node name. Each channel's times and
 * values are read through the file's checked accessors, converted to the game's space and stored
 * under the node's positions, rotations or scales. A channel of any other path adds no track, but
 * its times still count towards the clip's length.
 */
#include "engine/assets/gltf/gltf_clip.h"

namespace engine::gltf {
namespace {

/// Steps become two keys at one time. Of a spline only the keys are kept, which exporters place densely.
template <class Stored, class T>
void readKeys(const File& file, const tinygltf::AnimationSampler& sampler, const std::vector<float>& times,
              T (*convert)(Stored), AnimationClip::Keys<T>& keys) {
    std::vector<Stored> values = file.read<Stored>(sampler.output);
    size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    require(times.front() >= 0 && std::ranges::is_sorted(times), "the times of accessor {} are out of order",
            sampler.input);
    require(values.size() == times.size() * valuesPerKey, "a clip has {} values for {} times", values.size(),
            times.size());
    // Every step after the first key repeats the old value at the new time. Times 0, 1, 2 with
    // values a, b, c become 0a, 1a, 1b, 2b, 2c: five keys.
    const size_t keyCount = sampler.interpolation == "STEP" ? times.size() * 2 - 1 : times.size();
    // A key costs its time plus its value, so 4 numbers for a Vec3 and 5 for a Quat, counted
    // before the memory is reserved.
    file.spend(keyCount * (1 + sizeof(T) / sizeof(float)));
    // A later channel for the same node and path replaces the earlier one.
    keys = {};
    keys.times.reserve(keyCount);
    keys.values.reserve(keyCount);
    for (size_t i = 0; i < times.size(); ++i) {
        if (i > 0 && sampler.interpolation == "STEP") {
            keys.times.push_back(times[i]);
            keys.values.push_back(keys.values.back());
        }
        keys.times.push_back(times[i]);
        // A spline stores each value between its two tangents, so 3 / 2 = 1 picks the middle: key
        // 2 reads value 7. Otherwise the offset is 0.
        keys.values.push_back(convert(values[i * valuesPerKey + valuesPerKey / 2]));
    }
}

// The reference holds only until the next track is added, so use it at once.
AnimationClip::Track& trackOf(AnimationClip& clip, const std::string& node) {
    auto track = std::ranges::find(clip.tracks, node, &AnimationClip::Track::target);
    return track != clip.tracks.end() ? *track : clip.tracks.emplace_back(AnimationClip::Track{node});
}

}  // namespace

AnimationClip readClip(const File& file, const tinygltf::Animation& animation) {
    AnimationClip clip;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const tinygltf::AnimationSampler& sampler = entry(animation.samplers, channel.sampler, "animation sampler");
        const std::string node = nameOfNode(file.json(), channel.target_node);
        const std::vector<float> times = file.read<float>(sampler.input);
        // `read` refuses an accessor without elements, so there is a last time.
        clip.length = std::max(clip.length, times.back());
        if (channel.target_path == "translation") {
            readKeys<Vec3, Vec3>(file, sampler, times, toGameSpace, trackOf(clip, node).positions);
        } else if (channel.target_path == "rotation") {
            readKeys(file, sampler, times, toGameRotation, trackOf(clip, node).rotations);
        } else if (channel.target_path == "scale") {
            // The plus turns the lambda into a function pointer, from which the template can
            // deduce its types. Mirroring an axis leaves scales as they are.
            readKeys(
                file, sampler, times, +[](Vec3 scale) { return scale; }, trackOf(clip, node).scales);
        }
    }
    return clip;
}

}  // namespace engine::gltf
