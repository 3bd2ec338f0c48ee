/*
 * Checks textures from the file to the screen: import, pixel access, the pool of temporary render
 * textures, and drawing followed by read-back. The TextureTest cases look at the objects
 * themselves, while the ReadBackTest cases draw with Graphics and compare the pixels that come
 * back. The corners table serves both groups, so an imported picture and a blitted one are held to
 * the same orientation, with row 0 at the bottom. DevicePainter does heavy device work inside an
 * update so that a test can see how the frame's timing accounts for it.
 */
#include "engine/render/Texture.h"
#include "engine/render/Quality.h"
#include "engine/scene/Assets.h"
#include "support/DrawingTest.h"

#include <chrono>

namespace velmora {
namespace {

constexpr Color red{1.f, 0.f, 0.f, 1.f};
constexpr Color green{0.f, 1.f, 0.f, 1.f};
constexpr Color blue{0.f, 0.f, 1.f, 1.f};
constexpr Color yellow{1.f, 1.f, 0.f, 1.f};

/// Tests/content's Corners.png is 2 x 3: red and green on top, then blue and white, then black and yellow.
struct Corner {
    // Counted from the bottom left, so y = 2 is the top row of the 2 x 3 picture.
    Vec2i pixel;
    Color color;
};
constexpr std::array corners{Corner{{0, 0}, Color::black}, Corner{{1, 0}, yellow}, Corner{{0, 2}, red},
                             Corner{{1, 2}, green}, Corner{{0, 1}, blue}};

using TextureTest = EngineTest;

TEST_F(TextureTest, ImportsPicturesBottomUpWithTheirSamplingSettings) {
    const AssetRef<Texture> texture = Assets::Load<Texture>("Pictures/Corners");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 3);
    // Five differently coloured pixels tell a flip from a correct import: upside down, (0, 0)
    // would be red instead of black.
    for (const Corner& corner : corners)
        EXPECT_TRUE(NearColor(texture->GetPixel(corner.pixel.x, corner.pixel.y), corner.color)) << corner.pixel.y;
    EXPECT_EQ(texture->filter, FilterMode::Point);
    EXPECT_EQ(texture->wrap, WrapMode::Repeat);
    EXPECT_EQ(texture->border, Vec4(1, 0, 0, 2));

    EXPECT_EQ(Assets::Load<Texture>("UI/Card")->border, Vec4(72, 84, 72, 64)) << "the game's own pictures";
    EXPECT_FALSE(Assets::TryLoad<Texture>("Pictures/Missing"));
    EXPECT_FALSE(Assets::TryLoad<Texture>("Pictures/Broken"));
    // The broken file gives a null result and also an error message, which is taken here.
    EXPECT_TRUE(errors.Take("Broken.png is no picture"));
}

TEST_F(TextureTest, PngsSurviveTheRoundTrip) {
    Image image(3, 2);
    image.SetPixel(0, 0, red);
    // The four channels are whole steps of 1/255 (51, 102, 153 and 204), so eight bits hold them
    // without rounding. The differing values would also show swapped channels or a lost alpha.
    image.SetPixel(2, 1, Color{0.2f, 0.4f, 0.6f, 0.8f});
    const auto decoded = Image::DecodePng(image.EncodePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    // Comparing the whole buffer also covers the pixels that were not set.
    EXPECT_EQ(decoded->pixels, image.pixels);
    EXPECT_FALSE(Image::DecodePng("not a picture"));
}

TEST_F(TextureTest, SetPixelsChecksTheRegion) {
    const AssetRef<Texture> texture = Texture::Create(4, 4);
    // Eight bytes are two RGBA pixels; the calls below pair them with regions that fit or do not.
    const std::vector<uint8_t> twoPixels(8, 255);
    texture->SetPixels({3, 3, 1, 1}, std::span(twoPixels).first(4));
    EXPECT_TRUE(NearColor(texture->GetPixel(3, 3), Color::white));
    EXPECT_TRUE(NearColor(texture->GetPixel(2, 3), Color::clear));
    // Each of these three calls breaks one rule: columns 3 and 4 pass the right edge of a width of
    // 4, eight bytes are too many for one pixel, and x = -1 starts outside.
    EXPECT_THROW(texture->SetPixels({3, 3, 2, 1}, twoPixels), std::out_of_range);
    EXPECT_THROW(texture->SetPixels({0, 0, 1, 1}, twoPixels), std::out_of_range);
    EXPECT_THROW(texture->SetPixels({-1, 0, 2, 1}, twoPixels), std::out_of_range);
    EXPECT_THROW(Texture::Create(0, 4), std::invalid_argument);

    texture->SetPixel(0, 1, yellow);
    // Column 4 is one past the last. Unlike SetPixels, this call has to return without throwing,
    // or the test would fail here.
    texture->SetPixel(4, 1, yellow);
    EXPECT_TRUE(NearColor(texture->GetPixel(0, 1), yellow));
    EXPECT_EQ(texture->GetPixels()[4 * 4 + 2], 0) << "row 1 starts 16 bytes in; yellow has no blue";
    EXPECT_EQ(texture->GetPixels()[4 * 4 + 1], 255);
}

TEST_F(TextureTest, ThePoolHandsBackWhatWasReleased) {
    const AssetRef<RenderTexture> first = RenderTexture::GetTemporary(64, 64);
    const AssetRef<RenderTexture> held = RenderTexture::GetTemporary(64, 64);
    // The first texture is still taken when the second is asked for, so an equal description must
    // not yield the same one.
    EXPECT_NE(first, held);
    RenderTexture::ReleaseTemporary(first);
    // A second release must not enter the texture twice, or two later takers would be given the
    // same one.
    RenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(RenderTexture::PooledCount(), 1);

    EXPECT_NE(RenderTexture::GetTemporary(64, 64, true), first) << "another description";
    const AssetRef<RenderTexture> again = RenderTexture::GetTemporary(64, 64);
    EXPECT_EQ(again, first);
    RenderTexture::ReleaseTemporary(again);
    // A texture made with Create did not come from the pool, so releasing it leaves the count at
    // the one entry for first.
    RenderTexture::ReleaseTemporary(RenderTexture::Create({8, 8}));
    EXPECT_EQ(RenderTexture::PooledCount(), 1);

    // One that nobody takes is freed after a while, by the engine's frames; one dropped by its taker goes at once.
    Ref<RenderTexture> dropped = RenderTexture::GetTemporary(32, 32).Get();
    EXPECT_FALSE(dropped);
    Step(20);
    // The pool destroys the texture itself, so this reference turns null although it was never
    // reset. The one still held was not released and stays alive.
    EXPECT_FALSE(first);
    EXPECT_TRUE(held);
    EXPECT_EQ(RenderTexture::PooledCount(), 0);
}

class ReadBackTest : public DrawingTest {};

/// Paints a large texture over and over in its update and reads it back, as a paint step does, and times that work.
class DevicePainter : public Component {
public:
    // Milliseconds the latest update took, measured around the whole of the painting; zero until
    // the first update.
    float workMs = 0.f;

private:
    void OnUpdate() override {
        const auto start = std::chrono::steady_clock::now();
        const AssetRef<RenderTexture> canvas = RenderTexture::GetTemporary(1024, 1024);
        for (int coat = 0; coat < 8; ++coat)
            Graphics::Clear(canvas, coat % 2 == 0 ? red : blue);
        // The read-back has to return finished pixels, so the measured time includes carrying out
        // the clears and not just issuing them.
        Graphics::ReadPixels(canvas, {0, 0, 1024, 1024});
        RenderTexture::ReleaseTemporary(canvas);
        workMs = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
};
VELMORA_COMPONENT(DevicePainter);

TEST_F(ReadBackTest, AnUpdatesPaintingAndReadBackCountAsTheFramesDeviceWork) {
    // With the frame's own drawing off, the painter's work is what should make up the draw time.
    engine->drawFrames = false;
    auto& painter = SceneObject::Create("Painter").Add<DevicePainter>();
    Step(2);
    const FrameTiming& timing = engine->LastFrameTiming();
    // Below a millisecond the comparisons that follow would say little, so the test ends here.
    ASSERT_GT(painter.workMs, 1.f);
    // The painter's own clock also holds the pool's bookkeeping, which is logic and under the sanitizers grows large;
    // counted as logic, the device's part would leave the drawing time near nothing.
    const float deviceShare = painter.workMs * 0.5f;
    // If the painter took 10 ms, the share is 5: drawing must exceed 5 ms, and logic must stay
    // more than 5 ms below the whole frame.
    EXPECT_GT(timing.drawMs, deviceShare);
    EXPECT_LE(timing.drawMs, timing.frameMs);
    EXPECT_LT(timing.LogicMs(), timing.frameMs - deviceShare);
    EXPECT_EQ(Graphics::TakeWorkTime().count(), 0) << "taken by the frame";
}

// A blit, a read-back and texture coordinates on a mesh all put the texture's row 0 at the bottom.
TEST_F(ReadBackTest, BlitsReadBackAndUvsShareTheBottomLeftOrigin) {
    const AssetRef<Texture> texture = Assets::Load<Texture>("Pictures/Corners");
    // The target has the texture's own size, so each pixel receives exactly one texel and the
    // corners table applies unchanged.
    const AssetRef<RenderTexture> target = RenderTexture::Create({2, 3});
    Graphics::Blit(texture, target);
    const Image blitted = Graphics::ReadPixels(target, {0, 0, 2, 3});
    for (const Corner& corner : corners)
        EXPECT_TRUE(NearColor(blitted.GetPixel(corner.pixel.x, corner.pixel.y), corner.color)) << "blit";

    AddCamera();
    AssetRef<Material> material = Unlit(Color::white);
    material->SetTexture("_MainTex", texture);
    // The square covers the screen's height and more than its width.
    Show(Square(1.f), material, {0.f, 0.f, 5.f});
    // The square spans 2 units and the view is 1.125 wide, so u runs only from about 0.22 to 0.78.
    // That still reaches both texel columns: the bottom left pixel falls in the black one and the
    // top right in the green one.
    const Image drawn = DrawFrame();
    EXPECT_TRUE(NearColor(drawn.GetPixel(0, 0), Color::black)) << "mesh";
    EXPECT_TRUE(NearColor(drawn.GetPixel(71, 127), green)) << "mesh";

    // Of the ten columns asked for from x = 70, only 70 and 71 exist on a screen 72 wide. Pixel
    // (1, 1) of the result is therefore the screen's (71, 127).
    const Image corner = Graphics::ReadPixels(nullptr, {70, 126, 10, 10});
    EXPECT_EQ(corner.width, 2) << "clipped to the screen";
    EXPECT_TRUE(NearColor(corner.GetPixel(1, 1), green));
}

TEST_F(ReadBackTest, ClearsAndImmediateDrawsReachTheirTargets) {
    const AssetRef<RenderTexture> plain = RenderTexture::GetTemporary(16, 16);
    const AssetRef<RenderTexture> smooth = RenderTexture::GetTemporary(16, 16, true, 4);
    for (const AssetRef<RenderTexture>& target : {plain, smooth}) {
        Graphics::Clear(target, blue);
        // A square of half size 0.5 in clip space covers the middle half of the target.
        Graphics::DrawMeshNow(*Square(0.5f), Mat4(1.f), *Unlit(red), 0, target);
        // The square covers pixels 4 to 11 each way, so (8, 8) is inside it and (1, 14) keeps the
        // clear colour. The same must hold for the target with four samples a pixel.
        const Image image = Graphics::ReadPixels(target, {0, 0, 16, 16});
        EXPECT_TRUE(NearColor(image.GetPixel(8, 8), red)) << target->AntiAliasing();
        EXPECT_TRUE(NearColor(image.GetPixel(1, 14), blue)) << target->AntiAliasing();
    }
    EXPECT_TRUE(NearColor(Graphics::Screenshot().GetPixel(8, 8), Color::clear)) << "the screen is untouched";

    // While a target is active, a null target means that one. Setting it back to null matters,
    // because later calls with a null target would otherwise still land in plain.
    RenderTexture::SetActive(plain);
    Graphics::Clear(nullptr, yellow);
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(NearColor(Graphics::ReadPixels(plain, {0, 0, 1, 1}).GetPixel(0, 0), yellow)) << "the active target";
}

TEST_F(ReadBackTest, BlitsWithoutASourceDrawTheMaterialAlone) {
    const AssetRef<RenderTexture> target = RenderTexture::Create({4, 4});
    const AssetRef<Material> tint = Material::Create("Blit");
    tint->SetColor("_Color", yellow);
    Graphics::Blit(nullptr, target, tint);
    EXPECT_TRUE(NearColor(Graphics::ReadPixels(target, {0, 0, 4, 4}).GetPixel(3, 3), yellow));
    // The blit must not leave anything behind in the caller's material.
    EXPECT_FALSE(tint->GetTexture("_MainTex"));
}

// Level 0 draws the screen with one sample a pixel, so an edge has no blended pixels.
TEST_F(ReadBackTest, LowQualityDrawsWithoutAntiAliasing) {
    AddCamera();
    Show(Triangle({-0.5f, -0.7f, 0.f}, {0.1f, 0.8f, 0.f}, {0.5f, -0.6f, 0.f}), Unlit(Color::white), {0.f, 0.f, 5.f});
    // Draws a new frame each time it is called and counts the grey pixels. White on black makes
    // the red channel the covered share of a pixel, and the triangle has no level or upright edge,
    // so smoothing must leave values in between.
    const auto blended = [this] {
        const Image image = DrawFrame();
        int count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                count += image.GetPixel(x, y).r > 0.05f && image.GetPixel(x, y).r < 0.95f;
        return count;
    };
    EXPECT_GT(blended(), 20);
    Quality::SetLevel(Quality::lowest);
    EXPECT_EQ(blended(), 0);
}

} // namespace
} // namespace velmora
