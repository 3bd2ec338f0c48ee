/*
 * Holds a shader, the values given to its properties and a set of keywords, and answers what a
 * draw should use. Lookups go from the material's own values to the shader's defaults, then to a
 * fixed fallback. The shader is kept both as a reference and by name: content brings the name, and
 * `OnLoaded` turns it into the reference. Numbers are looked up as vectors, so a float is the X of
 * one.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace velmora {
namespace {

/// The authored form of the properties, one map for each kind.
struct AuthoredProperties {
    void Describe(Fields& fields) {
        fields("colors", colors);
        fields("floats", floats);
        fields("vectors", vectors);
        fields("textures", textures);
        fields("keywords", keywords);
    }

    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, Vec4> vectors;
    std::map<std::string, AssetRef<Texture>> textures;
    std::vector<std::string> keywords;
};

} // namespace

AssetRef<Material> Material::Create(std::string_view shaderName) {
    AssetRef<Material> material = Create(Shader::Find(shaderName));
    // Set after `SetShader`, which leaves the name alone when it gets no shader; a name that found
    // nothing thus stays for `OnLoaded` to look up again.
    material->shaderName = shaderName;
    return material;
}

AssetRef<Material> Material::Create(AssetRef<Shader> shader) {
    AssetRef<Material> material = MakeAsset<Material>();
    material->SetShader(std::move(shader));
    return material;
}

AssetRef<Material> Material::Copy() const {
    AssetRef<Material> copy = MakeAsset<Material>();
    copy->name = name;
    copy->shader = shader;
    copy->shaderName = shaderName;
    copy->properties = properties;
    copy->keywords = keywords;
    copy->renderQueue = renderQueue;
    return copy;
}

// Serves both directions: the maps are filled from the material before `fields` sees them, and
// what they hold afterwards is set on the material.
void Material::Describe(Fields& fields) {
    AuthoredProperties authored;
    for (const auto& [property, value] : properties.Vectors())
        authored.vectors[property] = value;
    for (const auto& [property, texture] : properties.Textures())
        authored.textures[property] = texture;
    authored.keywords.assign(keywords.begin(), keywords.end());
    fields("shader", shaderName);
    fields("renderQueue", renderQueue);
    authored.Describe(fields);
    for (const auto& [property, color] : authored.colors)
        properties.SetColor(property, color);
    for (const auto& [property, value] : authored.floats)
        properties.SetFloat(property, value);
    for (const auto& [property, value] : authored.vectors)
        properties.SetVector(property, value);
    for (const auto& [property, texture] : authored.textures)
        properties.SetTexture(property, texture);
    keywords.insert(authored.keywords.begin(), authored.keywords.end());
}

void Material::OnLoaded() {
    // Looks the shader up only where name and reference disagree, so one that already fits is
    // kept.
    if (!shaderName.empty() && (!shader || shader->ShaderName() != shaderName))
        shader = Shader::Find(shaderName);
}

void Material::SetShader(AssetRef<Shader> newShader) {
    shader = std::move(newShader);
    if (shader)
        shaderName = shader->ShaderName();
}

void Material::SetTexture(std::string_view property, AssetRef<Texture> texture) {
    properties.SetTexture(property, std::move(texture));
}

Color Material::GetColor(std::string_view property) const {
    // Asked first because `GetVector` gives zero for an unknown name, which as a colour would not
    // be white.
    if (!HasProperty(property))
        return Color::white;
    return Color::FromVec4(GetVector(property));
}

float Material::GetFloat(std::string_view property) const {
    return GetVector(property).x;
}

Vec4 Material::GetVector(std::string_view property) const {
    // The test is on the pointer, so a value set to zero counts as set and does not fall through
    // to the default.
    if (const Vec4* value = properties.FindVector(property))
        return *value;
    const Vec4* fallback = shader ? shader->DefaultValue(property) : nullptr;
    return fallback ? *fallback : Vec4();
}

Mat4 Material::GetMatrix(std::string_view property) const {
    // No default of the shader is asked for here: an unset matrix is the identity, which leaves
    // what it multiplies as it was.
    const Mat4* value = properties.FindMatrix(property);
    return value ? *value : Mat4(1.f);
}

AssetRef<Texture> Material::GetTexture(std::string_view property) const {
    return properties.FindTexture(property);
}

bool Material::HasProperty(std::string_view property) const {
    return properties.FindVector(property) || properties.FindMatrix(property) || properties.FindTexture(property) ||
           (shader && shader->DefaultValue(property));
}

void Material::EnableKeyword(std::string_view keyword) {
    keywords.emplace(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Looked up first, since `std::set` erases by a key of another type only from C++23 on. A
    // keyword that is not enabled changes nothing.
    if (const auto found = keywords.find(keyword); found != keywords.end())
        keywords.erase(found);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    enabled ? EnableKeyword(keyword) : DisableKeyword(keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords.contains(keyword);
}

int Material::RenderQueue() const {
    if (renderQueue != queueOfShader)
        return renderQueue;
    return shader ? shader->RenderQueue() : Shader::geometryQueue;
}

} // namespace velmora
