/*
 * Turns one glTF mesh into a single `MeshData` in the game's space. `MeshReader` does all its work
 * in its constructor: blend shape names and bind poses come first, since the vertex reading checks
 * itself against their counts, then each primitive adds its vertices to shared arrays and an index
 * list of its own. Optional attributes may be missing from some primitives, so their arrays are
 * evened out last, when the number of vertices is final.
 */
#include "engine/assets/gltf/gltf_mesh.h"

#include <numeric>
#include <ranges>

namespace engine::gltf {
namespace {

using Attributes = std::map<std::string, int>;

// Bone indices are stored as `uint16_t`, so 65,536 joints, with 65,535 as the last index, are the
// most that fit.
constexpr size_t MAX_BONES = 1 << 16;

// The first primitive's targets set the number of names, and a name that is missing or not a
// string falls back to its index. Three targets with the names "Smile" and 7 give "Smile",
// "Shape1" and "Shape2". There must be at least one primitive.
std::vector<std::string> blendShapeNames(const tinygltf::Mesh& mesh) {
    tinygltf::Value given = mesh.extras.Has("targetNames") ? mesh.extras.Get("targetNames") : tinygltf::Value();
    std::vector<std::string> names;
    for (size_t i = 0; i < mesh.primitives.front().targets.size(); ++i) {
        bool named = i < given.ArrayLen() && given.Get(int(i)).IsString();
        names.push_back(named ? given.Get(int(i)).Get<std::string>() : fmt::format("Shape{}", i));
    }
    return names;
}

class MeshReader {
public:
    MeshReader(const File& file, const tinygltf::Mesh& source, const tinygltf::Skin* skin) : file(file) {
        // Has to come before `blendShapeNames`, which takes the front of this list unchecked.
        require(!source.primitives.empty(), "it has no primitives");
        for (std::string& name : blendShapeNames(source)) mesh.blendShapes.push_back({std::move(name)});
        // From here on, a mesh with bind poses counts as skinned, and all its primitives must then
        // have joints and weights.
        if (skin) readBindPoses(*skin);
        for (const tinygltf::Primitive& primitive : source.primitives) {
            readTriangles(primitive, verticesOf(primitive));
        }
        fillGaps();
    }

    MeshData mesh;

private:
    /// The vertices that one or more primitives draw from.
    struct VertexRange {
        // Points into the source mesh, which outlives the reader.
        const tinygltf::Primitive* source;
        uint32_t first;
        uint32_t count;
    };

    void readBindPoses(const tinygltf::Skin& skin) {
        require(!skin.joints.empty() && skin.joints.size() <= MAX_BONES, "its skin has {} joints", skin.joints.size());
        // A matrix is 16 floats, charged before room is made for them.
        file.spend(skin.joints.size() * 16);
        if (skin.inverseBindMatrices == -1) return mesh.bindPoses.resize(skin.joints.size());
        const std::vector<Mat4> poses = file.read<Mat4>(skin.inverseBindMatrices);
        // Surplus poses are allowed and ignored; only one for each joint is copied.
        require(poses.size() >= skin.joints.size(), "its skin has more joints than bind poses");
        mesh.bindPoses.reserve(skin.joints.size());
        for (size_t i = 0; i < skin.joints.size(); ++i) mesh.bindPoses.push_back(toGameSpace(poses[i]));
    }

    /// Primitives that differ only in their triangles and material share their vertices.
    VertexRange verticesOf(const tinygltf::Primitive& primitive) {
        // Equal accessor numbers mean equal data, so a second primitive with the same attributes
        // and targets gets the same range back and nothing is decoded or stored twice.
        for (const VertexRange& range : ranges) {
            if (range.source->attributes == primitive.attributes && range.source->targets == primitive.targets) {
                return range;
            }
        }
        std::vector<Vec3> positions = file.read<Vec3>(accessorOf(primitive.attributes, "POSITION"));
        // Taken before the positions are appended: with 100 vertices already stored and 40 new
        // ones, `first` is 100 and `count` is 40.
        VertexRange range{&primitive, uint32_t(mesh.positions.size()), uint32_t(positions.size())};
        for (Vec3 position : positions) mesh.positions.push_back(toGameSpace(position));
        readSurface(primitive.attributes, range);
        if (!mesh.bindPoses.empty()) readBoneWeights(primitive.attributes, range);
        readBlendShapes(primitive.targets, range);
        return ranges.emplace_back(range);
    }

    // Normals are not padded as the other two are: a primitive without them leaves the array
    // short, which is how `fillGaps` notices.
    void readSurface(const Attributes& attributes, VertexRange range) {
        if (attributes.contains("NORMAL")) {
            for (Vec3 normal : values<Vec3>(attributes, "NORMAL", range)) {
                mesh.normals.push_back(normalized(toGameSpace(normal)));
            }
        }
        if (attributes.contains("TEXCOORD_0")) {
            // Pads for earlier primitives that had no UVs, so that this range's values land at
            // `first`. Without it they would belong to the wrong vertices.
            mesh.uvs.resize(range.first);
            // glTF measures V from the top of the image, so it is flipped: 0.25 becomes 0.75.
            for (Vec2 uv : values<Vec2>(attributes, "TEXCOORD_0", range)) mesh.uvs.emplace_back(uv.x, 1 - uv.y);
        }
        if (attributes.contains("COLOR_0")) {
            mesh.colors.resize(range.first, Color::WHITE);
            if (file.widthOf(attributes.at("COLOR_0")) == 3) {
                for (Vec3 rgb : values<Vec3>(attributes, "COLOR_0", range)) mesh.colors.push_back(toColor({rgb, 1}));
            } else {
                for (Vec4 rgba : values<Vec4>(attributes, "COLOR_0", range)) mesh.colors.push_back(toColor(rgba));
            }
        }
    }

    // Runs for every range of a skinned mesh, so `boneWeights` stays in step with `positions`
    // without padding.
    void readBoneWeights(const Attributes& attributes, VertexRange range) {
        std::vector<uint32_t> bones = file.readIndices(accessorOf(attributes, "JOINTS_0"), 4, mesh.bindPoses.size());
        // The loop below takes four bones for each vertex from `nextBone` without looking for the
        // end.
        require(bones.size() == size_t(range.count) * 4, "JOINTS_0 does not have an element for each vertex");
        auto nextBone = bones.begin();
        for (Vec4 weights : values<Vec4>(attributes, "WEIGHTS_0", range)) {
            weights = glm::clamp(weights, 0.f, 1.f);
            float sum = weights.x + weights.y + weights.z + weights.w;
            BoneWeights& vertex = mesh.boneWeights.emplace_back();
            // Weights are scaled to add up to 1: four of 0.5 become four of 0.25. A sum of zero,
            // or one that is not a number, cannot be divided by, so the first bone takes the whole
            // vertex.
            vertex.weights = std::isnormal(sum) ? weights / sum : Vec4(1, 0, 0, 0);
            for (uint16_t& bone : vertex.bones) bone = uint16_t(*nextBone++);
        }
    }

    // Offsets are kept only for vertices that a shape moves or whose normal it changes, each with
    // its vertex index in the joined mesh.
    void readBlendShapes(const std::vector<Attributes>& targets, VertexRange range) {
        require(targets.size() == mesh.blendShapes.size(), "its primitives differ in their number of blend shapes");
        for (size_t shape = 0; shape < targets.size(); ++shape) {
            if (!targets[shape].contains("POSITION") && !targets[shape].contains("NORMAL")) continue;
            // A missing attribute reads as zeros, so that both lists can be indexed by the same
            // vertex.
            auto offsets = [&](const char* name) {
                return targets[shape].contains(name) ? values<Vec3>(targets[shape], name, range)
                                                     : std::vector<Vec3>(range.count);
            };
            std::vector<Vec3> positions = offsets("POSITION"), normals = offsets("NORMAL");
            const auto moves = [&](uint32_t i) { return positions[i] != Vec3() || normals[i] != Vec3(); };
            // Counted before storing, so that the budget is charged only for the offsets that are
            // kept.
            const auto moved = size_t(std::ranges::count_if(std::views::iota(0u, range.count), moves));
            file.spend(moved * sizeof(BlendShape::Offset) / sizeof(float));
            mesh.blendShapes[shape].offsets.reserve(moved);
            for (uint32_t i = 0; i < range.count; ++i) {
                if (!moves(i)) continue;
                mesh.blendShapes[shape].offsets.push_back(
                    {range.first + i, toGameSpace(positions[i]), toGameSpace(normals[i])});
            }
        }
    }

    void readTriangles(const tinygltf::Primitive& primitive, VertexRange range) {
        require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a primitive is not a list of triangles");
        std::vector<uint32_t> indices;
        if (primitive.indices != -1) {
            indices = file.readIndices(primitive.indices, 1, range.count);
        } else {
            file.spend(range.count);
            // Without indices, every three vertices in a row are a triangle.
            indices.resize(range.count);
            std::iota(indices.begin(), indices.end(), 0);
        }
        require(indices.size() % 3 == 0, "{} indices do not make whole triangles", indices.size());

        // Indices count from the primitive's own first vertex: 2 in a range that starts at 100
        // becomes 102.
        for (uint32_t& index : indices) index += range.first;
        // Reverses the winding, so 0 1 2 becomes 0 2 1. The check for whole triangles keeps `i +
        // 2` in range.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        // Sub-meshes keep the order of the primitives, which the caller relies on to pair them
        // with materials.
        mesh.subMeshes.push_back(std::move(indices));
    }

    /// Only some of the primitives may have had an attribute.
    void fillGaps() {
        size_t count = mesh.positions.size();
        if (!mesh.uvs.empty()) mesh.uvs.resize(count);
        if (!mesh.colors.empty()) mesh.colors.resize(count, Color::WHITE);
        // A short array no longer tells which vertices its normals belong to, so one primitive
        // without normals has them recalculated for the mesh.
        if (mesh.normals.size() != count) mesh.recalculateNormals();
    }

    static int accessorOf(const Attributes& attributes, const char* name) {
        require(attributes.contains(name), "a primitive has no {}", name);
        return attributes.at(name);
    }

    template <class T>
    std::vector<T> values(const Attributes& attributes, const char* name, VertexRange range) const {
        std::vector<T> elements = file.read<T>(accessorOf(attributes, name));
        require(elements.size() == range.count, "{} does not have an element for each vertex", name);
        return elements;
    }

    const File& file;
    std::vector<VertexRange> ranges;
};

}  // namespace

MeshData readMesh(const File& file, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin) {
    return std::move(MeshReader(file, mesh, skin).mesh);
}

}  // namespace engine::gltf
