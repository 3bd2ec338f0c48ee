/*
 * Checks that materials hold their own values: a copy and its source must not share changes,
 * values missing from a material's file must come from its shader, and a shader that cannot be
 * found must leave the material without one. The copy test runs over a table of changes, each with
 * the means to make it and to detect it.
 */
#include "engine/render/Material.h"
#include "engine/scene/Assets.h"
#include "support/EngineTest.h"

#include <functional>

namespace velmora {
namespace {

using MaterialTest = EngineTest;

struct Change {
    const char* name;
    std::function<void(Material&)> apply;
    // Must be false for a fresh Lit material, or the test cannot tell that a copy's change stayed
    // out of its source.
    std::function<bool(const Material&)> changed;
};

const std::vector<Change> changes{
    {"colour", [](Material& m) { m.SetColor("_Color", Color::black); },
     [](const Material& m) { return m.GetColor("_Color") == Color::black; }},
    {"float", [](Material& m) { m.SetFloat("_Gloss", 0.9f); },
     [](const Material& m) { return m.GetFloat("_Gloss") == 0.9f; }},
    {"matrix", [](Material& m) { m.SetMatrix("_Paint", Mat4(2.f)); },
     [](const Material& m) { return m.GetMatrix("_Paint") == Mat4(2.f); }},
    {"texture", [](Material& m) { m.SetTexture("_MainTex", Texture::Create(1, 1)); },
     [](const Material& m) { return static_cast<bool>(m.GetTexture("_MainTex")); }},
    {"keyword", [](Material& m) { m.EnableKeyword("LOW_QUALITY"); },
     [](const Material& m) { return m.IsKeywordEnabled("LOW_QUALITY"); }},
    {"queue", [](Material& m) { m.renderQueue = 3100; }, [](const Material& m) { return m.RenderQueue() == 3100; }},
};

TEST_F(MaterialTest, ACopyAndItsSourceChangeApart) {
    for (const Change& change : changes) {
        const AssetRef<Material> source = Material::Create("Lit");
        const AssetRef<Material> copy = source->Copy();
        change.apply(*copy);
        EXPECT_TRUE(change.changed(*copy)) << change.name;
        // Checked before the source gets the same change itself.
        EXPECT_FALSE(change.changed(*source)) << change.name;

        change.apply(*source);
        const AssetRef<Material> later = source->Copy();
        EXPECT_TRUE(change.changed(*later)) << change.name << " is copied";
        // The shader itself is shared, not copied.
        EXPECT_EQ(later->GetShader(), source->GetShader());
    }
}

TEST_F(MaterialTest, ReadsItsFileAndFallsBackOnTheShadersDefaults) {
    WriteContent("Materials/Icing.json", R"({"shader": "Lit", "colors": {"_Color": "#FF7FA5"},
        "floats": {"_Rim": 0.5}, "textures": {"_MainTex": "Pictures/Corners"}, "keywords": ["LOW_QUALITY"],
        "renderQueue": 2100})");
    const AssetRef<Material> icing = Assets::Load<Material>("Materials/Icing");
    ASSERT_TRUE(icing);
    ASSERT_TRUE(icing->GetShader());
    EXPECT_EQ(icing->GetShader()->ShaderName(), "Lit");
    EXPECT_EQ(icing->GetColor("_Color").ToHex(), "#FF7FA5");
    EXPECT_EQ(icing->GetFloat("_Rim"), 0.5f);
    EXPECT_EQ(icing->GetFloat("_Wrap"), 0.5f) << "the shader's default";
    // A value found in neither place reads as 0 instead of failing.
    EXPECT_EQ(icing->GetFloat("_Unknown"), 0.f);
    EXPECT_EQ(icing->GetTexture("_MainTex")->Width(), 2);
    EXPECT_TRUE(icing->IsKeywordEnabled("LOW_QUALITY"));
    EXPECT_EQ(icing->RenderQueue(), 2100);
    // With no queue of its own, a material takes the one of its shader.
    EXPECT_EQ(Material::Create("UnlitTransparent")->RenderQueue(), Shader::transparentQueue);
}

TEST_F(MaterialTest, AMissingShaderIsReportedAndDrawsNothing) {
    // Create still returns a material, so callers must test GetShader and not the material; the
    // error names the path looked up under Shaders.
    const AssetRef<Material> material = Material::Create("Cake/Nothing");
    EXPECT_FALSE(material->GetShader());
    EXPECT_TRUE(errors.Take("Shaders/Cake/Nothing"));
}

} // namespace
} // namespace velmora
