#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine

namespace quellor {

/// When enabled, changes the faces of a level's characters and, a little later, what they are doing.
///
///     - CastReaction: {face: {Smile_Pos: 100, Worry_Pos: 0}, trigger: Cheer}
class CastReaction : public Component {
public:
    /// Blend shape weights by name.
    struct Face {
        std::map<std::string, float> weights;

        void read(const Node& node, const Reader&);
        Node write(const Writer& writer) const;
    };

    List<Ref<Animator>> characters;  ///< Left out: all of the level's that have a skinned mesh.
    Face face;                       ///< A shape that a mesh lacks is skipped.
    float faceDuration = 0.3f;
    std::string trigger;  ///< For their animators. Empty keeps the pose.
    float triggerDelay = 0;

protected:
    void OnEnable() override;

private:
    void changeFace(const Ref<SkinnedMeshRenderer>& skin) const;
    Routine doTrigger(Ref<Animator> character);
};

}  // namespace quellor
