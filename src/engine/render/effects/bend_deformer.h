#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Bows the mesh of its object's `MeshRenderer` like a rod held at the bottom, keeping its length. The mesh needs
/// vertices along its height to show the curve.
class BendDeformer : public Component {
public:
    /// In the mesh's space. x and z say about how far the top leans out; y, how much of the bottom stays straight.
    Vec3 offset;

    BendDeformer() { joinPhase(Phase::Effects); }

protected:
    void OnPhase(Phase) override;

private:
    void bend(MeshData& mesh) const;

    MeshData straight;
    uint64_t bentRevision = 0;  ///< Any other revision is a new straight mesh.
    Vec3 bentBy;
};

}  // namespace engine
