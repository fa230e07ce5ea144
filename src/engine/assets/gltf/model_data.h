#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace engine {

/// What a model file holds, in the game's space and colours. Every index in it is valid, or -1 where that is allowed.
struct ModelData {
    struct Node {
        std::string name;
        int parent = -1;  ///< An earlier node.
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        int mesh = -1;
        std::vector<int> bones;                ///< A node for each bind pose of the mesh.
        std::vector<float> blendShapeWeights;  ///< 0..100, for each blend shape of the mesh.
    };

    struct Mesh {
        std::string name;
        MeshData data;
        std::vector<int> materials;  ///< For each sub-mesh.
    };

    struct Material {
        std::string name;
        MaterialProperties properties;
        int texture = -1;
    };

    struct Texture {
        std::string name;
        Bitmap bitmap;
        gl::Sampling sampling;
    };

    std::vector<Node> nodes;
    std::vector<Mesh> meshes;
    std::vector<Material> materials;
    std::vector<Texture> textures;
    std::vector<AnimationClip> clips;
};

/// Reads a binary glTF 2.0 file, on any thread. Throws one error, which names `fileName`, when it is damaged.
ModelData readModel(std::span<const uint8_t> bytes, const std::string& fileName);

}  // namespace engine
