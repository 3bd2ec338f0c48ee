/*
 * Runs the painting code on a graphics device and reads pixels back to check it. The tests cover
 * the baked position and normal textures, the measuring of painted cells, the texture helpers and
 * the photo. The baked positions are packed, so DecodePosition unpacks them before they are
 * compared with mesh points, and the comparisons allow for rounding and pixel size.
 */
#include "cake/body/CakeRoot.h"
#include "cake/paint/PaintCommon.h"
#include "cake/paint/PaintRatioCalculator.h"
#include "cake/paint/SnapShot.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

/// What the shaders' PaintSpace include does, on the CPU.
Vec3 DecodePosition(Color encoded) {
    const auto byte = [](float channel) { return static_cast<uint32_t>(channel * 255.f + 0.5f); };
    const uint32_t alpha = byte(encoded.a);
    // Each axis has 10 bits: the colour byte gives the upper eight, and alpha holds the lower two,
    // with bits 4 and 5 for x, 2 and 3 for y, and 0 and 1 for z.
    const Vec3 q(static_cast<float>(byte(encoded.r) << 2 | ((alpha >> 4) & 3u)),
                 static_cast<float>(byte(encoded.g) << 2 | ((alpha >> 2) & 3u)),
                 static_cast<float>(byte(encoded.b) << 2 | (alpha & 3u)));
    // The 0 to 1023 range spans 4 units, a step of about 0.004. x and z run from -2 to 2 and y
    // from -0.5 to 3.5.
    return Vec3(-2.f, -0.5f, -2.f) + q / 1023.f * 4.f;
}

class PaintDeviceTest : public DrawingTest {
protected:
    // The object is placed and turned before the build starts, so the bakes are made in that pose.
    // The build is a routine spread over steps, so the helper steps until it has ended.
    CakeRoot& BuiltCake(Vec3 position, float yaw) {
        auto level = MakeAsset<LevelDefineAsset>();
        level->originShape = {{0.8f, 0.5f}, {0.8f, 0.f}};
        level->targetShape = level->originShape;
        level->cakeMateial = Material::Create("Shader Graphs/Cake");
        SceneObject& object = SceneObject::Create("Cake");
        object.SetPosition(position);
        object.SetLocalEuler({0.f, yaw, 0.f});
        CakeRoot& cake = object.Add<CakeRoot>();
        const RoutineHandle build = cake.StartRoutine(cake.GenerateCake(level, false));
        EXPECT_TRUE(StepUntil([&] { return !build.IsRunning(); }, 1.f));
        return cake;
    }
    // On a texture 512 wide, u = 0.5 reads pixel 256. A coordinate of exactly 1 would land one
    // past the last pixel.
    static Color PixelAt(const Texture& texture, Vec2 uv) {
        return texture.GetPixel(FloorToInt(uv.x * static_cast<float>(texture.Width())),
                                FloorToInt(uv.y * static_cast<float>(texture.Height())));
    }
};

TEST_F(PaintDeviceTest, TheBakesHoldCakeSpaceWhereverTheCakeStands) {
    for (const auto& [position, yaw] : {std::pair(Vec3(0.f), 0.f), std::pair(Vec3(3.f, 1.f, 2.f), 130.f)}) {
        CakeRoot& cake = BuiltCake(position, yaw);
        CakeUVGenerator& layout = cake.CakeUVGeneratInfo();
        const Texture& positions = *layout.VertextUVTexture();
        const Texture& normals = *layout.NormalUVTexture();
        ASSERT_EQ(positions.Width(), 512);
        const Mesh& mesh = *cake.CakeMesh();
        // Points inside side faces and on the top, away from the pixel edges of the layout.
        for (const size_t vertex : {size_t(19 * 4 + 3), size_t(19 * 20 + 11), size_t(19 * 33 + 7)}) {
            // Rings hold 19 vertices, so 20 further on is the next ring and the next column. The
            // midpoint of that diagonal lies inside a face.
            const Vec3 point = (mesh.positions[vertex] + mesh.positions[vertex + 20]) * 0.5f;
            const Vec2 uv = layout.GetPointUV(point, false, false);
            const Color baked = PixelAt(positions, uv);
            EXPECT_GT(baked.a, 0.f);
            // The layout is about 6.63 units wide over 512 pixels, so a pixel spans about 0.013
            // units; the limit leaves room for that and the packing.
            EXPECT_LT(glm::distance(DecodePosition(baked), point), 0.03f) << vertex;
            // Normals are stored in 0 to 1 and have to be stretched back to -1 to 1.
            const Vec3 normal = Vec3(PixelAt(normals, uv).ToVec4()) * 2.f - 1.f;
            // The expected normal is the point's outward direction in cake space, with no turn by
            // the cake's yaw. 0.95 allows about 18 degrees.
            EXPECT_GT(glm::dot(normal, Normalized(Vec3(point.x, 0.f, point.z))), 0.95f);
        }
        EXPECT_EQ(positions.GetPixel(500, 8).a, 0.f) << "below the disc lies no cake";
        cake.Object().Destroy();
        Step();
    }
}

TEST_F(PaintDeviceTest, MeasuringReadsTheSamplePixelsOfTheCellsOnly) {
    Image layoutPicture(512, 512);
    Image paintPicture(512, 512);
    for (int cell = 0; cell < 100; ++cell) {
        // The sample positions come from the calculator itself, so the pictures match whatever
        // pixels it reads.
        const Vec2i at = *PaintRatioCalculator::SamplePixel(cell, 512, 512);
        layoutPicture.SetPixel(at.x, at.y, Color::white);
        // Odd cells are painted fully at their sample pixel; the pixels beside it would say otherwise.
        paintPicture.SetPixel(at.x, at.y, {1.f, 0.f, 0.f, cell % 2 == 1 ? 1.f : 0.f});
        // The neighbour is painted in each cell, so reading or averaging beside the sample pixel
        // would push the ratio above one half.
        paintPicture.SetPixel(at.x + 1, at.y, Color::white);
    }
    const AssetRef<Texture> layout = Texture::FromImage(layoutPicture);
    const AssetRef<RenderTexture> paint = RenderTexture::Create({512, 512});
    Graphics::Blit(Texture::FromImage(paintPicture), paint);
    auto target = MakeAsset<PaintDefineAsset>();
    target->paintColors.resize(1);
    target->paintColors[0].color = Color::white;
    PaintRatioCalculator ratios(nullptr, *layout, target, 8.f, 1.f);
    EXPECT_EQ(ratios.TotalValidFill(), 100);
    ratios.PaintUV({0.5f, 0.5f}, target, paint);
    // The 50 odd cells out of 100.
    EXPECT_FLOAT_EQ(ratios.GetCorrectRatio(), 0.5f);
    EXPECT_FLOAT_EQ(ratios.GetCoveredRatio(), 0.5f);
}

TEST_F(PaintDeviceTest, TexturesAreMadeCopiedAndOverlaidOnTheDevice) {
    const AssetRef<Texture> clear = PaintCommon::GenerateTexture2D(PaintCommon::paintClearColor, 16);
    EXPECT_EQ(clear->Width(), 16);
    EXPECT_TRUE(NearColor(clear->GetPixel(7, 9), {1.f, 1.f, 1.f, 0.f}));

    Image picture(16, 16);
    picture.SetPixel(3, 4, {0.f, 1.f, 0.f, 1.f});
    const AssetRef<Texture> readable = Texture::FromImage(picture);
    EXPECT_TRUE(NearColor(PaintCommon::CloneTexture2D(readable)->GetPixel(3, 4), {0.f, 1.f, 0.f, 1.f}));
    const AssetRef<Texture> hidden = Texture::FromImage(picture);
    // From here the pixels cannot be read directly from the source, yet its copy must still be
    // readable and hold the same picture.
    hidden->MakeNoLongerReadable();
    ASSERT_FALSE(hidden->IsReadable());
    EXPECT_TRUE(NearColor(PaintCommon::CloneTexture2D(hidden)->GetPixel(3, 4), {0.f, 1.f, 0.f, 1.f}));

    Image overlay(16, 16);
    overlay.SetPixel(0, 0, {1.f, 0.f, 0.f, 1.f});
    // The overlay is drawn into the texture passed first. Its opaque pixel replaces the one below,
    // and the pixels it leaves unset let the base show through.
    PaintCommon::DrawOverlay(clear, Texture::FromImage(overlay));
    EXPECT_EQ(clear->Width(), 16);
    EXPECT_TRUE(NearColor(clear->GetPixel(0, 0), {1.f, 0.f, 0.f, 1.f}));
    EXPECT_TRUE(NearColor(clear->GetPixel(5, 5), {1.f, 1.f, 1.f, 0.f}));
}

TEST_F(PaintDeviceTest, APhotoIsOpaqueAndLeavesTheCameraAsItWas) {
    Camera& camera = AddCamera(false);
    // The background alpha is 0 so that the alpha of 1 expected in the photo shows it was made
    // opaque.
    camera.backgroundColor = {0.2f, 0.4f, 0.6f, 0.f};
    // An unusual mask, so that putting back a default would be noticed.
    camera.cullingMask.bits = 5u;
    Show(Sphere(0.5f, Color::white), Material::Create("Lit"), {0.f, 0.f, 3.f});
    const AssetRef<Texture> photo = SnapShot::TakeSnapshot(camera, 0, 0.75f);
    // The photo is 128 high, and the aspect of 0.75 makes it 96 wide.
    EXPECT_EQ(Vec2i(photo->Width(), photo->Height()), Vec2i(96, 128));
    EXPECT_TRUE(NearColor(photo->GetPixel(48, 64), {0.2f, 0.4f, 0.6f, 1.f})) << "a mask of 0 leaves the background";
    EXPECT_EQ(SnapShot::s_lastCSTexture, photo);
    EXPECT_EQ(camera.cullingMask.bits, 5u);
    EXPECT_EQ(camera.fieldOfView, 60.f);
    EXPECT_FALSE(camera.targetTexture);
    // A mask of -1 leaves the camera's own mask in use.
    const AssetRef<Texture> all = SnapShot::TakeSnapshot(camera, -1, -1.f);
    EXPECT_FALSE(NearColor(all->GetPixel(36, 64), {0.2f, 0.4f, 0.6f, 1.f})) << "its own mask shows the ball";
}

} // namespace
} // namespace velmora
