#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace velmora {

/// A shader with the values of its properties and its keywords. Shared by whoever holds it: a change shows on every
/// renderer that draws with it, so code that tints one object works on a `Copy`. Written in content as
///
///     {"shader": "Lit", "colors": {"_Color": "#FF7FA5"}, "floats": {"_Gloss": 0.4},
///      "vectors": {"_Offset": [0, 1, 0, 0]}, "textures": {"_MainTex": "UI/White"}, "keywords": ["GLOSSY"]}
class Material : public Asset {
public:
    /// With an error logged and nothing drawn when there is no such shader.
    static AssetRef<Material> Create(std::string_view shaderName);
    static AssetRef<Material> Create(AssetRef<Shader> shader);
    /// Its own properties and keywords, equal to these; the shader is shared.
    AssetRef<Material> Copy() const;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const AssetRef<Shader>& GetShader() const { return shader; }
    void SetShader(AssetRef<Shader> newShader);

    void SetColor(std::string_view property, Color color) { properties.SetColor(property, color); }
    void SetFloat(std::string_view property, float value) { properties.SetFloat(property, value); }
    void SetVector(std::string_view property, Vec4 value) { properties.SetVector(property, value); }
    void SetMatrix(std::string_view property, const Mat4& value) { properties.SetMatrix(property, value); }
    void SetTexture(std::string_view property, AssetRef<Texture> texture);
    /// What the material holds, or else the shader's default, or else zero (white for a colour).
    Color GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;
    Mat4 GetMatrix(std::string_view property) const;
    AssetRef<Texture> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;
    const ShaderProperties& Properties() const { return properties; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool enabled);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& Keywords() const { return keywords; }

    /// Where the material's draws fall among the others; the shader's own queue unless set.
    int RenderQueue() const;
    bool IsTransparent() const { return RenderQueue() > Shader::lastOpaqueQueue; }

    static constexpr int queueOfShader = -1;
    int renderQueue = queueOfShader;

private:
    AssetRef<Shader> shader;
    std::string shaderName;
    ShaderProperties properties;
    std::set<std::string, std::less<>> keywords;
};

} // namespace velmora
