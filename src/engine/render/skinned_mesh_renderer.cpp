/*
 * Poses a mesh on the processor when it is asked for its shape. `shape` gathers all that the
 * result depends on into a `Pose` and calls `deform` when that differs from the last one, so an
 * unchanged pose costs a comparison. The result lives in `posed`, which the next deformation
 * overwrites.
 */
#include "engine/render/renderer.h"
#include "engine/render/skinning.h"

namespace engine {

COMPONENT(SkinnedMeshRenderer, Renderer, FIELDS(mesh, bones, blendShapeWeights));

void SkinnedMeshRenderer::checkShapeIndex(int index) const {
    // Without a mesh the count is 0, so every index throws.
    if (index < 0 || index >= blendShapeCount()) throwIndexError(index, blendShapeCount());
}

float SkinnedMeshRenderer::blendShapeWeight(int index) const {
    checkShapeIndex(index);
    return index < blendShapeWeights.count() ? blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    checkShapeIndex(index);
    // Fits the list to the mesh, which also drops weights beyond its last shape.
    blendShapeWeights.resize(blendShapeCount());
    blendShapeWeights[index] = weight;
}

bool SkinnedMeshRenderer::readShorthand(const Node& entry, const Reader& reader) {
    if (entry.key != "blendShapes") return Renderer::readShorthand(entry, reader);
    // Names can't be turned into indices until the mesh is known, so the entries wait for
    // `OnLoaded`.
    std::ranges::copy(entry.asMap(), std::back_inserter(writtenWeights));
    return true;
}

void SkinnedMeshRenderer::OnLoaded() {
    Renderer::OnLoaded();
    for (const Node& entry : std::exchange(writtenWeights, {})) {
        const int index = mesh->blendShapeIndex(entry.key);
        if (index < 0) {
            std::string names;
            for (const BlendShape& known : mesh->blendShapes) names += " " + known.name;
            entry.fail(formatText("no blend shape is named {}; expected one of:{}", entry.key, names));
        }
        setBlendShapeWeight(index, entry.asFloat());
    }
}

Renderer::Shape SkinnedMeshRenderer::shape(const View&) const {
    if (!mesh) return {};
    if (Pose pose = currentPose(); pose != lastPose) deform(std::move(pose));
    // Bones put the vertices straight into the world.
    return {&posed, mesh->boneWeights.empty() ? transform().matrix() : Mat4()};
}

SkinnedMeshRenderer::Pose SkinnedMeshRenderer::currentPose() const {
    Pose pose{mesh->revision(), blendShapeWeights};
    for (const Mat4& bindPose : mesh->bindPoses) {
        const size_t index = pose.boneMatrices.size();
        const bool hasBone = index < bones.size() && bones[index];
        // A bone that is unset or beyond the list is replaced by this object's matrix without the
        // bind pose, which places its vertices as if they were not skinned.
        pose.boneMatrices.push_back(hasBone ? bones[index]->matrix() * bindPose : transform().matrix());
    }
    return pose;
}

void SkinnedMeshRenderer::deform(Pose pose) const {
    const MeshData& rest = *mesh;
    // These parts don't depend on the pose, so they are copied again only for another mesh
    // revision.
    if (pose.meshRevision != lastPose.meshRevision) {
        rest.validate();
        posed.uvs = rest.uvs;
        posed.colors = rest.colors;
        posed.subMeshes = rest.subMeshes;
    }
    // Both steps below change the vertices in place, so they must start from the rest pose. Blend
    // shapes go first, as their offsets are relative to the unskinned mesh.
    posed.positions = rest.positions;
    posed.normals = rest.normals;
    applyBlendShapes(rest, pose.weights, posed);
    applySkin(rest, pose.boneMatrices, posed);
    posed.changed();
    // Stored last: if `validate` throws, the old pose stays and the next call tries again.
    lastPose = std::move(pose);
}

}  // namespace engine
