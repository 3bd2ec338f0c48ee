/*
 * Draws thirty beads once through one instanced renderer and once as separate objects, then
 * compares the two frames pixel by pixel. Both halves work from the same list of poses, so the
 * random values may be anything within their ranges.
 */
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/core/Random.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

class InstancedMeshRendererTest : public DrawingTest {};

TEST_F(InstancedMeshRendererTest, OneInstancedDrawMakesTheSamePixelsAsSeparateDraws) {
    const AssetRef<Mesh> bead = Sphere(0.09f, *Color::FromHex("#FF7FA5"));
    const AssetRef<Material> lit = Material::Create("Lit");
    std::vector<Mat4> poses;
    for (int copy = 0; copy < 30; ++copy)
        poses.push_back(Trs({Random::Range(-0.7f, 0.7f), Random::Range(-1.6f, 1.6f), Random::Range(4.f, 6.f)},
                            Random::Rotation(), Vec3(Random::Range(0.6f, 1.4f))));
    const Vec3 offset{0.1f, -0.2f, 0.3f};
    AddCamera(false);

    SceneObject& holder = SceneObject::Create("Beads");
    holder.SetPosition(offset);
    auto& instanced = holder.Add<InstancedMeshRenderer>();
    instanced.mesh = bead;
    instanced.materials = {lit};
    for (const Mat4& pose : poses)
        instanced.AddInstance(pose);
    const Image together = DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
    // The instanced beads must be gone before the second frame, or they would hide missing
    // separate ones.
    holder.DestroyNow();

    for (const Mat4& pose : poses) {
        // A material of its own keeps each copy from sharing a draw with the others.
        SceneObject& object = Show(bead, lit->Copy(), offset).Object();
        object.SetLocalPosition(offset + Vec3(pose[3]));
        // The scale is uniform, so the first column's length is the scale; dividing by it leaves a
        // pure rotation, which quat_cast needs.
        object.SetLocalRotation(glm::quat_cast(glm::mat3(pose) / glm::length(Vec3(pose[0]))));
        object.SetLocalScale(glm::length(Vec3(pose[0])));
    }
    const Image apart = DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 30);

    int coloured = 0;
    for (int y = 0; y < together.height; ++y)
        for (int x = 0; x < together.width; ++x) {
            coloured += together.GetPixel(x, y) != Color::black;
            ASSERT_TRUE(NearColor(together.GetPixel(x, y), apart.GetPixel(x, y), 1.5f / 255.f)) << x << ", " << y;
        }
    // Two black frames would agree as well, so enough pixels must show a bead.
    EXPECT_GT(coloured, 300);
}

} // namespace
} // namespace velmora
