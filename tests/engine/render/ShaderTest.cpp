/*
 * Checks how keywords select shader variants and how faulty shaders are reported. A test writes
 * shader source with WriteContent, creates a material or loads the shader by its path, and draws
 * with it into a tiny target whose colour shows which branch ran. Global keywords act on materials
 * that leave them unset, so a test has to switch them off again.
 */
#include "engine/scene/Assets.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

constexpr Color red{1.f, 0.f, 0.f, 1.f};
constexpr Color green{0.f, 1.f, 0.f, 1.f};
constexpr Color blue{0.f, 0.f, 1.f, 1.f};

/// Red with the keyword RED, green with the undeclared GREEN (which never becomes a define), blue otherwise; the pass
/// "Second" is green.
constexpr std::string_view keyed = R"(#pragma keywords RED LOW_QUALITY
#ifdef VERTEX
void main() { gl_Position = vec4(a_position.xy, 0.0, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 fragColor;
#endif
#pragma pass Main
#ifdef FRAGMENT
void main() {
#if defined(RED) && !defined(LOW_QUALITY)
    fragColor = vec4(1.0, 0.0, 0.0, 1.0);
#elif defined(GREEN)
    fragColor = vec4(0.0, 1.0, 0.0, 1.0);
#else
    fragColor = vec4(0.0, 0.0, 1.0, 1.0);
#endif
}
#endif
#pragma pass Second
#pragma blend additive
#ifdef FRAGMENT
void main() { fragColor = vec4(0.0, 1.0, 0.0, 1.0); }
#endif
)";

class ShaderTest : public DrawingTest {
protected:
    // Draws a square without a camera and returns pixel (1, 1), next to the middle of the 4 by 4
    // target. The clear to black makes a draw that leaves no colour visible as such, and the pixel
    // is read before the target is released.
    Color DrawnWith(const Material& material, int pass = 0) {
        const AssetRef<RenderTexture> target = RenderTexture::GetTemporary(4, 4);
        Graphics::Clear(target, Color::black);
        Graphics::DrawMeshNow(*Square(), Mat4(1.f), material, pass, target);
        const Color color = Graphics::ReadPixels(target, {1, 1, 1, 1}).GetPixel(0, 0);
        RenderTexture::ReleaseTemporary(target);
        return color;
    }
};

TEST_F(ShaderTest, KeywordsOfMaterialsAndGlobalsBecomeDefines) {
    WriteContent("Shaders/Test/Keyed.glsl", keyed);
    const AssetRef<Material> material = Material::Create("Test/Keyed");
    ASSERT_EQ(material->GetShader()->PassCount(), 2);
    EXPECT_EQ(material->GetShader()->FindPass("Second"), 1);
    EXPECT_TRUE(NearColor(DrawnWith(*material), blue));

    material->EnableKeyword("RED");
    EXPECT_TRUE(NearColor(DrawnWith(*material), red));
    // RED stays enabled, but its branch also demands that LOW_QUALITY is undefined, so the result
    // falls through to blue.
    Shader::SetGlobalKeyword("LOW_QUALITY", true);
    EXPECT_TRUE(NearColor(DrawnWith(*material), blue)) << "a global keyword";
    Shader::SetGlobalKeyword("LOW_QUALITY", false);
    EXPECT_TRUE(NearColor(DrawnWith(*material), red));
    material->DisableKeyword("RED");
    material->EnableKeyword("GREEN");
    EXPECT_TRUE(NearColor(DrawnWith(*material), blue)) << "an undeclared keyword";

    // This pass adds its colour to the target, and green added to the cleared black is plain
    // green.
    EXPECT_TRUE(NearColor(DrawnWith(*material, 1), green)) << "the second pass";
}

TEST_F(ShaderTest, BrokenShadersAreReportedOnce) {
    WriteContent("Shaders/Test/Typo.glsl", "#pragma blend sideways\n");
    EXPECT_FALSE(Assets::TryLoad<Shader>("Shaders/Test/Typo"));
    EXPECT_TRUE(errors.Take("\"sideways\" is no choice for #pragma blend"));

    WriteContent("Shaders/Test/Wrong.glsl", "#ifdef FRAGMENT\nvoid main() { undefined(); }\n#endif\n");
    const AssetRef<Material> material = Material::Create("Test/Wrong");
    DrawnWith(*material);
    DrawnWith(*material);
    EXPECT_TRUE(errors.Take("the shader \"Test/Wrong\" does not compile"));
    DrawnWith(*material);
}

} // namespace
} // namespace velmora
