#include "engine/physics/MeshCollider.h"
#include "engine/scene/World.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

using RayPictureTest = DrawingTest;

/// A picture whose texel (x, y) shows x + 1 in red and y + 1 in green, so that a pixel on screen says where in the
/// texture it came from, and no texel is as black as the background.
AssetRef<Texture> Coordinates(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.SetPixel(x, y, {static_cast<float>(x + 1) / 255.f, static_cast<float>(y + 1) / 255.f, 0.f, 1.f});
    AssetRef<Texture> texture = Texture::Create(size, size);
    texture->filter = FilterMode::Point;
    texture->SetPixels(image);
    return texture;
}

TEST_F(RayPictureTest, ARayThroughAPixelHitsTheTexelThatThePixelShows) {
    constexpr int texels = 32;
    AddCamera();
    AssetRef<Material> material = Unlit(Color::white);
    material->SetTexture("_MainTex", Coordinates(texels));
    MeshRenderer& shown = Show(Square(0.8f), material, {0, 0, 3});
    shown.Object().SetLocalEuler({20, 35, 25});
    shown.Object().Add<MeshCollider>().SetMesh(shown.mesh);

    const Image picture = DrawFrame();
    Keep(picture, "RayPicture");
    const Camera& camera = *World::FindComponent<Camera>();
    int checked = 0;
    for (int y = 1; y + 1 < picture.height; y += 5) {
        for (int x = 1; x + 1 < picture.width; x += 4) {
            // Pixels on the square's edge mix it with the background, so they show no one texel.
            int covered = 0;
            for (int around = 0; around < 9; ++around)
                covered += picture.GetPixel(x + around % 3 - 1, y + around / 3 - 1) != Color::black;
            if (covered % 9 != 0)
                continue;
            RaycastHit hit;
            const bool met = Physics::Raycast(camera.ScreenPointToRay({x + 0.5f, y + 0.5f}), hit);
            ASSERT_EQ(met, covered == 9) << x << ", " << y;
            if (!met)
                continue;
            const Color shownColor = picture.GetPixel(x, y);
            const Vec2 texel = hit.textureCoord * static_cast<float>(texels);
            // Within the texel that the pixel shows, give or take a quarter.
            EXPECT_NEAR(texel.x, shownColor.r * 255.f - 0.5f, 0.75f) << x << ", " << y;
            EXPECT_NEAR(texel.y, shownColor.g * 255.f - 0.5f, 0.75f) << x << ", " << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

} // namespace
} // namespace velmora
