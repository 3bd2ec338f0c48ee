/*
 * Checks the contract between a mesh's public arrays and Apply: the arrays may be edited freely,
 * but bounds and drawing follow them only after an Apply that finds them consistent. The first two
 * tests look at the mesh alone; the others draw frames and read pixels near the centre, at 64
 * pixels a unit.
 */
#include "support/DrawingTest.h"

#include <gmock/gmock.h>

#include <functional>

namespace velmora {
namespace {

constexpr Color red{1.f, 0.f, 0.f, 1.f};
constexpr Color blue{0.f, 0.f, 1.f, 1.f};

struct BadMesh {
    const char* name;
    // Makes a square's arrays disagree without calling Apply itself.
    std::function<void(Mesh&)> spoil;
    const char* complaint;
};

class MeshTest : public DrawingTest {};

TEST_F(MeshTest, ApplyRefusesArraysThatDoNotMatchAndKeepsTheOldState) {
    const std::vector<BadMesh> cases{
        {"normals", [](Mesh& mesh) { mesh.normals.resize(2); }, "2 normals for 4 positions"},
        {"colours", [](Mesh& mesh) { mesh.colors.resize(5); }, "5 colours"},
        {"uv1", [](Mesh& mesh) { mesh.uv1.resize(1); }, "1 second texture coordinates"},
        {"index", [](Mesh& mesh) { mesh.SetTriangles(0, {0, 1, 4}); }, "index 4 past its 4 positions"},
    };
    for (const BadMesh& bad : cases) {
        const AssetRef<Mesh> mesh = Square(0.5f);
        const uint32_t version = mesh->Version();
        bad.spoil(*mesh);
        try {
            mesh->Apply();
            // Reached only if Apply does not throw.
            ADD_FAILURE() << bad.name << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(bad.complaint)) << bad.name;
        }
        EXPECT_EQ(mesh->Version(), version) << bad.name;
    }
    // SetTriangles itself refuses a count that is not a multiple of 3 and a submesh that is not
    // there, whereas an index past the positions is only found by Apply.
    EXPECT_THROW(Square()->SetTriangles(0, {0, 1}), std::invalid_argument);
    EXPECT_THROW(Square()->SetTriangles(1, {0, 1, 2}), std::out_of_range);
}

TEST_F(MeshTest, BoundsAndNormalsFollowThePositions) {
    const AssetRef<Mesh> mesh = Triangle({-1.f, 0.f, 2.f}, {0.f, 3.f, 2.f}, {1.f, 0.f, 2.f});
    EXPECT_EQ(mesh->Bounds(), (Box3{{-1.f, 0.f, 2.f}, {1.f, 3.f, 2.f}}));
    mesh->RecalculateNormals();
    // (b - a) x (c - a) is (1, 3, 0) x (2, 0, 0) = (0, 0, -6), scaled to length 1.
    EXPECT_EQ(mesh->normals[0], Vec3(0.f, 0.f, -1.f)) << "towards a camera that sees the front";
    mesh->positions[1].y = 5.f;
    EXPECT_EQ(mesh->Bounds().max.y, 3.f) << "until it is applied";
    mesh->Apply();
    EXPECT_EQ(mesh->Bounds().max.y, 5.f);
}

TEST_F(MeshTest, AnAppliedChangeShowsInTheNextFrame) {
    AddCamera();
    const AssetRef<Mesh> mesh = Square(0.25f);
    mesh->colors.assign(4, red);
    mesh->Apply();
    Show(mesh, Unlit(Color::white), {0.f, 0.f, 5.f});
    EXPECT_TRUE(NearColor(DrawFrame().GetPixel(36, 64), red));

    // The same sizes refill the device's buffers in place; new sizes make them anew.
    mesh->colors.assign(4, blue);
    for (Vec3& position : mesh->positions)
        position.x += 0.5f;
    mesh->Apply();
    Image image = DrawFrame();
    // Half a unit is 32 pixels, so the square has left the centre.
    EXPECT_TRUE(NearColor(image.GetPixel(36 + 32, 64), blue));
    EXPECT_TRUE(NearColor(image.GetPixel(36, 64), Color::black));

    mesh->positions.push_back({0.f, 0.f, 0.f});
    // Arrays in use have to grow with the positions, since Apply compares their lengths.
    mesh->colors.push_back(blue);
    mesh->uv0.push_back({});
    mesh->SetSubmeshCount(2);
    mesh->SetLines(1, {0, 4});
    mesh->Apply();
    image = DrawFrame();
    EXPECT_TRUE(NearColor(image.GetPixel(36 + 32, 64), blue));
    // The submesh of lines adds nothing to the triangle count.
    EXPECT_EQ(Graphics::LastFrame().triangles, 2);
}

TEST_F(MeshTest, ArraysSpoiledAfterApplyAreNotSentToTheDevice) {
    AddCamera();
    const AssetRef<Mesh> mesh = Square(0.25f);
    Show(mesh, Unlit(red), {0.f, 0.f, 5.f});
    mesh->Apply();
    // No frame has been drawn yet, so the first one meets the arrays as they are now, not as Apply
    // saw them, and they must be checked again there.
    mesh->SetTriangles(0, {0, 1, 2, 0, 2, 9});
    EXPECT_TRUE(NearColor(DrawFrame().GetPixel(36, 64), Color::black)) << "not drawn while it does not hold together";
    EXPECT_TRUE(errors.Take("index 9 past its 4 positions"));
    DrawFrame();

    const AssetRef<Mesh> unapplied = Mesh::Create("Unapplied");
    unapplied->positions = {{0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}};
    unapplied->SetSubmeshCount(1);
    unapplied->SetTriangles(0, {0, 1, 2});
    Show(unapplied, Unlit(blue), {0.f, 0.f, 5.f});
    // The pixel is about 0.07 to the right of and above the centre, inside this triangle, which
    // faces the camera; black means that it was left out.
    EXPECT_TRUE(NearColor(DrawFrame().GetPixel(40, 68), Color::black)) << "nothing is drawn before Apply";
}

} // namespace
} // namespace velmora
