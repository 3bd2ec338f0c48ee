#pragma once

#include "cake/level/SqueezeDefineAsset.h"

namespace velmora {

/// A decoration of the placement step; colour steps pick one of its materials in turn.
class PlacementDefineAsset : public SelectBaseDefineAsset {
public:
    void Describe(Fields& fields) override;

    /// Null, with an error, when the item has no materials.
    AssetRef<Material> GetMaterial(int colorStep) const;
    /// The authored colour unless it is fully transparent black; else the material's main colour, or white.
    Color GetParticleColor(int step) const;

    std::vector<AssetRef<Material>> materials;
    std::vector<Color> particleColor;
};

} // namespace velmora
