#pragma once

#include "forge/sounds/sound.h"

namespace forge {

/// The background tracks and the dance tune: stereo, and seamless when looped.
std::vector<Recording> makeMusic();
/// Jingles, notes and noises.
std::vector<Recording> makeEffects();
/// Cartoon babble and exclamations.
std::vector<Recording> makeVoices();

}  // namespace forge
