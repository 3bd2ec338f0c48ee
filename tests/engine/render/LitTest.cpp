/*
 * Draws one lit sphere into a texture and reads chosen pixels to check how brightness, tint and
 * highlight change across it, then draws it again at low quality to see the highlight go.
 */
#include "engine/render/Light.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

constexpr Color strawberry{1.f, 0.498f, 0.647f, 1.f};
constexpr Color cream{1.f, 0.965f, 0.914f, 1.f};

class LitTest : public DrawingTest {};

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3.f;
}

/// How far the colour is from grey.
float Tint(Color color) {
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
}

// The light comes from the upper left, in front. The sphere is strawberry on a cream background.
TEST_F(LitTest, TheKeyLightWrapsAndTheShadeStaysTinted) {
    Camera& camera = AddCamera(false);
    camera.backgroundColor = cream;
    camera.targetTexture = RenderTexture::Create({270, 480, TextureFormat::Rgba8, true, 4});
    SceneObject& sun = SceneObject::Create("Sun");
    sun.Add<Light>();
    sun.SetLocalRotation(LookRotation(Vec3(0.6f, -0.7f, 0.5f)));
    const AssetRef<Material> icing = Material::Create("Lit");
    icing->SetColor("_Color", strawberry);
    Show(Sphere(1.f, Color::white), icing, {0.f, 0.f, 4.f});
    Step();
    const Image image = Graphics::ReadPixels(camera.targetTexture, {0, 0, 270, 480});
    Keep(image, "LitSphere");

    // The sphere's radius is 101 pixels around (135, 240).
    const Color highlight = image.GetPixel(135 - 34, 240 + 40);
    const Color lit = image.GetPixel(135 - 45, 240 + 50);
    // The normal here is a little past square to the light (a dot product of about -0.1), and at
    // the shade well past it (-0.6). Clamped at 0, the light would add nothing to either, so the
    // brighter terminator shows that it wraps.
    const Color terminator = image.GetPixel(135 + 60, 240 - 20);
    const Color shade = image.GetPixel(135 + 80, 240 - 50);
    EXPECT_GT(Brightness(lit), Brightness(terminator) + 0.1f) << lit.ToHex() << " " << terminator.ToHex();
    EXPECT_GT(Brightness(terminator), Brightness(shade)) << terminator.ToHex() << " " << shade.ToHex();
    EXPECT_GT(Brightness(shade), 0.2f) << "never black: " << shade.ToHex();
    EXPECT_GT(Tint(shade), 0.15f) << "never grey: " << shade.ToHex();
    EXPECT_GT(lit.r, lit.b) << "warm: " << lit.ToHex();
    // Green is strawberry's weakest channel, so a pale highlight raises it most.
    EXPECT_GT(highlight.g, strawberry.g + 0.2f) << "a highlight where the light glances off: " << highlight.ToHex();
    EXPECT_TRUE(NearColor(image.GetPixel(5, 5), cream));

    Shader::SetGlobalKeyword("LOW_QUALITY", true);
    // The texture keeps the earlier frame until another one is drawn.
    Step();
    const Color plain = Graphics::ReadPixels(camera.targetTexture, {135 - 34, 240 + 40, 1, 1}).GetPixel(0, 0);
    EXPECT_LT(Brightness(plain), Brightness(highlight) - 0.1f) << "no highlight at low quality";
}

} // namespace
} // namespace velmora
