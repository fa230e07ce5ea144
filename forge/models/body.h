#pragma once

#include "forge/models/field.h"
#include "forge/models/look.h"

namespace forge {

/// From the soles to the neck.
Field bodyField(Build build);

/// The dressed body, bound to the skeleton.
Figure makeBody(const Look& look);

}  // namespace forge
