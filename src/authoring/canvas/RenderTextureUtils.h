#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace velmora {

/// Bakes a mesh into texture space and reads render textures back into pictures.
class RenderTextureUtils {
public:
    /// With a material that puts each vertex at its UV and writes its position or normal, this bakes the surface into
    /// the target, over opaque black. Does nothing unless all three are there.
    static void BakeVertext2UV(const AssetRef<Mesh>& mesh, const AssetRef<Material>& bakeMat,
                               const AssetRef<RenderTexture>& render_uv);
    /// A readable copy, of the same size, without mipmaps.
    static AssetRef<Texture> SaveRenderTex2Tex2D(const AssetRef<RenderTexture>& source);

private:
    static void SetRenderTextureColor(const AssetRef<RenderTexture>& rt, Color color);
};

} // namespace velmora
