#pragma once

#include "forge/models/model.h"

namespace forge {

/// A right hand for close-ups, with a clip for each pose. The wrist is at the origin, the fingers point up and the
/// palm faces +z.
Model makeHand();

}  // namespace forge
