#pragma once

#include "forge/models/model.h"

namespace forge {

/// The cast's skeleton with all its clips, and no mesh.
Model makeClips();

}  // namespace forge
