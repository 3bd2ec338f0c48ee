/*
 * Builds small GLB files in memory, parses them and checks what the reader makes of them: the
 * file's right-handed space becomes a left-handed one by negating x, which also calls for
 * reversing each triangle's index order. One tetrahedron serves as the sound file that several
 * tests parse, pose or damage. The last test reads tool models from the content and checks their
 * facing and how the knife lies.
 */
#include "engine/render/ModelData.h"
#include "support/EngineTest.h"
#include "support/GlbFile.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::HasSubstr;

/// A tetrahedron with a flat normal on each face, wound as glTF winds fronts: counter-clockwise, right-handed.
GlbFile Tetrahedron() {
    const Vec3 a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0}, d{0, 0, 1};
    const Vec3 faces[4][3] = {{a, c, b}, {a, b, d}, {a, d, c}, {b, c, d}};
    std::vector<float> positions, normals;
    // Each face gets three vertices of its own, because a shared corner could hold only one
    // normal; that makes 12 vertices, indexed in order.
    for (const auto& face : faces) {
        const Vec3 normal = glm::normalize(glm::cross(face[1] - face[0], face[2] - face[0]));
        for (const Vec3& corner : face) {
            positions.insert(positions.end(), {corner.x, corner.y, corner.z});
            normals.insert(normals.end(), {normal.x, normal.y, normal.z});
        }
    }
    const std::vector<uint16_t> indices{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    GlbFile file;
    // Braced lists are evaluated in order, so the positions become accessor 0, the normals 1 and
    // the indices 2, which the table of damages further down counts on.
    Json primitive = {{"attributes", {{"POSITION", file.Floats(positions, 3)}, {"NORMAL", file.Floats(normals, 3)}}},
                      {"indices", file.Indices(indices)}};
    file.json["meshes"] = {{{"name", "Tetrahedron"}, {"primitives", {primitive}}}};
    file.json["nodes"] = {{{"name", "Body"}, {"mesh", 0}}};
    file.json["scenes"] = {{{"nodes", {0}}}};
    return file;
}

Vec3 Centroid(std::span<const Vec3> points) {
    Vec3 sum;
    for (const Vec3& point : points)
        sum += point;
    return sum / static_cast<float>(points.size());
}

/// How many triangles face away from their own vertex normals.
int TrianglesAgainstTheirNormals(const ModelData::MeshPart& mesh) {
    int against = 0;
    for (const auto& triangles : mesh.submeshes)
        for (size_t corner = 0; corner < triangles.size(); corner += 3) {
            const Vec3 a = mesh.positions[triangles[corner]], b = mesh.positions[triangles[corner + 1]],
                       c = mesh.positions[triangles[corner + 2]];
            const Vec3 normals = mesh.normals[triangles[corner]] + mesh.normals[triangles[corner + 1]] +
                                 mesh.normals[triangles[corner + 2]];
            // A triangle without area gives 0 and counts as wrong too.
            against += glm::dot(glm::cross(b - a, c - a), normals) <= 0.f;
        }
    return against;
}

TEST(ModelDataTest, TheMirrorKeepsFacesOutwardAndFrontsClockwiseOnScreen) {
    const ModelData model = ModelData::Parse(Tetrahedron().Write(), "tetrahedron");
    ASSERT_EQ(model.meshes.size(), 1u);
    const ModelData::MeshPart& mesh = model.meshes[0];
    // Vertices keep the file's order: the first face is a, c, b, so vertex 1 is c and vertex 2 is
    // b, whose x of 1 turns to -1.
    EXPECT_EQ(mesh.positions[1], Vec3(0, 1, 0));
    EXPECT_EQ(mesh.positions[2], Vec3(-1, 0, 0)) << "glTF's +X is our left";
    EXPECT_EQ(TrianglesAgainstTheirNormals(mesh), 0);

    // Seen by cameras all round it, each face towards the camera is clockwise on the screen, whose y is up.
    const Vec3 middle = Centroid(mesh.positions);
    const std::vector<uint32_t>& triangles = mesh.submeshes.at(0);
    for (const Vec3& eye : {Vec3(0.2f, 0.3f, -5), Vec3(4, 3, 2), Vec3(-3, -4, 1), Vec3(1, 5, 5)}) {
        // The conjugate of a unit quaternion is its inverse, so this takes world directions into
        // the camera's space, where +Z looks ahead.
        const Quat view = glm::conjugate(LookRotation(middle - eye));
        int facing = 0;
        for (size_t corner = 0; corner < triangles.size(); corner += 3) {
            const Vec3 corners[3] = {mesh.positions[triangles[corner]], mesh.positions[triangles[corner + 1]],
                                     mesh.positions[triangles[corner + 2]]};
            const Vec3 outward = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
            // The middle lies inside the solid, so the way from it to a face's centre points
            // outward whichever face it is.
            EXPECT_GT(glm::dot(outward, Centroid(corners) - middle), 0.f);
            Vec2 screen[3];
            for (int i = 0; i < 3; ++i) {
                const Vec3 seen = view * (corners[i] - eye);
                // Dividing by depth projects the corner; the eyes are far enough away for the
                // depths to be positive.
                screen[i] = Vec2(seen) / seen.z;
            }
            const Vec2 ab = screen[1] - screen[0], ac = screen[2] - screen[0];
            // With y up, a negative cross product is a clockwise turn: (0, 0), (0, 1), (1, 0)
            // gives 0 * 0 - 1 * 1 = -1.
            const bool clockwise = ab.x * ac.y - ab.y * ac.x < 0.f;
            const bool towards = glm::dot(outward, eye - corners[0]) > 0.f;
            EXPECT_EQ(clockwise, towards) << "from " << eye.x << " " << eye.y << " " << eye.z;
            facing += towards;
        }
        // Without a face towards this eye, the loop would prove nothing about fronts.
        EXPECT_GT(facing, 0);
    }
}

// The child index 1 holds only when this node comes first in the file and its child second.
Json TurnedNode(bool asMatrix) {
    // The sine and cosine of 45 degrees, half the quarter turn, used as y and w of a quaternion
    // stored as x, y, z, w.
    const float half = std::sqrt(0.5f);
    if (!asMatrix)
        return {{"name", "Arm"}, {"translation", {1, 2, 3}}, {"rotation", {0, half, 0, half}}, {"children", {1}}};
    // The same pose: a quarter turn about +Y that takes +Z to +X in the file's space, then the move.
    return {{"name", "Arm"}, {"matrix", {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 2, 3, 1}}, {"children", {1}}};
}

TEST(ModelDataTest, PosesAreMirroredWhetherWrittenAsPartsOrAsAMatrix) {
    for (const bool asMatrix : {false, true}) {
        GlbFile file = Tetrahedron();
        file.json["nodes"] = {TurnedNode(asMatrix),
                              {{"name", "Hand"}, {"translation", {0, 0, 2}}, {"scale", {2, 2, 2}}}};
        const ModelData model = ModelData::Parse(file.Write(), "arm");
        ASSERT_EQ(model.nodes.size(), 2u);
        const ModelData::Node& arm = model.nodes[0];
        const ModelData::Node& hand = model.nodes[1];
        const Mat4 world = Trs(arm.position, arm.rotation, arm.scale) * Trs(hand.position, hand.rotation, hand.scale);
        // In the file the hand is at (1, 2, 3) + (2, 0, 0); in the mirror its x changes sign.
        const Vec3 handAt = MultiplyPoint(world, Vec3());
        EXPECT_NEAR(glm::distance(handAt, Vec3(-3, 2, 3)), 0.f, 1e-5f) << "matrix " << asMatrix;
        // The hand's scale makes +Z 2 long, the arm turns it to +X and the mirror makes that -X.
        EXPECT_NEAR(glm::distance(MultiplyVector(world, axisZ), Vec3(-2, 0, 0)), 0.f, 1e-5f);
        EXPECT_EQ(model.roots, std::vector<size_t>{0});
        EXPECT_EQ(arm.children, std::vector<size_t>{1});
    }
}

TEST(ModelDataTest, TwoUvSetsColoursAndASubmeshPerMaterialSurvive) {
    GlbFile file;
    const std::vector<float> square{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    const std::vector<float> uv0{0, 0, 1, 0, 1, 0.25f, 0, 0.25f};
    const std::vector<float> uv1{0.5f, 0.5f, 0.75f, 0.5f, 0.75f, 1, 0.5f, 1};
    const std::vector<uint8_t> colors{255, 255, 255, 255, 55, 55, 55, 128, 0, 0, 0, 0, 255, 0, 0, 255};
    const std::vector<uint16_t> indices{0, 1, 2, 0, 2, 3};
    // Adds fresh accessors at each call, so the parts have vertices of their own even where the
    // numbers are the same.
    const auto primitive = [&](int material, bool textured) {
        Json attributes = {{"POSITION", file.Floats(square, 3)}};
        if (textured)
            attributes.update({{"TEXCOORD_0", file.Floats(uv0, 2)},
                               {"TEXCOORD_1", file.Floats(uv1, 2)},
                               {"COLOR_0", file.Bytes(colors)}});
        return Json{{"attributes", attributes}, {"indices", file.Indices(indices)}, {"material", material}};
    };
    file.json["materials"] = {{{"name", "Icing"}}, {{"name", "Sponge"}}};
    file.json["meshes"] = {
        {{"name", "Cake"}, {"primitives", {primitive(0, true), primitive(1, false), primitive(0, true)}}}};
    file.json["nodes"] = {{{"name", "Cake"}, {"mesh", 0}}};

    const ModelData model = ModelData::Parse(file.Write(), "cake");
    ASSERT_EQ(model.meshes.size(), 1u);
    const ModelData::MeshPart& mesh = model.meshes[0];
    EXPECT_EQ(mesh.materials, (std::vector<std::string>{"Icing", "Sponge"}));
    ASSERT_EQ(mesh.positions.size(), 12u);
    ASSERT_EQ(mesh.submeshes.size(), 2u);
    // The first and third parts share material 0 and so one submesh. The third part's vertices
    // start at 8, after two parts of 4, and each triangle's last two indices are swapped: 0, 1, 2
    // becomes 8, 10, 9.
    EXPECT_EQ(mesh.submeshes[0], (std::vector<uint32_t>{0, 2, 1, 0, 3, 2, 8, 10, 9, 8, 11, 10}));
    EXPECT_EQ(mesh.submeshes[1], (std::vector<uint32_t>{4, 6, 5, 4, 7, 6}));
    ASSERT_EQ(mesh.uv0.size(), 12u);
    ASSERT_EQ(mesh.uv1.size(), 12u);
    EXPECT_EQ(mesh.uv0[2], Vec2(1, 0.75f)) << "the file's v runs down from the top";
    EXPECT_EQ(mesh.uv1[1], Vec2(0.75f, 0.5f));
    EXPECT_EQ(mesh.uv1[10], Vec2(0.75f, 0));
    EXPECT_EQ(mesh.uv0[5], Vec2()) << "a part without UVs gets zeros";
    EXPECT_NEAR(mesh.colors[0].g, 1.f, 1e-6f);
    // 55 / 255 is 0.216 in linear light, which the sRGB curve turns into 0.5; alpha is not a light
    // value and stays at 128 / 255.
    EXPECT_NEAR(mesh.colors[1].r, 0.5f, 0.01f) << "colours are displayed, not linear";
    EXPECT_NEAR(mesh.colors[1].a, 128.f / 255.f, 1e-6f);
    // Vertex 5 belongs to the second part, which brings no colours.
    EXPECT_EQ(mesh.colors[5], Color::white);
    for (const Vec3& normal : mesh.normals)
        EXPECT_NEAR(glm::distance(normal, axisZ), 0.f, 1e-6f) << "made from the triangles when the file has none";
}

TEST(ModelDataTest, ABrokenFileIsRefusedWithWhatIsWrong) {
    // The sound file has 12 positions of 12 bytes, 144 in all, so an offset of 140 leaves too
    // little. Cut to 6 vertices, it has none for the indices 6 to 11. Node 0 as its own child is
    // reached both as a root and as a child.
    const struct {
        const char* problem;
        std::function<void(Json&)> damage;
    } cases[] = {
        {"past the end of their buffer", [](Json& json) { json["accessors"][0]["count"] = 1000000; }},
        {"past the end of their buffer", [](Json& json) { json["accessors"][0]["byteOffset"] = 140; }},
        {"more elements than a model may",
         [](Json& json) {
             // Without a buffer view there is no data for the count to overrun, so a limit on the
             // count itself has to refuse it.
             json["accessors"][0].erase("bufferView");
             json["accessors"][0]["count"] = 1u << 30;
         }},
        {"outside the file's buffers", [](Json& json) { json["bufferViews"][0]["byteLength"] = 1u << 30; }},
        {"has 11 values for 12 positions", [](Json& json) { json["accessors"][1]["count"] = 11; }},
        {"names a vertex that it does not have",
         [](Json& json) { json["accessors"][0]["count"] = json["accessors"][1]["count"] = 6; }},
        {"reached twice", [](Json& json) { json["nodes"][0]["children"] = {0}; }},
        {"names a child that is not there", [](Json& json) { json["nodes"][0]["children"] = {7}; }},
        {"points or lines", [](Json& json) { json["meshes"][0]["primitives"][0]["mode"] = 1; }},
        {"../../secret.bin",
         [](Json& json) { json["buffers"].push_back({{"uri", "../../secret.bin"}, {"byteLength", 4}}); }},
    };
    for (const auto& [problem, damage] : cases) {
        // A fresh file for each case, so that one damage does not hide another.
        GlbFile file = Tetrahedron();
        damage(file.json);
        EXPECT_THAT([&] { ModelData::Parse(file.Write(), "broken.glb"); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("broken.glb"), HasSubstr(problem))))
            << problem;
    }
    EXPECT_THROW(ModelData::Parse("solid cake", "text.glb"), std::runtime_error);
}

using ModelContentTest = EngineTest;

TEST_F(ModelContentTest, TheBakedToolsFaceOutwardAndPointAlongZ) {
    for (const char* name :
         {"CakeStand", "Knife", "PipingBag", "DecorationBag", "SprayCan", "ShakerTop", "ShakerSide"}) {
        // A model that is not there gives an empty result and no exception, as Whisk shows below,
        // so the result is tested before use.
        const auto model = ModelData::Read(std::string("Models/Tools/") + name);
        ASSERT_TRUE(model) << name;
        for (const ModelData::MeshPart& mesh : model->meshes)
            EXPECT_EQ(TrianglesAgainstTheirNormals(mesh), 0) << name << " " << mesh.name;
    }
    // A hand tool works at its origin, and its body lies behind it.
    const auto knife = ModelData::Read("Models/Tools/Knife");
    // The farthest starts below 0 on purpose: from 0, a knife that ended short of its origin would
    // still pass.
    float nearest = 0.f, farthest = -1.f;
    for (const ModelData::MeshPart& mesh : knife->meshes)
        for (const Vec3& point : mesh.positions) {
            nearest = std::min(nearest, point.z);
            farthest = std::max(farthest, point.z);
        }
    EXPECT_NEAR(nearest, -1.3f, 1e-3f);
    EXPECT_NEAR(farthest, 0.f, 1e-3f);
    EXPECT_FALSE(ModelData::Read("Models/Tools/Whisk"));
}

} // namespace
} // namespace velmora
