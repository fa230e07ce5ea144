#pragma once

#include "forge/models/look.h"
#include "forge/models/model.h"

namespace forge {

const std::vector<Look>& cast();

/// Skinned, with every blend shape.
Model makeCharacter(const Look& look);

}  // namespace forge
