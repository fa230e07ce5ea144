#pragma once

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace quellor {

/// An image with a hole in it, in the shape of the mask above it.
class CutoutMaskImage : public Image {
public:
    CutoutMaskImage() { invertMask = true; }
};

/// Shades the quad on its object from top to bottom.
class GradientBackground : public Component {
public:
    Color topColor, bottomColor;

protected:
    void OnStart() override;
};

}  // namespace quellor
