#pragma once

#include "forge/models/field.h"
#include "forge/models/look.h"

namespace forge {

struct Cloth {
    Material material = Skin;
    float thickness = 0;
    Rgb tint = WHITE;
};

/// Covers regions of a body in cloth. Triangles are cut along each outline, so that edges are clean.
class Tailor {
public:
    explicit Tailor(Mesh body);

    /// Over whatever was there, wherever `region` is negative.
    void cover(const Cloth& cloth, const Field& region);
    /// The same, but only on the garment that was put on last.
    void decorate(const Cloth& cloth, const Field& region);
    /// Each cloth stands off the skin by its thickness, with a hem where it meets a thinner one.
    Figure finish() const;

private:
    /// Gives the newest cloth to the part of the region that wears cloth `oldest` or a later one.
    void cut(const Field& region, int oldest);
    Mesh hemOf(int cloth) const;

    Mesh body;
    std::vector<Cloth> cloths{{}};
    std::vector<int> clothOf;  ///< For each triangle.
    int lastGarment = 0;
};

}  // namespace forge
