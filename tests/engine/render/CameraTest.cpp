/*
 * Checks how cameras map between world, viewport and screen, and what they draw where. The first
 * tests only do sums with points and rays; the later ones draw a frame and read single pixels
 * back. The numbers rest on the 72 x 128 screen of the fixture and on flat cameras that see one
 * unit up and down from the middle, which makes a unit 64 pixels.
 */
#include "engine/platform/Screen.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

constexpr Color red{1.f, 0.f, 0.f, 1.f};
constexpr Color blue{0.f, 0.f, 1.f, 1.f};

class CameraTest : public DrawingTest {};

// Loose enough for the rounding of matrices and their inverses.
bool Near(Vec3 a, Vec3 b) {
    return glm::length(a - b) < 1e-4f;
}

TEST_F(CameraTest, ViewportPointsRunFromTheBottomLeftWithDistanceAhead) {
    Camera& flat = AddCamera(true, "Flat");
    Camera& deep = AddCamera(false, "Deep");
    // Half the height seen at distance 5 with a vertical view of 60 degrees; the width follows
    // from the shape of the screen.
    const float top = 5.f * std::tan(Radians(30.f));
    const float right = top * 72.f / 128.f;
    struct Case {
        const Camera& camera;
        Vec3 viewport;
        Vec3 world;
    };
    for (const Case& point :
         {Case{flat, {0.5f, 0.5f, 5.f}, {0.f, 0.f, 5.f}}, Case{flat, {1.f, 1.f, 5.f}, {0.5625f, 1.f, 5.f}},
          Case{flat, {0.f, 0.25f, 2.f}, {-0.5625f, -0.5f, 2.f}}, Case{deep, {1.f, 1.f, 5.f}, {right, top, 5.f}},
          Case{deep, {0.f, 0.5f, 5.f}, {-right, 0.f, 5.f}}}) {
        // Each pair is checked both ways, so the two functions must be inverses. For the flat
        // camera, a viewport height of 0.25 is halfway down from the middle, hence y = -0.5.
        EXPECT_TRUE(Near(point.camera.ViewportToWorldPoint(point.viewport), point.world)) << point.world.x;
        EXPECT_TRUE(Near(point.camera.WorldToViewportPoint(point.world), point.viewport)) << point.world.x;
    }
    // The third number is the distance ahead in world units and is not scaled to pixels.
    EXPECT_TRUE(Near(flat.WorldToScreenPoint({0.5625f, 1.f, 3.f}), {72.f, 128.f, 3.f}));
}

TEST_F(CameraTest, RaysAndPointsFollowTheCamerasPose) {
    Camera& camera = AddCamera(false);
    camera.Object().SetPosition({1.f, 2.f, 3.f});
    camera.Object().SetLocalEuler({20.f, 70.f, 0.f});
    // (36, 64) is the exact middle of the screen, so the ray must run straight ahead.
    const Ray ray = camera.ScreenPointToRay({36.f, 64.f});
    EXPECT_TRUE(Near(ray.direction, camera.Object().Forward()));
    // The ray starts on the near plane, not at the camera, so distances along it leave out that
    // first stretch.
    EXPECT_NEAR(glm::dot(ray.origin - Vec3(1.f, 2.f, 3.f), ray.direction), camera.nearClipPlane, 1e-4f);
    const Vec3 world{-2.f, 4.f, 9.f};
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world));
}

TEST_F(CameraTest, AScreenNarrowerThanItsShapeWidensTheViewAndKeepsItsWidth) {
    Camera& camera = AddCamera(false);
    camera.keepWidthBelowAspect = 0.5625f;
    const Vec3 edge = camera.ViewportToWorldPoint({1.f, 0.5f, 5.f});
    // The screen is 72 / 128 = 0.5625 wide for its height, just at the limit and not below it, so
    // the view is not widened yet.
    EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(), camera.fieldOfView);
    Screen::SetWindowSize({72, 160}, Screen::defaultDpi);
    EXPECT_TRUE(Near(camera.ViewportToWorldPoint({1.f, 0.5f, 5.f}), edge));
    // At 72 x 160 the width stays as it was, so half the height grows to the half width times 160
    // / 72.
    EXPECT_NEAR(camera.ViewportToWorldPoint({0.5f, 1.f, 5.f}).y, edge.x * 160.f / 72.f, 1e-4f);
    // Zero switches the widening off, even on this narrow screen.
    camera.keepWidthBelowAspect = 0.f;
    EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(), camera.fieldOfView);
    camera.keepWidthBelowAspect = 0.5625f;
    // 96 / 128 = 0.75 lies above the limit, so the set field of view holds again.
    Screen::SetWindowSize({96, 128}, Screen::defaultDpi);
    EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(), camera.fieldOfView);
}

TEST_F(CameraTest, MainIsTheOneTaggedSo) {
    AddCamera(true, "Other");
    // A camera without the tag is no fallback; callers must expect null.
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& main = AddCamera(true, "Main");
    main.Object().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), &main);
    // A disabled camera does not count, although its tag is still there.
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, CamerasDrawTheirLayersIntoTheirTargets) {
    Camera& screen = AddCamera(true, "Screen");
    screen.cullingMask = LayerMask::Of({"Default"});
    Camera& capture = AddCamera(true, "Capture");
    capture.cullingMask = LayerMask::Of({"Cake"});
    capture.backgroundColor = blue;
    capture.targetTexture = RenderTexture::Create({32, 32, TextureFormat::Rgba8, true});
    // The square is on a layer that only the capturing camera draws.
    Show(Square(0.2f), Unlit(red), {0.f, 0.f, 5.f}).Object().layer = Layer("Cake");

    const Image seen = DrawFrame();
    const Image captured = Graphics::ReadPixels(capture.targetTexture, {0, 0, 32, 32});
    // The middle of the screen is where the square would show if the layer mask were ignored.
    EXPECT_TRUE(NearColor(seen.GetPixel(36, 64), Color::black));
    EXPECT_TRUE(NearColor(captured.GetPixel(16, 16), red));
    // The square ends well before this corner, so the target's own background shows.
    EXPECT_TRUE(NearColor(captured.GetPixel(1, 1), blue));

    // A camera that only clears depth draws over the one before it.
    capture.targetTexture = nullptr;
    capture.depth = 1.f;
    capture.clearFlags = ClearFlags::Depth;
    // The right half covers columns 36 to 72, so the middle of this camera's picture moves to
    // column 54.
    capture.rect = {{0.5f, 0.f}, {1.f, 1.f}};
    const Image both = DrawFrame();
    EXPECT_TRUE(NearColor(both.GetPixel(54, 64), red)) << "the square, in the right half";
    EXPECT_TRUE(NearColor(both.GetPixel(36, 64), Color::black));
}

// The capture is resolved while the second camera draws only the right half of the screen.
TEST_F(CameraTest, AnAntiAliasedCaptureShowsWhereAnotherCameraDrawsIt) {
    Camera& capture = AddCamera(true, "Capture");
    capture.cullingMask = LayerMask::Of({"Cake"});
    capture.backgroundColor = blue;
    // The last number asks for 4 samples a pixel, so the texture must be resolved before it can be
    // sampled.
    capture.targetTexture = RenderTexture::Create({32, 32, TextureFormat::Rgba8, true, 4});
    Show(Square(0.2f), Unlit(red), {0.f, 0.f, 5.f}).Object().layer = Layer("Cake");

    Camera& screen = AddCamera(true, "Screen");
    screen.cullingMask = LayerMask::Of({"Default"});
    // The higher depth makes this camera draw later, when the capture is already filled.
    screen.depth = 1.f;
    screen.rect = {{0.5f, 0.f}, {1.f, 1.f}};
    const AssetRef<Material> picture = Unlit(Color::white);
    picture->SetTexture("_MainTex", capture.targetTexture);
    Show(Square(1.f), picture, {0.f, 0.f, 5.f});

    const Image image = DrawFrame();
    // The picture is centred in the right half, so (54, 64) shows the middle of the capture and
    // (40, 10) a part near its bottom, where only the background is.
    EXPECT_TRUE(NearColor(image.GetPixel(54, 64), red));
    EXPECT_TRUE(NearColor(image.GetPixel(40, 10), blue));
}

TEST_F(CameraTest, SamplingAFreshTargetLeavesTheCameraDrawingToItsOwn) {
    AddCamera();
    const AssetRef<Material> picture = Unlit(Color::white);
    // Nothing has drawn into this texture yet, so its first use falls in the middle of the
    // camera's drawing. Setting it up then must not leave it bound as the target.
    picture->SetTexture("_MainTex", RenderTexture::Create({8, 8}));
    Show(Square(0.2f), picture, {-0.3f, 0.f, 5.f}, "Picture");
    Show(Square(0.2f), Unlit(red), {0.3f, 0.f, 5.f}, "Square");
    // 36 + 0.3 * 64 is about 55, the middle of the red square.
    EXPECT_TRUE(NearColor(DrawFrame().GetPixel(55, 64), red));
}

/// Paints its own texture while it collects, as a canvas or a painted layer may.
class Painter : public Renderer {
public:
    void Collect(RenderList& list, const Camera& /*camera*/) override {
        // Changes the render target while the camera is still gathering what to draw; the camera
        // must return to its own afterwards.
        Graphics::Clear(canvas, Color{0.f, 1.f, 0.f, 1.f});
        list.Add({.mesh = mesh.Get(), .material = material.Get(), .model = Object().WorldMatrix()});
    }

    // No material here shows this texture, so its green must not appear on the screen.
    AssetRef<RenderTexture> canvas = RenderTexture::Create({4, 4});
    AssetRef<Mesh> mesh;
    AssetRef<Material> material;
};
VELMORA_COMPONENT(Painter);

TEST_F(CameraTest, RenderersMayDrawIntoTexturesWhileTheyCollect) {
    AddCamera();
    Painter& painter = SceneObject::Create("Painter").Add<Painter>();
    painter.mesh = Square(0.2f);
    painter.material = Unlit(red);
    painter.Object().SetPosition({0.f, 0.f, 5.f});
    // Red in the middle shows that the square reached the screen and did not end up in the
    // painter's canvas.
    EXPECT_TRUE(NearColor(DrawFrame().GetPixel(36, 64), red));
}

} // namespace
} // namespace velmora
