#pragma once

#include <map>

#include "engine/animation/rig.h"

namespace engine {

/// Plays one clip at a time on the objects below it, with no controller: for lids, doors and other props.
///
///     - ClipPlayer: {clips: [props/open, props/close]}
class ClipPlayer : public Component {
public:
    List<Ref<AnimationClip>> clips;
    bool playAutomatically = false;  ///< Plays the first clip when enabled.
    bool loop = false;               ///< Off, a clip stops on its last pose.

    ClipPlayer() { joinPhase(Phase::Animation); }

    /// From its start, or its end when its speed is negative. Both throw when no clip has that name.
    void play(const std::string& clipName);
    void setSpeed(const std::string& clipName, float speed);
    bool isPlaying() const { return bool(playing.clip); }

protected:
    void OnEnable() override;
    void OnPhase(Phase) override;

private:
    Ref<AnimationClip> clipNamed(const std::string& clipName) const;
    float speed() const;

    std::map<std::string, float> speeds;
    Rig rig;
    Rig::Binding playing;
    Rig::Pose pose;
    float time = 0;
};

}  // namespace engine
