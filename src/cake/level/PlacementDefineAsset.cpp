/*
 * Looks up a decoration's material and particle colour for a colour step; steps past the end of a
 * list wrap round.
 */
#include "cake/level/PlacementDefineAsset.h"

#include "engine/core/Log.h"

namespace velmora {

void PlacementDefineAsset::Describe(Fields& fields) {
    SelectBaseDefineAsset::Describe(fields);
    fields("materials", materials);
    fields("particleColor", particleColor);
}

AssetRef<Material> PlacementDefineAsset::GetMaterial(int colorStep) const {
    if (materials.empty()) {
        Log::Error("{} 未配置材质", name);
        return nullptr;
    }
    return AtColorStep(materials, colorStep);
}

Color PlacementDefineAsset::GetParticleColor(int step) const {
    // The empty check comes first because AtColorStep takes a remainder by the number of entries.
    if (!particleColor.empty() && AtColorStep(particleColor, step) != derivedParticleColor)
        return AtColorStep(particleColor, step);
    const AssetRef<Material> material = GetMaterial(step);
    return material ? material->GetColor("_Color") : Color::white;
}

} // namespace velmora
