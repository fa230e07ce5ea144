/*
 * Does the vertex arithmetic of posing, in place on `posed`: blend shapes add weighted offsets,
 * then skinning applies a weighted sum of bone matrices. A mesh without bone weights passes
 * through `applySkin` unchanged.
 */
#include "engine/render/skinning.h"

namespace engine {

void applyBlendShapes(const MeshData& rest, std::span<const float> weights, MeshData& posed) {
    for (size_t shape = 0; shape < std::min(weights.size(), rest.blendShapes.size()); ++shape) {
        // Weight 50 adds half of each offset; 150 overshoots to 1.5 times, and a negative weight
        // reverses it.
        const float amount = weights[shape] / FULL_BLEND_SHAPE_WEIGHT;
        if (amount == 0) continue;
        for (const BlendShape::Offset& offset : rest.blendShapes[shape].offsets) {
            posed.positions[offset.vertex] += offset.position * amount;
            if (!posed.normals.empty()) posed.normals[offset.vertex] += offset.normal * amount;
        }
    }
}

void applySkin(const MeshData& rest, std::span<const Mat4> boneMatrices, MeshData& posed) {
    for (size_t vertex = 0; vertex < rest.boneWeights.size(); ++vertex) {
        const BoneWeights& skin = rest.boneWeights[vertex];
        Mat4 matrix = boneMatrices[skin.bones[0]] * skin.weights[0];
        for (int slot = 1; slot < 4; ++slot) {
            // A slot with zero weight is skipped before its bone index is used. The first slot is
            // used regardless, so its index must be valid.
            if (skin.weights[slot] != 0) matrix += boneMatrices[skin.bones[slot]] * skin.weights[slot];
        }
        posed.positions[vertex] = transformPoint(matrix, posed.positions[vertex]);
        if (!posed.normals.empty()) posed.normals[vertex] = transformVector(matrix, posed.normals[vertex]);
    }
}

}  // namespace engine
