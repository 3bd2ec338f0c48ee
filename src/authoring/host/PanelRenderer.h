#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

struct ImDrawData;

namespace velmora {

class Camera;

/// Draws the designers' panel, as the panel library last laid it out, over everything else through the camera on its
/// own object. Each of the library's draws becomes a submesh with a material of its own, which clips it.
class PanelRenderer : public Renderer {
public:
    void Collect(RenderList& list, const Camera& camera) override;

    /// The picture of the panel's letters, made once.
    static AssetRef<Texture> FontTexture();

private:
    struct Piece {
        AssetRef<Mesh> mesh;
        std::vector<AssetRef<Material>> materials;
    };

    void Rebuild(const ImDrawData& data, Vec2 screen);

    std::vector<Piece> pieces;
};

} // namespace velmora
