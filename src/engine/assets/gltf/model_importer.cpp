// Makes a .glb file a template of its nodes, with its meshes, materials, textures and clips at "path#name".

#include <fstream>

#include "engine/assets/gltf/model_data.h"
#include "engine/assets/importer.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// A file that cannot be opened fails at the same test as one that ends before its expected size.
std::vector<uint8_t> readBytes(const std::filesystem::path& file) {
    std::vector<uint8_t> bytes(std::filesystem::file_size(file));
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) throwError("it cannot be read");
    return bytes;
}

// Each list of refs below runs parallel to the list of the same things in `model`, so the model's
// indices work in both.
class ModelBuilder {
public:
    ModelBuilder(Import& import, ModelData data) : import(import), model(std::move(data)) {}

    void build() {
        addAssets();
        Object& root = import.createRoot();
        // All objects are made before any renderer, because a bone may be a node that comes later
        // in the list than the mesh it moves.
        for (const ModelData::Node& node : model.nodes) addObject(node, root);
        for (size_t i = 0; i < model.nodes.size(); ++i) {
            if (model.nodes[i].mesh != -1) addRenderer(model.nodes[i], objects[i]->object());
        }
    }

private:
    // Textures go before materials, which look theirs up by index. Bitmaps, mesh data and clips
    // are moved out of the model, but a mesh's material indices stay for `addRenderer`.
    void addAssets() {
        for (auto& [name, bitmap, sampling] : model.textures) {
            textures.emplace_back(import.add(std::make_unique<Texture>(std::move(bitmap)), name))->sampling = sampling;
        }
        for (const auto& [name, properties, texture] : model.materials) {
            Material& material = *materials.emplace_back(import.add(std::make_unique<Material>(), name));
            material.copyPropertiesFrom(properties);
            material.name = name;
            if (texture != -1) material.texture = textures[texture];
        }
        for (ModelData::Mesh& mesh : model.meshes) {
            meshes.emplace_back(import.add(std::make_unique<Mesh>(std::move(mesh.data)), mesh.name));
        }
        for (AnimationClip& clip : model.clips) {
            // Copied first, since the clip that holds it is moved away in the same call that needs
            // the name.
            const std::string name = clip.name;
            import.add(std::make_unique<AnimationClip>(std::move(clip)), name);
        }
    }

    void addObject(const ModelData::Node& node, Object& root) {
        // A parent always comes earlier in the list, so its transform is already in `objects`.
        const Ref<Transform> parent = node.parent == -1 ? Ref<Transform>(root.transform()) : objects[node.parent];
        Transform& transform = *objects.emplace_back(createObject(node.name, parent)->transform());
        transform.setLocalPose(node.position, node.rotation);
        transform.setLocalScale(node.scale);
    }

    void addRenderer(const ModelData::Node& node, Object& object) const {
        // Blend shapes alone are enough to need the skinned renderer, even without bones.
        if (node.bones.empty() && node.blendShapeWeights.empty()) {
            object.add<MeshRenderer>()->mesh = meshes[node.mesh];
        } else {
            SkinnedMeshRenderer& skinned = *object.add<SkinnedMeshRenderer>();
            skinned.mesh = meshes[node.mesh];
            skinned.blendShapeWeights = node.blendShapeWeights;
            // Keeps the order of the mesh's bind poses, which pair with bones by index.
            for (int bone : node.bones) skinned.bones.push_back(objects[bone]);
        }
        for (int material : model.meshes[node.mesh].materials) {
            // Looked up by the base type, so that it finds whichever of the two renderers was
            // added.
            object.get<Renderer>()->materials.push_back(materials[material]);
        }
    }

    Import& import;
    ModelData model;
    List<Ref<Texture>> textures;
    List<Ref<Material>> materials;
    List<Ref<Mesh>> meshes;
    List<Ref<Transform>> objects;
};

void importModel(Import& import) {
    // The name matches the one `Library::import` looks for in an error, which keeps it from being
    // put in front twice.
    ModelBuilder(import, readModel(readBytes(import.file), import.path + ".glb")).build();
}

// Without a type of its own, this importer is tried for whatever kind is asked for.
ENGINE_AT_STARTUP = addImporter({{".glb"}, nullptr, importModel});

}  // namespace
}  // namespace engine
