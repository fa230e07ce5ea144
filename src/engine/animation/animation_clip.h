#pragma once

#include <string>
#include <vector>

#include "engine/assets/resources.h"

namespace engine {

/// Keyed motion of objects that are found by name below whoever plays it. Models bring their clips; a simple one can
/// be written by hand, here or in place of a reference:
///
///     asset: AnimationClip
///     name: Open
///     tracks: [{target: Lid, rotations: {times: [0, 0.5], values: [[0, 0, 0], [-100, 0, 0]]}}]
class AnimationClip : public DataAsset {
public:
    /// One value for each time, in seconds that never fall, with straight lines between them.
    template <class T>
    struct Keys {
        std::vector<float> times;
        std::vector<T> values;
    };

    /// Values are in the target's parent's space. What has no keys is left alone.
    struct Track {
        std::string target = ".";  ///< An object's name at any depth, or "." for the player's own.
        Keys<Vec3> positions;
        Keys<Quat> rotations;
        Keys<Vec3> scales;
    };

    std::string name;  ///< A file may leave it out, to use its own.
    float length = 0;  ///< Seconds. A file may leave it out, to end on the last key.
    std::vector<Track> tracks;

protected:
    void OnLoaded() override;
};

}  // namespace engine
