/*
 * Renders a filled top tube and two side tubes to a picture and checks that each mouth lies within
 * the window. The tubes are filled and stepped first; Shoot then draws them and stores its camera
 * in photo, which InView reads, so InView has to come after Shoot. The picture itself is handed to
 * Keep and is not compared with anything.
 */
#include "engine/render/Light.h"
#include "engine/scene/Assets.h"
#include "steps/sprinkle/SprinkleBothTube.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

constexpr Vec2i shotSize{540, 960};

/// The filled tubes where the sprinkle step puts them, seen by the cake scene's camera in a 9:16 window.
class TubeLookTest : public DrawingTest {
protected:
    TubeLookTest() {
        SceneObject& lamp = SceneObject::Create("Light");
        lamp.Add<Light>();
        // Shines downward and away from the camera, so it lights the side that the picture shows.
        lamp.SetRotation(LookRotation(Vec3(0.55f, -0.7f, 0.5f)));
    }

    Image Shoot() {
        Camera& camera = AddCamera(false, "Main");
        camera.fieldOfView = 40.f;
        camera.backgroundColor = *Color::FromHex("#D8E8F4");
        // Set before Render, since ReadPixels reads this texture back afterwards.
        camera.targetTexture = RenderTexture::Create({shotSize.x, shotSize.y, TextureFormat::Rgba8, true, 4});
        camera.Object().SetPosition({0.f, 2.7f, -6.4f});
        // Pitched down 20 degrees, the line of sight drops 6.4 * tan 20, about 2.3, on its way to
        // z = 0 and gets there near height 0.37.
        camera.Object().SetLocalEuler({20.f, 0.f, 0.f});
        camera.Render();
        photo = camera;
        return Graphics::ReadPixels(camera.targetTexture, {0, 0, shotSize.x, shotSize.y});
    }
    bool InView(Vec3 point) const {
        const Vec3 viewport = photo->WorldToViewportPoint(point);
        return viewport.x >= 0.f && viewport.x <= 1.f && viewport.y >= 0.f && viewport.y <= 1.f;
    }

    Ref<Camera> photo;
};

TEST_F(TubeLookTest, FilledTubesShowTheirMouthsInTheWindow) {
    const std::vector candys{Assets::Load<ObjectTemplate>("Models/Cake/Pearl"),
                             Assets::Load<ObjectTemplate>("Models/Cake/SprinkleButter")};
    SceneObject& top = Assets::Load<ObjectTemplate>("Prefabs/SprinkleTubeTop")->Instantiate();
    top.SetPosition({0.f, 3.4f, 0.f});
    top.Get<SprinkleTube>()->Init(candys, {0.95f, 1.35f});
    auto& left = *Assets::Load<ObjectTemplate>("Prefabs/SprinkleTubeSide")->Instantiate().Get<SprinkleBothTube>();
    auto& right = *Assets::Load<ObjectTemplate>("Prefabs/SprinkleTubeSide")->Instantiate().Get<SprinkleBothTube>();
    left.Init(candys, SprinkleBothTube::SprinkleBothTubeType::Left, {0.95f, 1.35f});
    right.Init(candys, SprinkleBothTube::SprinkleBothTubeType::Right, {0.95f, 1.35f});
    // Gives the candies time to fill the tubes and the side tubes time to slide in.
    StepSeconds(2.f);
    const Image shot = Shoot();
    Keep(shot, "sprinkle-tubes");
    EXPECT_TRUE(InView(top.PointToWorld({0.f, -1.41f, 0.f})));
    for (const SprinkleBothTube* side : {&left, &right})
        EXPECT_TRUE(InView(side->Object().PointToWorld({0.f, 0.8f, 0.f})));
}

} // namespace
} // namespace velmora
