#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderList.h"
#include "engine/ui/graphics/UiMesh.h"

#include <map>
#include <span>

namespace velmora {

class Canvas;
class Graphic;
struct CanvasEntry;

/// What one canvas draws: the meshes of its graphics, in drawing order, in the canvas's space, with a submesh for each
/// run of graphics that share a texture. The canvas owns it and refills it each frame that it is drawn; a graphic is
/// asked for its mesh again only when it has changed.
class CanvasMesh {
public:
    void Build(const Canvas& canvas);
    void Collect(RenderList& list, const Mat4& model, int sortingOrder) const;
    /// The runs of the last build, each one draw.
    int BatchCount() const { return static_cast<int>(materials.size()); }
    const Mesh* Built() const { return mesh.Get(); }

private:
    struct Cached {
        uint64_t version = 0;
        /// Shapes follow their rectangle, which layout changes without the graphic knowing.
        Box2 rect;
        UiMesh mesh;
    };

    const UiMesh& MeshOf(Graphic& graphic);
    const AssetRef<Material>& MaterialFor(const AssetRef<Texture>& texture);

    AssetRef<Mesh> mesh;
    std::vector<AssetRef<Material>> materials;
    std::map<std::pair<uint32_t, uint32_t>, Cached> cache;
    std::map<const Texture*, std::pair<AssetRef<Texture>, AssetRef<Material>>> materialOfTexture;
};

/// A texture of one white pixel, for graphics without a picture.
const AssetRef<Texture>& WhiteTexture();

} // namespace velmora
