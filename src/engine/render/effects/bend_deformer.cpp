/*
 * Bends a mesh along a circular arc, starting each time from an undeformed copy so that successive
 * bends do not add up. The phase handler does nothing while both the mesh revision and the offset
 * are the ones last handled. Otherwise it restores the straight positions and normals and bends
 * those.
 */
#include "engine/render/effects/bend_deformer.h"

namespace engine {
namespace {

constexpr float SMALLEST_LEAN = 1e-4f;

}  // namespace

COMPONENT(BendDeformer, Component, FIELDS(offset));

void BendDeformer::OnPhase(Phase) {
    const Ref<MeshRenderer> renderer = get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    const bool isNewMesh = renderer->mesh->revision() != bentRevision;
    if (!isNewMesh && offset == bentBy) return;

    MeshData& mesh = *renderer->ownMesh();
    if (isNewMesh) straight = mesh;
    mesh.positions = straight.positions;
    mesh.normals = straight.normals;
    bend(mesh);
    mesh.changed();
    // Taken after `changed()`, so that the deformer's own result is not mistaken for a new
    // straight mesh in the next phase.
    bentRevision = mesh.revision();
    bentBy = offset;
}

void BendDeformer::bend(MeshData& mesh) const {
    const Bounds bounds = straight.bounds();
    const Vec3 foot(bounds.center.x, bounds.min().y + offset.y, bounds.center.z);
    const float height = bounds.max().y - foot.y;
    const float lean = std::hypot(offset.x, offset.z);
    // Returning here leaves the restored straight mesh, and keeps the divisions by `lean` and
    // `radius` below away from zero.
    if (!isFinite(offset) || lean < SMALLEST_LEAN || height <= 0) return;

    const Vec3 towards = Vec3(offset.x, 0, offset.z) / lean;
    const Vec3 hinge = glm::cross(UP, towards);
    // An arc of length h and radius r leans out by about h²/(2r), solved here for r. A height of 2
    // and a lean of 0.5 give a radius of 4, so the top turns by 2/4 = 0.5 radians.
    const float radius = height * height / (2 * lean);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 fromFoot = mesh.positions[i] - foot;
        if (fromFoot.y <= 0) continue;
        const float angle = fromFoot.y / radius;
        // A chord keeps its precision on a nearly straight arc.
        const Vec3 onArc = glm::angleAxis(angle / 2, hinge) * UP * (2 * radius * std::sin(angle / 2));
        const Quat turn = glm::angleAxis(angle, hinge);
        // The sideways part turns with the arc instead of being sheared, which keeps the thickness
        // of the mesh.
        mesh.positions[i] = foot + onArc + turn * Vec3(fromFoot.x, 0, fromFoot.z);
        if (!mesh.normals.empty()) mesh.normals[i] = turn * mesh.normals[i];
    }
}

}  // namespace engine
