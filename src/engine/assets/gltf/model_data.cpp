#include "engine/assets/gltf/model_data.h"

#include "engine/assets/gltf/gltf_clip.h"
#include "engine/assets/gltf/gltf_file.h"
#include "engine/assets/gltf/gltf_mesh.h"
#include "engine/core/log.h"
#include "engine/render/skinning.h"

namespace engine {
namespace gltf {
namespace {

/// The scene walks its objects recursively.
constexpr int MAX_NODE_DEPTH = 256;
/// What a model may draw in a frame, over every node that draws a mesh. The largest shipped models, the characters,
/// draw at most 5,821 vertices and 8,041 triangles, in at most 6 primitives, on at most 23 bones. These are four to
/// six times that, rounded up; a software driver draws a frame of such a model in under 100 ms, even when each of its
/// primitives covers the screen. The decode budget cannot stand in for them: nodes share a mesh and a skin without
/// decoding them again, and each primitive is a draw of its own, in the shadows too.
constexpr size_t MAX_DRAWN_VERTICES = 1 << 15;
constexpr size_t MAX_DRAWN_TRIANGLES = 1 << 15;
constexpr size_t MAX_DRAWN_PRIMITIVES = 32;
constexpr size_t MAX_POSED_BONES = 128;

void decompose(const std::vector<double>& numbers, ModelData::Node& node) {
    require(numbers.size() == 16, "a node's matrix has {} numbers", numbers.size());
    Mat4 matrix;
    for (int i = 0; i < 4; ++i) matrix[i] = vectorOr({&numbers[i * 4], &numbers[i * 4] + 4}, Vec4(), "a node's matrix");
    matrix = toGameSpace(matrix);
    Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    node.position = matrix[3];
    node.rotation = lookRotation(normalized(z), normalized(y));
    node.scale = {glm::length(x) * signOf(glm::dot(x, glm::cross(y, z))), glm::length(y), glm::length(z)};
    require(isFinite(node.scale), "a node's matrix is not finite");
}

void readPose(const tinygltf::Node& source, ModelData::Node& node) {
    if (!source.matrix.empty()) return decompose(source.matrix, node);
    node.position = toGameSpace(vectorOr(source.translation, Vec3(), "a node's translation"));
    node.rotation = toGameRotation(vectorOr(source.rotation, Vec4(0, 0, 0, 1), "a node's rotation"));
    node.scale = vectorOr(source.scale, Vec3(1), "a node's scale");
}

MaterialProperties propertiesOf(const tinygltf::Material& source) {
    using enum BlendMode;
    return {
        .color = toColor(vectorOr(source.pbrMetallicRoughness.baseColorFactor, Vec4(1), "a material's colour")),
        .emission = toColor({vectorOr(source.emissiveFactor, Vec3(), "a material's emission"), 1}),
        .lit = !source.extensions.contains("KHR_materials_unlit"),
        .gloss = clamp01(1 - float(source.pbrMetallicRoughness.roughnessFactor)),
        .doubleSided = source.doubleSided,
        .blend = source.alphaMode == "BLEND"  ? Fade
                 : source.alphaMode == "MASK" ? Cutout
                                              : Opaque,
    };
}

class ModelReader {
public:
    explicit ModelReader(std::span<const uint8_t> bytes) : file(bytes), json(file.json()) {
        readNodes();
        requireDrawable();
        for (const auto& material : json.materials) readMaterial(material);
        for (size_t i = 0; i < json.meshes.size(); ++i) readMesh(int(i));
        for (size_t i = 0; i < json.nodes.size(); ++i) {
            if (placeOfNode[i] != -1) attachMesh(json.nodes[i], model.nodes[placeOfNode[i]]);
        }
        for (const auto& animation : json.animations) {
            model.clips.push_back(readClip(file, animation));
            model.clips.back().name = nameOr(animation.name, "Clip", model.clips.size() - 1);
        }
    }

    ModelData model;

private:
    void readNodes() {
        placeOfNode.assign(json.nodes.size(), -1);
        require(!json.scenes.empty(), "it has no scene");
        for (int root : entry(json.scenes, std::max(json.defaultScene, 0), "scene").nodes) readNode(root, -1, 0);
    }

    void readNode(int index, int parent, int depth) {
        const tinygltf::Node& source = entry(json.nodes, index, "node");
        require(placeOfNode[index] == -1, "node {} is in the tree twice", index);
        require(depth < MAX_NODE_DEPTH, "its nodes are nested too deeply");
        placeOfNode[index] = int(model.nodes.size());
        model.nodes.push_back({nameOfNode(json, index), parent});
        readPose(source, model.nodes.back());
        for (int child : source.children) readNode(child, placeOfNode[index], depth + 1);
    }

    /// Counts each mesh once for every node in the scene that draws it, and once if none does, since a template may
    /// still draw it by name. Every primitive is drawn, with the vertices that its accessor claims.
    void requireDrawable() const {
        std::vector<size_t> drawings(json.meshes.size(), 0);
        size_t bones = 0;
        for (size_t i = 0; i < json.nodes.size(); ++i) {
            const tinygltf::Node& node = json.nodes[i];
            if (placeOfNode[i] == -1 || node.mesh == -1) continue;
            entry(json.meshes, node.mesh, "mesh");
            ++drawings[node.mesh];
            if (node.skin != -1) bones += entry(json.skins, node.skin, "skin").joints.size();
            require(bones <= MAX_POSED_BONES, "it would pose more than {} bones", MAX_POSED_BONES);
        }
        // A claimed count is held to just past the cap, so that no sum overflows before it is checked.
        const auto countOf = [&](int accessor) {
            return std::min(entry(json.accessors, accessor, "accessor").count, MAX_DRAWN_VERTICES * 3 + 3);
        };
        size_t primitives = 0, vertices = 0, triangles = 0;
        for (size_t mesh = 0; mesh < json.meshes.size(); ++mesh) {
            const size_t times = std::max<size_t>(drawings[mesh], 1);
            for (const tinygltf::Primitive& primitive : json.meshes[mesh].primitives) {
                const auto position = primitive.attributes.find("POSITION");
                const size_t count = position == primitive.attributes.end() ? 0 : countOf(position->second);
                vertices += count * times;
                triangles += (primitive.indices == -1 ? count : countOf(primitive.indices)) / 3 * times;
                primitives += times;
                require(vertices <= MAX_DRAWN_VERTICES, "it would draw more than {} vertices", MAX_DRAWN_VERTICES);
                require(triangles <= MAX_DRAWN_TRIANGLES, "it would draw more than {} triangles", MAX_DRAWN_TRIANGLES);
                require(primitives <= MAX_DRAWN_PRIMITIVES, "it would draw more than {} primitives",
                        MAX_DRAWN_PRIMITIVES);
            }
        }
    }

    void readMaterial(const tinygltf::Material& source) {
        const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
        model.materials.push_back({nameOr(source.name, "Material", model.materials.size()), propertiesOf(source),
                                   texture == -1 ? -1 : textureFor(texture)});
    }

    /// Only textures that colour a material are decoded.
    int textureFor(int index) {
        auto [place, isNew] = placeOfTexture.try_emplace(index, int(model.textures.size()));
        if (!isNew) return place->second;
        const tinygltf::Texture& source = entry(json.textures, index, "texture");
        auto sampler = source.sampler == -1 ? tinygltf::Sampler() : entry(json.samplers, source.sampler, "sampler");
        const std::span<const uint8_t> image = file.encodedImage(source.source);
        const std::string imageName = fmt::format("image {}", source.source);
        const Vec2 size = Bitmap::sizeOf(image, imageName);
        file.spend(size_t(size.x) * size_t(size.y));
        model.textures.push_back({
            .name = nameOr(source.name, "Texture", index),
            .bitmap = Bitmap::decode(image, imageName),
            .sampling = {.smooth = sampler.magFilter != TINYGLTF_TEXTURE_FILTER_NEAREST,
                         .repeat = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE,
                         .mipmaps = true},
        });
        return place->second;
    }

    void readMesh(int index) {
        const tinygltf::Mesh& source = json.meshes[index];
        ModelData::Mesh mesh{nameOr(source.name, "Mesh", index)};
        try {
            mesh.data = gltf::readMesh(file, source, skinOfMesh(index));
            for (const auto& primitive : source.primitives) mesh.materials.push_back(materialFor(primitive.material));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("mesh {}: {}", mesh.name, error.what()));
        }
        model.meshes.push_back(std::move(mesh));
    }

    /// Bind poses belong to a mesh here, so it takes those of the first node that skins it.
    const tinygltf::Skin* skinOfMesh(int mesh) const {
        for (const tinygltf::Node& node : json.nodes) {
            if (node.mesh == mesh && node.skin != -1) return &entry(json.skins, node.skin, "skin");
        }
        return nullptr;
    }

    int materialFor(int index) {
        require(index >= -1 && index < std::ssize(json.materials), "there is no material {}", index);
        if (index != -1) return index;
        if (model.materials.size() == json.materials.size()) model.materials.push_back({"Default"});
        return int(json.materials.size());
    }

    void attachMesh(const tinygltf::Node& source, ModelData::Node& node) {
        if (source.mesh == -1) return;
        const MeshData& mesh = entry(model.meshes, source.mesh, "mesh").data;
        node.mesh = source.mesh;
        const std::vector<double>& weights = source.weights.empty() ? json.meshes[source.mesh].weights : source.weights;
        file.spend(std::max(weights.size(), mesh.blendShapes.size()));
        for (double weight : weights) {
            node.blendShapeWeights.push_back(float(weight) * FULL_BLEND_SHAPE_WEIGHT);
            require(std::isfinite(node.blendShapeWeights.back()), "a weight of {} is not finite", node.name);
        }
        node.blendShapeWeights.resize(mesh.blendShapes.size());

        if (source.skin == -1) return;
        const std::vector<int>& joints = entry(json.skins, source.skin, "skin").joints;
        file.spend(joints.size());
        for (int joint : joints) {
            node.bones.push_back(entry(placeOfNode, joint, "node"));
            require(node.bones.back() != -1, "joint {} is not in the scene", joint);
        }
        require(node.bones.size() == mesh.bindPoses.size(), "the skin of {} does not fit its mesh", node.name);
    }

    File file;
    const tinygltf::Model& json;
    std::vector<int> placeOfNode;  ///< -1 for a node outside the scene.
    std::map<int, int> placeOfTexture;
};

}  // namespace
}  // namespace gltf

ModelData readModel(std::span<const uint8_t> bytes, const std::string& fileName) {
    try {
        return std::move(gltf::ModelReader(bytes).model);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} is not a usable model: {}", fileName, printableText(error.what())));
    }
}

}  // namespace engine
