#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Bakes its object's mesh into texture space once, when it starts, and keeps a readable copy of the bake.
class Vertext2UV : public Component {
public:
    void Describe(Fields& fields) override;

    AssetRef<RenderTexture> uv_bake;
    AssetRef<Material> bakeMat;
    AssetRef<Mesh> bakeMesh;
    AssetRef<Texture> vertexUv;

protected:
    void OnStart() override;
};

} // namespace velmora
