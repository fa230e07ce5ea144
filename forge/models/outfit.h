#pragma once

#include "forge/models/look.h"

namespace forge {

/// Clothes a bare body and binds it to the skeleton.
Figure dress(const Mesh& body, const Look& look);

}  // namespace forge
