/*
 * Stores and looks up shader values by name, in a separate map for each kind, so one name may hold
 * a vector, a matrix and a texture at once. A name that is not set gives null.
 */
#include "engine/render/ShaderProperties.h"

#include "engine/render/Texture.h"

namespace velmora {

void ShaderProperties::SetTexture(std::string_view name, AssetRef<Texture> texture) {
    textures[std::string(name)] = std::move(texture);
}

// The pointer refers to the stored value itself, so setting the same name again changes what it
// points to.
const Vec4* ShaderProperties::FindVector(std::string_view name) const {
    const auto found = vectors.find(name);
    return found == vectors.end() ? nullptr : &found->second;
}

const Mat4* ShaderProperties::FindMatrix(std::string_view name) const {
    const auto found = matrices.find(name);
    return found == matrices.end() ? nullptr : &found->second;
}

Texture* ShaderProperties::FindTexture(std::string_view name) const {
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second.Get();
}

} // namespace velmora
