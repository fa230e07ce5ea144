#pragma once

#include "engine/assets/resources.h"

namespace engine {

/// The YAML of a template that loads as this tree, without the fields that are at their defaults. Throws on a
/// reference that no path can express. `emitYaml` turns it into text.
Node writeTree(const Object& root);
Node writeAsset(const DataAsset& asset);

}  // namespace engine
