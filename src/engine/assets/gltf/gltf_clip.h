#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/assets/gltf/gltf_file.h"

namespace engine::gltf {

/// The motion of nodes; animated blend-shape weights are left out.
AnimationClip readClip(const File& file, const tinygltf::Animation& animation);

}  // namespace engine::gltf
