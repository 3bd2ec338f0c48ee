/*
 * Checks view culling first as geometry, by asking a frustum built from a camera's matrices about
 * single boxes, then through whole frames, by counting the draw calls and triangles they cost. The
 * second test draws its scene before and after adding things mostly out of view, so its checks
 * depend on that order.
 */
#include "engine/render/Frustum.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

constexpr Color red{1.f, 0.f, 0.f, 1.f};

/// A unit cube around the origin.
constexpr Box3 cube{Vec3(-0.5f), Vec3(0.5f)};

class FrustumTest : public DrawingTest {
protected:
    // Projection times view takes world space to clip space, so the boxes are tested with world
    // matrices. The result is a snapshot: a camera that turns needs a new one.
    static Frustum ViewOf(const Camera& camera) { return Frustum(camera.ProjectionMatrix() * camera.ViewMatrix()); }
};

// The deep camera sees 2.89 up and 1.62 across at a distance of 5; the flat one 1 up and 0.56 across, to 1000 ahead.
TEST_F(FrustumTest, KeepsWhatTouchesTheViewAndDropsWhatLiesWhollyOutside) {
    Camera& deep = AddCamera(false, "Deep");
    deep.farClipPlane = 10.f;
    Camera& flat = AddCamera(true, "Flat");
    struct Case {
        const char* name;
        const Camera& camera;
        Mat4 model;
        bool seen;
    };
    const Quat none{};
    // Off to the right, the unit cube starts at x = 2 and reaches z = 5.5, where the view extends
    // 1.79 across, so it is out; moved to x = 2 it starts at 1.5, inside the 1.62 at its centre.
    // Around the camera, the box spans 15 each way and has no corner in view, so a test of corners
    // alone would drop it.
    for (const Case& box : {
             Case{"ahead", deep, Trs({0.f, 0.f, 5.f}, none, Vec3(1.f)), true},
             Case{"behind", deep, Trs({0.f, 0.f, -5.f}, none, Vec3(1.f)), false},
             Case{"across the near plane", deep, Trs({0.f, 0.f, 0.2f}, none, Vec3(1.f)), true},
             Case{"beyond the far plane", deep, Trs({0.f, 0.f, 11.f}, none, Vec3(1.f)), false},
             Case{"across the far plane", deep, Trs({0.f, 0.f, 10.3f}, none, Vec3(1.f)), true},
             Case{"off to the right", deep, Trs({2.5f, 0.f, 5.f}, none, Vec3(1.f)), false},
             Case{"over the right edge", deep, Trs({2.f, 0.f, 5.f}, none, Vec3(1.f)), true},
             Case{"above", deep, Trs({0.f, 4.f, 5.f}, none, Vec3(1.f)), false},
             Case{"stretched into view", deep, Trs({2.5f, 0.f, 5.f}, none, {3.f, 1.f, 1.f}), true},
             Case{"long, beside", deep, Trs({2.5f, 0.f, 5.f}, none, {0.1f, 0.1f, 3.f}), false},
             Case{"long, turned into view", deep, Trs({2.5f, 0.f, 5.f}, Euler(0.f, 90.f, 0.f), {0.1f, 0.1f, 3.f}),
                  true},
             Case{"around the camera", deep, Trs({}, none, Vec3(30.f)), true},
             Case{"flat, inside", flat, Trs({0.5f, 0.f, 500.f}, none, Vec3(0.2f)), true},
             Case{"flat, beside", flat, Trs({1.f, 0.f, 5.f}, none, Vec3(0.2f)), false},
             Case{"flat, behind", flat, Trs({0.f, 0.f, -1.f}, none, Vec3(0.2f)), false},
         })
        EXPECT_EQ(ViewOf(box.camera).MaySee(cube, box.model), box.seen) << box.name;

    deep.Object().SetLocalEuler({0.f, 180.f, 0.f});
    EXPECT_TRUE(ViewOf(deep).MaySee(cube, Trs({0.f, 0.f, -5.f}, none, Vec3(1.f))));
    EXPECT_FALSE(ViewOf(deep).MaySee(cube, Trs({0.f, 0.f, 5.f}, none, Vec3(1.f))));
    // A frustum made from no camera rejects nothing, even a box a million units behind.
    EXPECT_TRUE(Frustum().MaySee(cube, Trs({0.f, 0.f, -1e6f}, none, Vec3(1.f))));
}

TEST_F(FrustumTest, ACameraDrawsNothingOfWhatItCannotSeeAndTheSamePixels) {
    AddCamera(false);
    Show(Square(0.5f), Unlit(red), {0.f, 0.f, 5.f}, "Seen");
    const Image alone = DrawFrame();
    ASSERT_EQ(Graphics::LastFrame().drawCalls, 1);
    ASSERT_EQ(Graphics::LastFrame().triangles, 2);

    Show(Sphere(1.f, red), Unlit(red), {0.f, 0.f, -5.f}, "Behind");
    Show(Sphere(1.f, red), Unlit(red), {9.f, 0.f, 5.f}, "Aside");
    SceneObject& beads = SceneObject::Create("Beads");
    auto& instanced = beads.Add<InstancedMeshRenderer>();
    instanced.mesh = Sphere(0.1f, red);
    instanced.materials = {Unlit(red)};
    instanced.AddInstance({0.f, 0.f, -3.f});
    instanced.AddInstance({0.f, 1.2f, 4.f});
    instanced.AddInstance({0.f, 0.f, 2000.f});
    const Image crowded = DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);
    // Instances are culled one by one: the beads behind the camera and beyond its far plane cost
    // no triangles, yet stay in the renderer's list.
    EXPECT_EQ(Graphics::LastFrame().triangles, 2 + instanced.mesh->TriangleCount(0));
    EXPECT_EQ(instanced.InstanceCount(), 3);

    int differing = 0;
    for (int y = 0; y < alone.height; ++y)
        for (int x = 0; x < alone.width; ++x)
            differing += alone.GetPixel(x, y) != crowded.GetPixel(x, y);
    // A bead of radius 0.1 at distance 4 covers about 24 pixels, so 40 leaves room for its edge.
    EXPECT_GT(differing, 0) << "the bead in view shows";
    EXPECT_LT(differing, 40) << "nothing else does";
}

} // namespace
} // namespace velmora
