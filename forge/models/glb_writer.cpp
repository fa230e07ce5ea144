/*
 * Writes a model as a binary glTF file. Document's constructor does the conversion: bones become
 * nodes first, so that joints and animation targets can use bone indices as node indices, then
 * come the mesh with its materials, blend shapes and skin, and last the clips. Vertex, skin and
 * clip data go through store, which appends them to one buffer and returns an accessor index.
 * writeGlb then saves the finished document or throws.
 */
#include <tiny_gltf.h>

#include <map>

#include "forge/models/model.h"

namespace forge {

namespace {

// glTF is right-handed: x is mirrored, which also turns triangles over.
Vec3 mirrored(Vec3 vector) {
    // For x = 0 this gives plain zero, where -x would give minus zero, whose different bytes would
    // keep equal data from matching in store.
    return {0 - vector.x, vector.y, vector.z};
}

Vec4 mirrored(Quat rotation) {
    // Mirroring x keeps turns about x and reverses those about y and z. The result is in glTF's
    // order: x, y, z, w.
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

std::vector<double> toDoubles(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

template <class T>
auto collect(const std::vector<T>& items, auto pick) {
    // decltype does not evaluate items[0], so an empty list is fine here.
    std::vector<decltype(pick(items[0]))> values;
    values.reserve(items.size());
    for (const T& item : items) values.push_back(pick(item));
    return values;
}

/// Fills a glTF document in which node i is bone i.
class Document {
public:
    explicit Document(const Model& model) : model(model) {
        gltf.asset.generator = "Quellor forge";
        gltf.buffers.emplace_back();
        gltf.scenes.emplace_back();
        gltf.defaultScene = 0;
        for (const Bone& bone : model.bones) addBone(bone);
        if (!model.surfaces.empty()) addMesh();
        for (const Clip& clip : model.clips) addClip(clip);
    }

    tinygltf::Model gltf;

private:
    /// Equal data, such as all the blend shapes that leave a surface alone, is stored once.
    template <class T>
    int store(const std::vector<T>& values, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        std::string bytes(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
        // The current accessor count is the index that the accessor added below will get. Both
        // types are part of the key because the same bytes can stand for different values.
        auto [entry, isNew] = stored.try_emplace({type, componentType, bytes}, gltf.accessors.size());
        if (!isNew) return entry->second;

        auto& data = gltf.buffers[0].data;
        auto& view = gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = bytes.size();
        data.insert(data.end(), bytes.begin(), bytes.end());
        // Padding keeps the next view aligned to 4 bytes, as glTF needs for floats: three 16-bit
        // indices take 6 bytes and the next view starts at 8. byteLength stays 6.
        data.resize((data.size() + 3) / 4 * 4);

        auto& accessor = gltf.accessors.emplace_back();
        accessor.bufferView = gltf.bufferViews.size() - 1;
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return entry->second;
    }

    int storeVectors(const std::vector<Vec3>& vectors) {
        // Needs at least one vector. glTF demands bounds for positions; if store returns an
        // existing accessor, the same bounds are simply written again.
        Vec3 low = vectors[0], high = low;
        for (Vec3 vector : vectors) {
            low = glm::min(low, vector);
            high = glm::max(high, vector);
        }
        int index = store(vectors, TINYGLTF_TYPE_VEC3);
        gltf.accessors[index].minValues = toDoubles(low);
        gltf.accessors[index].maxValues = toDoubles(high);
        return index;
    }

    /// Positions and normals, less those of `base` if there is one.
    std::map<std::string, int> storeShape(const Mesh& mesh, const Mesh* base = nullptr) {
        // glTF adds blend shapes to the base as offsets, so vertex i of a shape must belong to
        // vertex i of `base`.
        auto storeField = [&](Vec3 Vertex::*field) {
            std::vector<Vec3> values;
            for (size_t i = 0; i < mesh.vertices.size(); ++i)
                values.push_back(mirrored(mesh.vertices[i].*field - (base ? base->vertices[i].*field : Vec3())));
            return storeVectors(values);
        };
        return {{"POSITION", storeField(&Vertex::position)}, {"NORMAL", storeField(&Vertex::normal)}};
    }

    // The node's index is noted before the node is added, while it still equals the node count. A
    // parent must already have its node, and the returned reference holds only until the next node
    // is added.
    tinygltf::Node& addNode(const std::string& name, int parent) {
        (parent < 0 ? gltf.scenes[0].nodes : gltf.nodes[parent].children).push_back(gltf.nodes.size());
        gltf.nodes.emplace_back().name = name;
        return gltf.nodes.back();
    }

    void addBone(const Bone& bone) {
        // Bones are placed in model space, but glTF wants offsets from the parent: a bone at
        // height 3.1 under one at 2.5 gets 0.6.
        Vec3 origin = bone.parent < 0 ? Vec3() : model.bones[bone.parent].position;
        addNode(bone.name, bone.parent).translation = toDoubles(mirrored(bone.position - origin));
    }

    void addMesh() {
        auto& mesh = gltf.meshes.emplace_back();
        mesh.name = model.meshName;
        for (const Surface& surface : model.surfaces) mesh.primitives.push_back(addSurface(surface));
        if (!model.shapeNames.empty()) {
            auto names = collect(model.shapeNames, [](const std::string& name) { return tinygltf::Value(name); });
            // glTF has no field of its own for the names of blend shapes; by convention importers
            // look here. Their order must match that of each surface's shapes.
            mesh.extras = tinygltf::Value(tinygltf::Value::Object{{"targetNames", tinygltf::Value(names)}});
            mesh.weights.resize(names.size());
        }
        auto& node = addNode(model.meshName, -1);
        node.mesh = 0;
        if (!model.bones.empty()) node.skin = addSkin();
    }

    tinygltf::Primitive addSurface(const Surface& surface) {
        const auto& vertices = surface.mesh.vertices;
        std::vector<uint16_t> indices;
        // Swapping b and c undoes the flip that mirroring causes. Indices are stored in 16 bits,
        // so they must stay below 65535.
        for (auto [a, b, c] : surface.mesh.triangles)
            for (int corner : {a, c, b}) indices.push_back(corner);

        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = addMaterial(surface);
        primitive.indices = store(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        auto& attributes = primitive.attributes = storeShape(surface.mesh);
        attributes["COLOR_0"] = store(collect(vertices, [](auto& v) { return Vec4(v.color, 1); }), TINYGLTF_TYPE_VEC4);
        if (!model.bones.empty()) {
            // Bone indices go out as single bytes, which limits a skinned model to 256 bones.
            attributes["JOINTS_0"] = store(collect(vertices, [](auto& v) { return v.bones; }), TINYGLTF_TYPE_VEC4,
                                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            attributes["WEIGHTS_0"] = store(collect(vertices, [](auto& v) { return v.weights; }), TINYGLTF_TYPE_VEC4);
        }
        for (const Mesh& shape : surface.shapes) primitive.targets.push_back(storeShape(shape, &surface.mesh));
        return primitive;
    }

    int addMaterial(const Surface& surface) {
        auto& material = gltf.materials.emplace_back();
        // glTF takes the base colour as linear light and multiplies the vertex colours by it.
        Vec3 color = toLinear(surface.color);
        material.name = surface.material;
        material.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, 1};
        // Must be written out, because glTF's default is 1, fully metallic.
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.pbrMetallicRoughness.roughnessFactor = 0.75;
        return gltf.materials.size() - 1;
    }

    int addSkin() {
        // Bones have no rotation at rest, so moving by minus the position is the whole inverse.
        auto unbind = [](const Bone& bone) { return composeMatrix(-mirrored(bone.position), Quat(), Vec3(1)); };
        auto& skin = gltf.skins.emplace_back();
        skin.skeleton = 0;
        skin.inverseBindMatrices = store(collect(model.bones, unbind), TINYGLTF_TYPE_MAT4);
        for (int i = 0; i < std::ssize(model.bones); ++i) skin.joints.push_back(i);
        return 0;
    }

    int storeTimes(const Clip& clip) {
        std::vector<float> times;
        // Dividing by the steps rather than the frames puts the last frame at clip.seconds: with
        // 19 frames over 0.6 seconds, frame 9 falls at 0.3. A clip needs at least two frames.
        for (size_t i = 0; i < clip.frames.size(); ++i) times.push_back(clip.seconds * i / (clip.frames.size() - 1));
        int index = store(times, TINYGLTF_TYPE_SCALAR);
        gltf.accessors[index].minValues = {0};
        gltf.accessors[index].maxValues = {times.back()};
        return index;
    }

    void addClip(const Clip& clip) {
        auto& animation = gltf.animations.emplace_back();
        animation.name = clip.name;
        // storeTimes runs once, when the lambda is made, and all the clip's channels share its
        // accessor.
        auto addChannel = [&, times = storeTimes(clip)](int bone, const char* path, int values) {
            auto& channel = animation.channels.emplace_back();
            channel.sampler = animation.samplers.size();
            channel.target_node = bone;
            channel.target_path = path;
            animation.samplers.emplace_back().input = times;
            animation.samplers.back().output = values;
        };
        // Only bone 0 travels. The others keep the offsets from addBone and just turn.
        addChannel(0, "translation", storeVectors(collect(clip.frames, [](auto& f) { return mirrored(f.root); })));
        for (int bone = 0; bone < std::ssize(model.bones); ++bone) {
            auto turns = collect(clip.frames, [&](const Frame& frame) { return mirrored(frame.rotations[bone]); });
            // q and -q are the same rotation, but blending between opposite signs can go the long
            // way round. Each turn is compared with its already corrected predecessor, so the
            // order matters.
            for (size_t i = 1; i < turns.size(); ++i) turns[i] *= signOf(glm::dot(turns[i], turns[i - 1]));
            addChannel(bone, "rotation", store(turns, TINYGLTF_TYPE_VEC4));
        }
    }

    const Model& model;
    std::map<std::tuple<int, int, std::string>, int> stored;
};

}  // namespace

void writeGlb(const Model& model, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    Document document(model);
    // The flags embed images and buffers, leave out pretty printing and choose the binary form.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&document.gltf, file.string(), true, true, false, true))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace forge
