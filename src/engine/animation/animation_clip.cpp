/*
 * Checks a clip once it has loaded and fills in the length and name that its file left out.
 */
#include "engine/animation/animation_clip.h"

#include "engine/assets/registration.h"

namespace engine {
namespace {

template <class T>
float checkedEnd(const AnimationClip::Keys<T>& keys, const std::string& target) {
    // Equal neighboring times pass, since only a falling time breaks the sort.
    if (keys.times.size() != keys.values.size() || !std::ranges::is_sorted(keys.times)) {
        throwError("the track of \"{}\" needs rising times and one value for each", target);
    }
    return keys.times.empty() ? 0 : keys.times.back();
}

}  // namespace

RECORD(AnimationClip::Keys<Vec3>, FIELDS(times, values));
RECORD(AnimationClip::Keys<Quat>, FIELDS(times, values));
RECORD(AnimationClip::Track, FIELDS(target, positions, rotations, scales));
DATA_ASSET(AnimationClip, DataAsset, FIELDS(name, length, tracks));

void AnimationClip::OnLoaded() {
    float end = 0;
    for (const Track& track : tracks) {
        end = std::max({end, checkedEnd(track.positions, track.target), checkedEnd(track.rotations, track.target),
                        checkedEnd(track.scales, track.target)});
    }
    // A positive length from the file stands even if keys run past it. Otherwise the latest key of
    // any track decides: times [0, 0.5] and [0, 2] give 2 seconds.
    if (length <= 0) length = end;
    if (name.empty()) name = assetName();
}

}  // namespace engine
