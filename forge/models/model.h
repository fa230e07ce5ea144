#pragma once

#include <filesystem>
#include <string>

#include "forge/models/mesh.h"

namespace forge {

/// At rest no bone is turned.
struct Bone {
    std::string name;
    int parent = -1;  ///< Always an earlier bone.
    Vec3 position;    ///< In the model's space.
};

/// The triangles of one material.
struct Surface {
    std::string material;
    Rgb color = WHITE;
    Mesh mesh;
    std::vector<Mesh> shapes;  ///< The mesh under each of the model's blend shapes.
};

struct Frame {
    Vec3 root;                    ///< Where the first bone is.
    std::vector<Quat> rotations;  ///< Of each bone, in its parent's space.
};

struct Clip {
    std::string name;
    float seconds = 1;
    std::vector<Frame> frames;  ///< Evenly spaced, from the start to the very end.
};

/// What goes into one file. With bones, the mesh is skinned.
struct Model {
    std::string meshName;
    std::vector<Surface> surfaces;
    std::vector<std::string> shapeNames;
    std::vector<Bone> bones;
    std::vector<Clip> clips;
};

/// Writes binary glTF, or throws.
void writeGlb(const Model& model, const std::filesystem::path& file);

}  // namespace forge
