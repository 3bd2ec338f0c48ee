/*
 * Loads GLB models through Assets and checks the templates, meshes and materials that come out,
 * then draws one to see which side shows. The first test reads models from Models/Tools; the rest
 * write their own small files. WriteContent has to run before Load, which is given a path without
 * extension and finds materials by the names stored in the model. The importer reverses the
 * winding and flips v, so expected indices and texture coordinates can differ from the ones
 * written.
 */
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/DrawingTest.h"
#include "support/GlbFile.h"

namespace velmora {
namespace {

constexpr Color red{1.f, 0.f, 0.f, 1.f};

class ModelImportTest : public DrawingTest {
protected:
    /// A square of half size 0.5 at the origin, wound counter-clockwise as seen from the file's +Z.
    void WriteSquareModel() {
        GlbFile file;
        const std::vector<float> corners{-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0};
        // Both triangles run the same way round and share the diagonal from corner 0 to corner 2,
        // so the square has a single front side.
        const std::vector<uint16_t> indices{0, 1, 2, 0, 2, 3};
        file.json["materials"] = {{{"name", "Flat"}}};
        file.json["meshes"] = {{{"primitives",
                                 {{{"attributes", {{"POSITION", file.Floats(corners, 3)}}},
                                   {"indices", file.Indices(indices)},
                                   {"material", 0}}}}}};
        file.json["nodes"] = {{{"name", "Card"}, {"mesh", 0}}};
        WriteContent("Models/Test/Card.glb", file.Write());
        // The file name has to match the material name "Flat" in the model, since that is how the
        // shader and colour are found.
        WriteContent("Models/Materials/Flat.json", R"({"shader": "Unlit", "colors": {"_Color": "#FF0000"}})");
    }
};

TEST_F(ModelImportTest, AModelBecomesATemplateOfRenderersWithSharedMeshes) {
    const AssetRef<ObjectTemplate> stand = Assets::Load<ObjectTemplate>("Models/Tools/CakeStand");
    ASSERT_TRUE(stand);
    const SceneObject& root = stand->Root();
    EXPECT_EQ(root.name, "CakeStand");
    ASSERT_EQ(root.ChildCount(), 3);
    EXPECT_EQ(root.Child(0).name, "Stand");
    EXPECT_EQ(root.Child(1).name, "FootShadow");
    EXPECT_EQ(root.Child(1).LocalPosition(), Vec3(0.f, -0.56f, 0.f));

    const MeshRenderer* china = root.Child(0).Get<MeshRenderer>();
    ASSERT_TRUE(china && china->mesh);
    EXPECT_EQ(china->mesh->SubmeshCount(), 2);
    // Materials run parallel to the submeshes: entry 0 paints submesh 0 and entry 1 submesh 1.
    ASSERT_EQ(china->materials.size(), 2u);
    EXPECT_EQ(china->materials[0]->name, "Glossy");
    EXPECT_EQ(china->materials[1]->name, "Gold");
    const AssetRef<Material> glossy = Assets::Load<Material>("Models/Materials/Glossy");
    EXPECT_EQ(china->materials[0]->GetFloat("_Gloss"), glossy->GetFloat("_Gloss"));
    EXPECT_EQ(root.Child(1).Get<MeshRenderer>()->materials[0], root.Child(2).Get<MeshRenderer>()->materials[0])
        << "the two shadows share the model's Shadow";
    // Each model paints with its own copies, so that texturing one tool leaves the others as they were.
    const AssetRef<ObjectTemplate> bag = Assets::Load<ObjectTemplate>("Models/Tools/PipingBag");
    const AssetRef<Material> trim = bag->Root().Find("Trim")->Get<MeshRenderer>()->materials[0];
    EXPECT_EQ(trim->name, "Glossy");
    EXPECT_NE(trim, china->materials[0]);
    EXPECT_NE(trim, glossy);
    EXPECT_NEAR(china->mesh->Bounds().max.y, 0.026f, 1e-3f) << "the top is at 0, with a gilded rim above it";

    // Instances are new objects, but they point at the template's mesh, so the geometry exists
    // once however many stands are placed.
    SceneObject& first = stand->Instantiate();
    SceneObject& second = stand->Instantiate();
    EXPECT_EQ(first.Child(0).Get<MeshRenderer>()->mesh, second.Child(0).Get<MeshRenderer>()->mesh);
    EXPECT_EQ(Assets::Load<ObjectTemplate>("Models/Tools/CakeStand"), stand);
}

TEST_F(ModelImportTest, TwoUvSetsAndASubmeshPerMaterialReachTheMesh) {
    GlbFile file;
    const std::vector<float> corners{0, 0, 0, 1, 0, 0, 1, 1, 0};
    const std::vector<float> uv0{0, 0, 1, 0, 1, 1};
    const std::vector<float> uv1{0.25f, 0.25f, 0.5f, 0.25f, 0.5f, 0.5f};
    const std::vector<uint16_t> indices{0, 1, 2};
    // Every call adds the three corners to the file anew, so two parts make a mesh of 6 vertices:
    // 0 to 2 belong to the first part, 3 to 5 to the second.
    const auto part = [&](int material) {
        return Json{{"attributes",
                     {{"POSITION", file.Floats(corners, 3)},
                      {"TEXCOORD_0", file.Floats(uv0, 2)},
                      {"TEXCOORD_1", file.Floats(uv1, 2)}}},
                    {"indices", file.Indices(indices)},
                    {"material", material}};
    };
    file.json["materials"] = {{{"name", "Flat"}}, {{"name", "Glossy"}}};
    file.json["meshes"] = {{{"primitives", {part(0), part(1)}}}};
    file.json["nodes"] = {{{"name", "Parts"}, {"mesh", 0}}};
    WriteContent("Models/Test/Parts.glb", file.Write());
    WriteContent("Models/Materials/Flat.json", R"({"shader": "Unlit"})");

    const MeshRenderer* renderer =
        Assets::Load<ObjectTemplate>("Models/Test/Parts")->Root().Child(0).Get<MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh);
    const Mesh& mesh = *renderer->mesh;
    EXPECT_EQ(mesh.SubmeshCount(), 2);
    // The second part's indices 0, 1, 2 are moved up by the 3 vertices before them to 3, 4, 5;
    // swapping the last two then reverses the winding, which gives 3, 5, 4.
    EXPECT_EQ(std::vector<uint32_t>(mesh.Indices(1).begin(), mesh.Indices(1).end()), (std::vector<uint32_t>{3, 5, 4}));
    ASSERT_EQ(mesh.uv1.size(), 6u);
    // The file has (1, 1) for this corner; v is counted from the other end, so 1 becomes 1 - 1 =
    // 0.
    EXPECT_EQ(mesh.uv0[2], Vec2(1, 0));
    EXPECT_EQ(mesh.uv1[5], Vec2(0.5f, 0.5f));
    ASSERT_EQ(renderer->materials.size(), 2u);
    EXPECT_EQ(renderer->materials[0]->GetShader()->name, "Unlit");
    EXPECT_EQ(renderer->materials[1]->name, "Glossy");
}

TEST_F(ModelImportTest, AModelShowsItsFrontFacesAndCullsItsBack) {
    WriteSquareModel();
    const AssetRef<ObjectTemplate> card = Assets::Load<ObjectTemplate>("Models/Test/Card");
    ASSERT_TRUE(card);
    card->Instantiate();
    // The file's front faces its +Z, which is ours too: a camera on +Z looking back sees it, one on -Z does not.
    Camera& camera = AddCamera();
    camera.Object().SetPosition({0.f, 0.f, 5.f});
    // Half a turn about y points the camera from z = 5 back at the origin; unturned it looks along
    // +Z, as it does from z = -5 below.
    camera.Object().SetLocalEuler({0.f, 180.f, 0.f});
    EXPECT_TRUE(NearColor(DrawFrame().GetPixel(36, 64), red));
    camera.Object().SetPosition({0.f, 0.f, -5.f});
    camera.Object().SetLocalEuler({0.f, 0.f, 0.f});
    // The square still lies under this pixel, so black means that its back was culled and the
    // background shows.
    EXPECT_TRUE(NearColor(DrawFrame().GetPixel(36, 64), Color::black));
}

// Text that is no GLB gives an empty reference and an error that contains the file's name; a path
// with no file behind it gives an empty reference too.
TEST_F(ModelImportTest, ABrokenModelIsReportedWithItsFile) {
    WriteContent("Models/Test/Broken.glb", "not a model at all");
    EXPECT_FALSE(Assets::TryLoad<ObjectTemplate>("Models/Test/Broken"));
    EXPECT_TRUE(errors.Take("Broken.glb"));
    EXPECT_FALSE(Assets::TryLoad<ObjectTemplate>("Models/Test/Missing"));
}

} // namespace
} // namespace velmora
