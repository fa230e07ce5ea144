/*
 * Checks the data behind the renderers: primitive meshes, materials, bounds and skinning. Most
 * tests read that state from a spawned scene without drawing; the skinning test alone also takes
 * screenshots, to compare the picture with the computed bounds. Materials and meshes may be
 * shared, so several tests change one user and then look at another.
 */
#include "engine/render/renderer.h"

#include "engine/render/primitives.h"
#include "engine/render/render_tweens.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

using RendererTest = SceneTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(RendererTest, PrimitivesAreOneUnitAcrossAndFaceOutwards) {
    for (const Primitive& primitive : primitives()) {
        const MeshData mesh = primitive.make();
        EXPECT_NEAR(mesh.bounds().size.x, 1, 1e-4) << primitive.name;
        const std::vector<uint32_t>& indices = mesh.subMeshes.at(0);
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = mesh.positions[indices[i]];
            const Vec3 front = glm::cross(mesh.positions[indices[i + 1]] - a, mesh.positions[indices[i + 2]] - a);
            // The cross product points to the side from which the corners run in front order, so
            // it must agree with the normal. The small negative limit admits triangles without
            // area, whose product is zero.
            ASSERT_GT(glm::dot(front, mesh.normals[indices[i]]), -1e-6f) << primitive.name;
        }
    }
}

TEST_F(RendererTest, AnOwnMaterialChangesNoOtherRendererAndSurvivesInACopy) {
    writeContent("paint.yaml", "{asset: Material, color: '#0000ff'}");
    const auto first = spawn<MeshRenderer>("components: [MeshRenderer: {material: paint}]");
    // Asking the renderer for its material gives it one of its own, so the tween leaves `paint`
    // blue.
    tween::color(first->material(), Color::RED, 0.1f);
    advance(0.2f);
    EXPECT_EQ(require<Material>("paint")->color, Color::BLUE);

    const auto copy = instantiate(first);
    const Ref<Material> own = first->material();
    destroy(first->object());
    // Destruction takes effect at the end of the frame; the first renderer's material goes with
    // it, while the copy holds another.
    step();
    EXPECT_FALSE(own);
    EXPECT_EQ(copy->material()->color, Color::RED);
}

TEST_F(RendererTest, RecolorRepaintsANamedMaterialOfOneInstanceOnly) {
    writeContent("Shirt.yaml", "{asset: Material, gloss: 1}");
    writeContent("doll.yaml", R"(
components: [Recolor: {Shirt: "#00ff00"}]
children: {Body: {components: [MeshRenderer: {materials: [{name: Skin}, Shirt]}]}})");
    spawn("children: {A: {template: doll, components: [Recolor: {Shirt: '#ff0000'}]}, B: {template: doll}}");
    // A's own Recolor entry wins over the template's green, and only the colour changes: the gloss
    // of 1 comes from Shirt.yaml.
    const List<Ref<Material>>& repainted = at<Renderer>("A/Body")->materials;
    EXPECT_EQ(repainted[0]->color, Color::WHITE);
    EXPECT_EQ(repainted[1]->color, Color::RED);
    EXPECT_EQ(repainted[1]->gloss, 1);
    EXPECT_EQ(at<Renderer>("B/Body")->materials[1]->color, Color::GREEN);
    EXPECT_THAT([] { parseTemplate("{base: doll, components: [Recolor: {Hat: '#ff0000'}]}"); },
                ThrowsMessage<Error>(HasSubstr("Shirt, Skin")));
}

TEST_F(RendererTest, VisibilityFollowsBoundsWithoutDrawing) {
    const auto camera = spawn<Camera>("components: [Camera]");
    const auto box = spawn<Renderer>("{position: [0, 0, 5], scale: 2, components: [MeshRenderer: primitives/cube]}");
    EXPECT_THAT(box->bounds().min(), IsNear({-1, -1, 4}));
    EXPECT_TRUE(box->isVisible());
    camera->transform().setEulerAngles({0, 90, 0});
    EXPECT_FALSE(box->isVisible());
}

TEST_F(DrawingTest, ASkinnedMeshFollowsItsBonesAndBlendShapes) {
    spawn("{position: [0, 0, -10], components: [Camera: {orthographic: true}]}");
    const std::unique_ptr<Mesh> mesh = require<Mesh>("primitives/quad")->copy();
    // The top corners follow bone 1 alone, the bottom ones bones 0 and 1 by half each.
    const BoneWeights top{{1}, {1, 0, 0, 0}}, bottom{{0, 1}, {0.5f, 0.5f, 0, 0}};
    mesh->boneWeights = {top, bottom, top, bottom};
    // Bone 1 rests at y = 1, and its bind pose takes that unit off again, so the unmoved skeleton
    // leaves the quad as it was.
    mesh->bindPoses = {Mat4(), glm::translate(Mat4(), -UP)};
    mesh->blendShapes = {{"Wide", {{2, RIGHT * 4.f}, {3, RIGHT * 4.f}}}};
    const auto skin = spawn<SkinnedMeshRenderer>(R"(
components: [SkinnedMeshRenderer: {bones: [Root, Tip], material: {color: "#ff0000", lit: false}}]
children: {Root: {}, Tip: {position: [0, 1, 0]}})");
    skin->mesh = *mesh;
    EXPECT_THAT(skin->bounds().size, IsNear({1, 1, 0}));
    EXPECT_THAT(screenshot().pixel(70, 70), testing::Not(LooksLike(Color::RED)));

    at<Transform>("Tip")->setLocalPosition({0, 3, 0});
    skin->setBlendShapeWeight(0, 50);
    // Tip has risen by 2, which lifts the top from 0.5 to 2.5 and the bottom, at half weight, from
    // -0.5 to 0.5. The shape at 50 percent moves the right side by half of 4, from 0.5 to 2.5.
    // Pixel (70, 70) is the point (2, 2), now inside.
    EXPECT_THAT(skin->bounds().min(), IsNear({-0.5f, 0.5f, 0}));
    EXPECT_THAT(skin->bounds().max(), IsNear({2.5f, 2.5f, 0}));
    EXPECT_THAT(screenshot().pixel(70, 70), LooksLike(Color::RED));
    EXPECT_THROW(skin->setBlendShapeWeight(1, 50), Error);
}

}  // namespace
}  // namespace engine
