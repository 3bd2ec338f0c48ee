#pragma once

#include "cake/level/LevelDefineAsset.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

/// A cake body built for a designer's look, outside any cake root: the mesh on an object of its own, one part per
/// tier, and the control profile that lines, sprinkles and the paint layout are made from.
struct CakePreviewBody {
    /// Builds it under `parent`, at its origin, named after the level: as tall as the level's uncut outline says, with
    /// its tiers, and with the radii of `profile`.
    static CakePreviewBody Build(SceneObject& parent, const LevelDefineAsset& level, std::span<const Vec2> profile);

    Ref<SceneObject> object;
    Ref<MeshRenderer> renderer;
    AssetRef<Mesh> mesh;
    std::vector<Vec3> controlPositions;
    std::vector<Vec3> controlNormals;
};

} // namespace velmora
