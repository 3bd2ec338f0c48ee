#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

#include <map>
#include <string>

namespace velmora {

class Texture;

/// Named values for shaders: what a material sets, and the globals that every shader sees unless its material says
/// otherwise. Numbers and colours are held as vectors, so a colour can be read back as one.
class ShaderProperties {
public:
    void SetFloat(std::string_view name, float value) { vectors[std::string(name)] = Vec4(value, 0.f, 0.f, 0.f); }
    void SetVector(std::string_view name, Vec4 value) { vectors[std::string(name)] = value; }
    void SetColor(std::string_view name, Color color) { vectors[std::string(name)] = color.ToVec4(); }
    void SetMatrix(std::string_view name, const Mat4& value) { matrices[std::string(name)] = value; }
    void SetTexture(std::string_view name, AssetRef<Texture> texture);

    const Vec4* FindVector(std::string_view name) const;
    const Mat4* FindMatrix(std::string_view name) const;
    /// Null also for a texture that has been destroyed.
    Texture* FindTexture(std::string_view name) const;

    const std::map<std::string, Vec4, std::less<>>& Vectors() const { return vectors; }
    const std::map<std::string, AssetRef<Texture>, std::less<>>& Textures() const { return textures; }

private:
    std::map<std::string, Vec4, std::less<>> vectors;
    std::map<std::string, Mat4, std::less<>> matrices;
    std::map<std::string, AssetRef<Texture>, std::less<>> textures;
};

} // namespace velmora
