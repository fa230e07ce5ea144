#pragma once

#include "game/util/generator.h"

/// Both place copies of a template below their object while authoring, and do nothing while the game runs.
namespace quellor {

/// Along the `PathSource` on its object.
class GenerateAlongPath : public Generator {
public:
    Ref<Object> prefab;
    float gap = 0;

    void generate() override;
};

/// In rows, columns and layers, from its origin.
class GenerateInGrid : public Generator {
public:
    Ref<Object> prefab;
    Vec3 count;
    Vec3 itemSize;

    void generate() override;
};

}  // namespace quellor
