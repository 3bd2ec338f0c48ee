#pragma once

#include "cake/level/SqueezeDefineAsset.h"

namespace velmora {

/// A colour item that steps may list; no step reads the list.
class MateiralDefineAsset : public Asset, public ISelectaleToolItem {
public:
    AssetRef<Texture> ButtonIcon() const override { return icon; }
    void Describe(Fields& fields) override;

    /// The main material when there is no list.
    AssetRef<Material> GetMaterial(int colorStep) const;
    const Gradient* GetSectionGradient(int colorStep) const;
    Color GetParticleColor(int step) const;

    AssetRef<Texture> icon;
    AssetRef<Texture> modelTexture;
    AssetRef<Material> mainMaiteral;
    std::vector<AssetRef<Material>> materials;
    std::vector<Gradient> vertextColors;
    float segmentColorCoef = 0.f;
    std::vector<Color> particleColor;
};

} // namespace velmora
