/*
 * Checks the reading of binary glTF files, from the bytes to the objects in a scene. Sample builds
 * a small, complete model as JSON and binary data. The fixture's tests import it and compare
 * positions, meshes, materials and clips, while the ModelReading tests change the file or build
 * their own and pass it to problemWith. That function returns the reader's error, or checks that
 * an accepted model holds together.
 */
#include <regex>

#include "engine/assets/gltf/model_data.h"
#include "engine/render/renderer.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The values as they lie in memory, without gaps. glTF stores numbers with the lowest byte first,
// so this gives a valid file on a machine that does the same.
template <class T>
std::string bytesOf(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

/// A binary glTF file of the JSON and the binary data, if there is any.
std::string glb(const std::string& json, const std::string& binary = "") {
    // Chunks are multiples of four bytes long. Negating an unsigned size wraps around, so the
    // remainder is what is missing: 5 characters get 3 spaces, 8 get none.
    const std::string padded = json + std::string(-json.size() % 4, ' ');
    std::string chunks = bytesOf<uint32_t>({uint32_t(padded.size())}) + "JSON" + padded;
    // The binary is not padded here; callers hand over a multiple of four bytes.
    if (!binary.empty()) chunks += bytesOf<uint32_t>({uint32_t(binary.size()), 0x004e4942}) + binary;
    // The 12 is the header itself: the four letters, the version and this length, four bytes each.
    return "glTF" + bytesOf<uint32_t>({2, uint32_t(chunks.size() + 12)}) + chunks;
}

/// A flag on a skinned pole: a triangle facing +z in two sub-meshes, with a sparse blend shape, a texture and a clip.
struct Sample {
    std::string binary;
    // Ends inside the list of buffer views, which the constructor fills and closes. The view
    // numbers in the accessors refer to the order of its addView calls.
    std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
"nodes": [{"name": "Pole", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068], "children": [1]},
  {"name": "Knob", "mesh": 1, "matrix": [0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 4, 0, 0, 1]},
  {"name": "Flag", "mesh": 0, "skin": 0}],
"skins": [{"joints": [0], "inverseBindMatrices": 7}],
"meshes": [{"name": "Flag", "weights": [0.5], "extras": {"targetNames": ["Wave"]}, "primitives": [
  {"attributes": {"POSITION": 0, "COLOR_0": 2, "TEXCOORD_0": 3, "JOINTS_0": 4, "WEIGHTS_0": 5}, "indices": 1,
   "material": 0, "targets": [{"POSITION": 6}]},
  {"attributes": {"POSITION": 0, "JOINTS_0": 4, "WEIGHTS_0": 5}, "targets": [{"POSITION": 6}]}]},
  {"primitives": [{"attributes": {"POSITION": 0}}, {"attributes": {"POSITION": 0}}]}],
"materials": [{"name": "Cloth", "alphaMode": "BLEND",
  "pbrMetallicRoughness": {"baseColorFactor": [1, 0.2140411, 0, 0.5], "baseColorTexture": {"index": 0}}}],
"textures": [{"source": 0}], "images": [{"bufferView": 10, "mimeType": "image/png"}],
"animations": [{"name": "raise", "samplers": [{"input": 8, "output": 0, "interpolation": "STEP"}],
  "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
"accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
  {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
  {"bufferView": 2, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC3"},
  {"bufferView": 3, "componentType": 5126, "count": 3, "type": "VEC2"},
  {"bufferView": 4, "componentType": 5121, "count": 3, "type": "VEC4"},
  {"bufferView": 5, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC4"},
  {"componentType": 5126, "count": 3, "type": "VEC3", "sparse": {"count": 1,
   "indices": {"bufferView": 6, "componentType": 5125}, "values": {"bufferView": 7, "byteOffset": 4}}},
  {"bufferView": 8, "componentType": 5126, "count": 1, "type": "MAT4"},
  {"bufferView": 9, "componentType": 5126, "count": 3, "type": "SCALAR"}],
"bufferViews": [)";

    Sample() {
        addView(bytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}));
        addView(bytesOf<uint16_t>({0, 1, 2}));
        addView(bytesOf<uint8_t>({255, 0, 0, 9, 0, 255, 0, 9, 0, 0, 255, 9}), R"(, "byteStride": 4)");
        addView(bytesOf<float>({0, 1, 1, 1, 0, 0}));
        addView(std::string(12, '\0'));
        // Each 200 becomes the bytes 200, 0, 0, 0: a weight of 200 / 255 for the first joint and
        // none for the others. The sum is not 1, yet the flag must follow the pole in full. Tests
        // of faulty files point other accessors here to read 200 as an index.
        addView(bytesOf<uint32_t>({200, 200, 200}));
        addView(bytesOf<uint32_t>({2}));
        // The accessor starts 4 bytes in and skips the 9, so the blend shape moves vertex 2, named
        // by the view before, by (2, 0, 0).
        addView(bytesOf<float>({9, 2, 0, 0}));
        // The inverse of the pole's rest pose, column by column: at rest it cancels the pole, and
        // the flag stays where its vertices say.
        addView(bytesOf<float>({0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 3, -2, -1, 1}));
        addView(bytesOf<float>({0, 0.5f, 2}));
        const std::vector<uint8_t> png = Bitmap(2, 1, Color::GREEN).encodePng();
        addView({png.begin(), png.end()});
        // Replaces the comma that addView leaves behind the last view.
        json.back() = ']';
        json += R"(, "buffers": [{"byteLength": )" + std::to_string(binary.size()) + "}]}";
    }

    void addView(const std::string& bytes, std::string_view more = "") {
        json +=
            formatText(R"({{"buffer": 0, "byteOffset": {}, "byteLength": {}{}}},)", binary.size(), bytes.size(), more);
        // The offset above was written before these bytes are added. Zeros fill them up to a
        // multiple of four, so the next view starts aligned, while byteLength keeps the true size.
        binary += bytes + std::string(-bytes.size() % 4, '\0');
    }

    Sample with(std::string_view text, std::string_view replacement) const {
        Sample changed = *this;
        // Only the first place where the text occurs is changed. The text has to occur: otherwise
        // find gives npos and replace throws.
        changed.json.replace(json.find(text), text.size(), replacement);
        return changed;
    }

    std::string file() const { return glb(json, binary); }
};

/// The error that reading gives; without one, the model must be safe to use.
std::string problemWith(const std::string& file) {
    ModelData model;
    try {
        // Only a runtime_error counts as a refusal; another kind of exception leaves this function
        // and fails the test.
        model = readModel(std::vector<uint8_t>(file.begin(), file.end()), "flag.glb");
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("flag.glb"));
        return error.what();
    }
    for (const ModelData::Mesh& mesh : model.meshes) {
        mesh.data.validate();
        // A negative index becomes huge as a size_t, so one comparison covers both ends.
        for (int material : mesh.materials) EXPECT_LT(size_t(material), model.materials.size());
    }
    for (const ModelData::Node& node : model.nodes) {
        EXPECT_TRUE(isFinite(node.position) && isFinite(node.rotation) && isFinite(node.scale));
        // A node without a mesh has -1, which the added 1 turns into 0; -2 would wrap around and
        // fail.
        EXPECT_LT(size_t(node.mesh + 1), model.meshes.size() + 1);
        for (int bone : node.bones) EXPECT_LT(size_t(bone), model.nodes.size());
    }
    return "";
}

class ModelImportTest : public SceneTest {
protected:
    ModelImportTest() { writeContent("flag.glb", Sample().file()); }
};

TEST_F(ModelImportTest, NodesAndSkinsArriveMirroredIntoTheGamesSpace) {
    spawn("base: flag");
    // The import negates x: the file has the pole at (1, 2, 3).
    EXPECT_THAT(at<Transform>("Pole")->position(), IsNear({-1, 2, 3}));
    // In the file's space the point is (1, 0, 0). The knob's matrix takes it to (4, 2, 0), the
    // pole's quarter turn to (0, 2, -4), and its position to (1, 4, -1); negating x gives the
    // result.
    EXPECT_THAT(at<Transform>("Pole/Knob")->transformPoint(-RIGHT), IsNear({-1, 4, -1}));
    EXPECT_TRUE(at<MeshRenderer>("Pole/Knob"));

    at<Transform>("Pole")->translate(UP);
    const auto flag = at<SkinnedMeshRenderer>("Flag");
    const auto [posed, matrix] = flag->shape({});
    EXPECT_EQ(flag->mesh->blendShapeIndex("Wave"), 0);
    EXPECT_THAT(transformPoint(matrix, posed->positions[1]), IsNear({-1, 1, 0}));
    // Vertex 5 is the third one of the second primitive, (0, 1, 0) in the file. Half of its shift
    // of 2 makes x 1, and mirroring and the pole's move up give (-1, 2, 0).
    EXPECT_THAT(transformPoint(matrix, posed->positions[5]), IsNear({-1, 2, 0})) << "half of the blend shape";
}

TEST_F(ModelImportTest, PrimitivesBecomeSubMeshesThatStillFaceTheSameWay) {
    const auto mesh = require<Mesh>("flag#Flag");
    // Mirroring turns a triangle over, so two of its corners change places to keep it facing the
    // same way. The second primitive's vertices follow the first's and start at 3.
    EXPECT_THAT(mesh->subMeshes, ElementsAre(ElementsAre(0, 2, 1), ElementsAre(3, 5, 4)));
    EXPECT_THAT(mesh->normals[0], IsNear(FORWARD));
    EXPECT_THAT(mesh->colors,
                ElementsAre(Color::RED, Color::GREEN, Color::BLUE, Color::WHITE, Color::WHITE, Color::WHITE));
    // v is flipped: the file has (0, 0) for this vertex.
    EXPECT_EQ(mesh->uvs[2], Vec2(0, 1));
    // This mesh has no name in the file, so it goes by its index.
    EXPECT_EQ(require<Mesh>("flag#Mesh1")->positions.size(), 3u) << "primitives share their vertices";
}

TEST_F(ModelImportTest, MaterialsAndClipsAreFoundByName) {
    const auto cloth = require<Material>("flag#Cloth");
    // The file's 0.2140411 is a linear value, which is 0.5 in sRGB.
    EXPECT_NEAR(cloth->color.g, 0.5f, 1e-3f);
    EXPECT_EQ(cloth->blend, BlendMode::Fade);
    EXPECT_EQ(cloth->texture->bitmap.pixel(1, 0), Color::GREEN);

    const auto clip = require<AnimationClip>("flag#raise");
    EXPECT_EQ(clip->length, 2);
    EXPECT_EQ(clip->tracks.at(0).target, "Pole");
    // STEP holds a value until the next key. Each later time is therefore there twice, first with
    // the old value and then with the new one: at 0.5 the pole jumps from the origin to -RIGHT.
    EXPECT_THAT(clip->tracks[0].positions.times, ElementsAre(0, 0.5f, 0.5f, 2, 2));
    EXPECT_THAT(clip->tracks[0].positions.values, ElementsAre(Vec3(), Vec3(), -RIGHT, -RIGHT, UP));
}

TEST_F(ModelImportTest, ADamagedFileIsOneErrorAndLeavesNothingBehind) {
    // The fault lies in the animation, yet the mesh of the same file is refused too, and the error
    // is logged once.
    writeContent("torn.glb", Sample().with(R"("node": 0)", R"("node": 7)").file());
    expectError("torn.glb is not a usable model: there is no node 7");
    EXPECT_FALSE(load<Mesh>("torn#Flag"));
    EXPECT_EQ(timesLogged("torn"), 1);
}

TEST_F(ModelImportTest, ACharacterOfTheCastStandsOnTheFloorWithItsLeftHandToTheLeft) {
    spawn("base: models/woman");
    const Bounds bounds = at<SkinnedMeshRenderer>("Body")->bounds();
    EXPECT_NEAR(bounds.min().y, 0, 0.2f);
    EXPECT_NEAR(bounds.max().y, 6, 1);
    EXPECT_LT(at<Transform>("mixamorig:Hips//mixamorig:LeftHand")->position().x, -1);
}

TEST(ModelReading, SaysWhatIsWrong) {
    // Each case changes one place of the sample. View 5 read as indices gives 200, which is past
    // the 3 vertices and the 1 joint. View 7 read as times starts with 9 and 2, which is falling.
    const struct {
        std::string text, replacement, problem;
    } cases[] = {
        {R"("children": [1])", R"("children": [0])", "node 0 is in the tree twice"},
        {R"("joints": [0])", R"("joints": [0, 1])", "more joints than bind poses"},
        {R"("count": 3)", R"("count": 4)", "mesh Flag: an accessor reaches past buffer view 0"},
        {R"("bufferView": 1,)", R"("bufferView": 5,)", "index 200 is not below 3"},
        {R"("bufferView": 4,)", R"("bufferView": 5,)", "index 200 is not below 1"},
        {R"("bufferView": 6,)", R"("bufferView": 5,)", "index 200 is not below 3"},
        {R"("bufferView": 9,)", R"("bufferView": 7,)", "out of order"},
        {R"("bufferView": 10,)", R"("uri": "../secret.png",)", "image 0 is not inside the file"},
        {R"("POSITION": 0)", R"("POSITION": 3)", "accessor 3 has 2 numbers an element, not 3"},
        {R"(["Wave"])", std::string(100000, '[') + std::string(100000, ']'), "nested too deeply"},
    };
    for (const auto& [text, replacement, problem] : cases) {
        EXPECT_THAT(problemWith(Sample().with(text, replacement).file()), HasSubstr(problem));
    }
}

TEST(ModelReading, SaysWhichVersionOfGltfItIsAndEscapesWhatItQuotes) {
    // The first file has objects keyed by name where version 2 has lists, and the error must still
    // name the version. The others carry an escape character and a byte that is not UTF-8, which
    // may appear in the error only in escaped form.
    const std::pair<std::string, std::string> cases[] = {
        {glb(R"({"asset": {"version": "1.0"}, "scene": "main", "scenes": {"main": {"nodes": ["root"]}},
"nodes": {"root": {}}})"),
         "it is version 1.0 of glTF, not 2"},
        {Sample().with(R"("version": "2.0"})", R"("version": "2.0"}, "extensionsRequired": ["KHR\u001b[2J"])").file(),
         R"(it needs the extension KHR\x1b[2J)"},
        {Sample().with(R"("name": "Pole")", "\"name\": \"Pole\xff\"").file(), R"(\xff)"},
    };
    for (const auto& [file, problem] : cases) {
        const std::string found = problemWith(file);
        EXPECT_THAT(found, HasSubstr(problem));
        EXPECT_EQ(found, printableText(found));
    }
}

/// The pieces that `piece` makes of 0, 1 ... times - 1, between commas.
std::string listOf(int times, const std::function<std::string(int)>& piece) {
    std::string list;
    for (int i = 0; i < times; ++i) list += (i ? ", " : "") + piece(i);
    return list;
}

std::string listOf(int times, const std::string& piece) {
    return listOf(times, [&](int) { return piece; });
}

/// Small files that would make a model of gigabytes, or take minutes to read or to draw: accessors of millions of
/// elements without a buffer view are zeros that the file does not hold, parts of a model may share what they read,
/// and nodes may share a mesh.
TEST(ModelReading, RefusesQuicklyWhatWouldDecodeOrDrawFarMoreThanAModelCanUse) {
    const auto startWith = [](int roots) {
        return R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [)" +
               listOf(roots, [](int i) { return std::to_string(i); }) + "]}], ";
    };
    const std::string start = startWith(1);
    const std::string zeros = R"({"componentType": 5126, "count": 4194303, "type": "VEC3"})";
    // Handed to listOf as it is, this gives each primitive an accessor of its own; vertices(0)
    // makes them share one.
    const auto vertices = [](int accessor) { return formatText(R"({{"attributes": {{"POSITION": {}}}}})", accessor); };
    const std::string mesh = R"("nodes": [{"mesh": 0}], "meshes": [{"primitives": [)";
    const std::vector<uint8_t> picture = Bitmap(4096, 4096).encodePng();
    const std::string textured =
        R"("nodes": [{}], "materials": [)" +
        listOf(3,
               [](int i) {
                   return formatText(R"({{"pbrMetallicRoughness": {{"baseColorTexture": {{"index": {}}}}}}})", i);
               }) +
        R"(], "textures": [)" + listOf(3, R"({"source": 0})") +
        formatText(R"(], "images": [{{"bufferView": 0}}], "bufferViews": [{{"buffer": 0,
"byteLength": {}}}], "buffers": [{{"byteLength": {}}}]}})",
                   picture.size(), picture.size() + -picture.size() % 4);
    // Four million vertices, of which the file holds one.
    const std::string sparse = R"({"componentType": 5126, "count": 4194303, "type": "VEC3", "sparse": {"count": 1,
"indices": {"bufferView": 0, "componentType": 5125}, "values": {"bufferView": 1}}})";
    const std::string sparseViews = R"(], "bufferViews": [{"buffer": 0, "byteLength": 4},
{"buffer": 0, "byteOffset": 4, "byteLength": 12}], "buffers": [{"byteLength": 16}]})";
    // The index 7 and the three numbers of that vertex, 4 and 12 bytes as the views above say.
    const std::string sparseData = bytesOf<uint32_t>({7}) + bytesOf<float>({1, 2, 3});
    // Both primitives read accessor 0 and differ in their material, so each node draws the same
    // vertices twice.
    const auto sharedMesh = [&](int nodes, const std::string& accessor) {
        return glb(startWith(nodes) + R"("nodes": [)" + listOf(nodes, R"({"mesh": 0})") +
                       R"(], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}},
{"attributes": {"POSITION": 0}, "material": 0}]}], "materials": [{}], "accessors": [)" +
                       accessor + sparseViews,
                   sparseData);
    };
    const testing::Matcher<std::string> tooMuch = HasSubstr("it would decode to more than 33554432 numbers");
    const testing::Matcher<std::string> tooManyVertices = HasSubstr("it would draw more than 32768 vertices");
    // Some files go just over a bound: 98307 indices are 32769 triangles, and 65 joints posed for
    // two nodes are 130 bones. The last stays below the bound with 32766 vertices and must be read
    // without an error, however many empty blend shapes it has.
    const struct {
        const char* what;
        std::string file;
        testing::Matcher<std::string> problem;
    } cases[] = {
        {"primitives, each with its own zeros",
         glb(start + mesh + listOf(4, vertices) + R"(]}], "accessors": [)" + listOf(4, zeros) + "]}"), tooManyVertices},
        {"primitives without indices that share their vertices",
         glb(start + mesh + listOf(8, vertices(0)) + R"(]}], "accessors": [)" + zeros + "]}"), tooManyVertices},
        {"four million coloured vertices",
         glb(start + mesh + R"({"attributes": {"POSITION": 0, "COLOR_0": 1}}]}], "accessors": [)" + zeros +
             R"(, {"componentType": 5126, "count": 4194303, "type": "VEC4"}]})"),
         tooManyVertices},
        {"two primitives that draw one sparse accessor", sharedMesh(1, sparse), tooManyVertices},
        {"100 nodes that share that mesh", sharedMesh(100, sparse), tooManyVertices},
        {"1,000 nodes that share a mesh of a million vertices",
         sharedMesh(1000, formatText(R"({{"componentType": 5126, "count": {}, "type": "VEC3"}})", (1 << 20) - 1)),
         tooManyVertices},
        {"a mesh that no node draws",
         glb(start + R"("nodes": [{}], "meshes": [{"primitives": [)" + vertices(0) + R"(]}], "accessors": [)" + zeros +
             "]}"),
         tooManyVertices},
        {"a few vertices in many triangles",
         glb(start + mesh + R"({"attributes": {"POSITION": 0}, "indices": 1}]}],
"accessors": [{"componentType": 5126, "count": 3, "type": "VEC3"},
{"bufferView": 0, "componentType": 5121, "count": 98307, "type": "SCALAR"}],
"bufferViews": [{"buffer": 0, "byteLength": 98307}], "buffers": [{"byteLength": 98308}]})",
             std::string(98308, '\0')),
         HasSubstr("it would draw more than 32768 triangles")},
        {"33 nodes that share a triangle", sharedMesh(33, R"({"componentType": 5126, "count": 3, "type": "VEC3"})"),
         HasSubstr("it would draw more than 32 primitives")},
        {"nodes that share a skin of many joints",
         glb(start + R"("nodes": [{"mesh": 0, "skin": 0, "children": [1]}, {"mesh": 0, "skin": 0}],
"skins": [{"joints": [)" +
             listOf(65, "0") + R"(]}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 1}}]}],
"accessors": [{"componentType": 5126, "count": 3, "type": "VEC3"}, {"componentType": 5126, "count": 3, "type": "VEC4"}]})"),
         HasSubstr("it would pose more than 128 bones")},
        {"steps that two channels of a clip share",
         glb(startWith(2) + R"("nodes": [{}, {}], "animations": [{"samplers": [{"input": 0,
"output": 1, "interpolation": "STEP"}], "channels": [{"sampler": 0, "target": {"node": 0, "path": "scale"}},
{"sampler": 0, "target": {"node": 1, "path": "scale"}}]}], "accessors": [)" +
             R"({"componentType": 5126, "count": 4194303, "type": "SCALAR"}, )" + zeros + "]}"),
         tooMuch},
        {"channels that share a sampler",
         glb(start + R"("nodes": [{}], "animations": [{"samplers": [{"input": 0, "output": 1}], "channels": [)" +
             listOf(64, R"({"sampler": 0, "target": {"node": 0, "path": "scale"}})") + R"(]}], "accessors": [)" +
             R"({"componentType": 5126, "count": 4194303, "type": "SCALAR"}, )" + zeros + "]}"),
         tooMuch},
        {"nodes that share a mesh of many blend shapes",
         glb(start + R"("nodes": [{"children": [)" + listOf(8192, [](int i) { return std::to_string(i + 1); }) +
             "]}, " + listOf(8192, R"({"mesh": 0})") + R"(], "meshes": [{"primitives": [{"attributes": {"POSITION": 0},
"targets": [)" +
             listOf(4096, "{}") + R"(]}]}], "accessors": [{"componentType": 5126, "count": 3, "type": "VEC3"}]})"),
         HasSubstr("it would draw more than 32 primitives")},
        {"textures that share a large picture",
         glb(start + textured, std::string(picture.begin(), picture.end()) + std::string(-picture.size() % 4, '\0')),
         tooMuch},
        {"blend shapes that move nothing",
         glb(start + R"("nodes": [{"mesh": 0}], "meshes": [{"primitives": [
{"attributes": {"POSITION": 0}, "targets": [)" +
             listOf(65536, "{}") + R"(]}]}], "accessors": [{"componentType": 5126, "count": 32766, "type": "VEC3"}]})"),
         testing::IsEmpty()},
    };
    for (const auto& [what, file, problem] : cases) {
        SCOPED_TRACE(what);
        const auto began = std::chrono::steady_clock::now();
        EXPECT_THAT(problemWith(file), problem);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(), 5);
    }
}

TEST(ModelReading, SurvivesAnyOneNumberBeingWrong) {
    const Sample sample;
    // Finds digits inside names as well, such as the 0 of COLOR_0, so keys get damaged too.
    const std::regex number("-?[0-9][0-9.]*");
    for (std::sregex_iterator match(sample.json.begin(), sample.json.end(), number), end; match != end; ++match) {
        for (const char* wrong : {"-2", "0", "1", "4", "2147483647", "18446744073709551615", "1e300", "null"}) {
            Sample changed = sample;
            changed.json.replace(match->position(), match->length(), wrong);
            SCOPED_TRACE(changed.json);
            // The result is ignored, as some changes are harmless; problemWith itself checks a
            // model that was accepted.
            problemWith(changed.file());
        }
    }
}

TEST(ModelReading, SurvivesDamagedBytesAndRefusesAFileCutShort) {
    const std::string file = Sample().file();
    // A fixed seed, so that each run damages the file in the same way.
    Random random(7);
    for (size_t at = 0; at < file.size(); ++at) {
        SCOPED_TRACE(at);
        std::string damaged = file;
        damaged[at] = char(random.next());
        problemWith(damaged);

        std::string cut = file.substr(0, at);
        // From 12 bytes on the header is complete, and its length field is set to the cut size.
        // The reader then cannot stop at a wrong total and has to notice that a chunk is missing
        // or runs out.
        if (at >= 12) cut.replace(8, 4, bytesOf<uint32_t>({uint32_t(at)}));
        EXPECT_NE(problemWith(cut), "");
    }
}

}  // namespace
}  // namespace engine
