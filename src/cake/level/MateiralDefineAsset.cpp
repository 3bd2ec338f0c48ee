/*
 * Chooses materials, section gradients and particle colours by colour step, with fallbacks
 * wherever a list is empty.
 */
#include "cake/level/MateiralDefineAsset.h"

namespace velmora {

void MateiralDefineAsset::Describe(Fields& fields) {
    fields("icon", icon);
    fields("modelTexture", modelTexture);
    fields("mainMaiteral", mainMaiteral);
    fields("materials", materials);
    fields("vertextColors", vertextColors);
    fields("segmentColorCoef", segmentColorCoef);
    fields("particleColor", particleColor);
}

// The emptiness test comes first, so `AtColorStep` is never asked to pick from an empty list.
AssetRef<Material> MateiralDefineAsset::GetMaterial(int colorStep) const {
    return materials.empty() ? mainMaiteral : AtColorStep(materials, colorStep);
}

// Null tells the caller that there is no gradient.
const Gradient* MateiralDefineAsset::GetSectionGradient(int colorStep) const {
    return vertextColors.empty() ? nullptr : &AtColorStep(vertextColors, colorStep);
}

// An entry equal to `derivedParticleColor` is a marker, not a colour to show: it selects the
// "_Color" of the same step's material, or white without a material.
Color MateiralDefineAsset::GetParticleColor(int step) const {
    if (!particleColor.empty() && AtColorStep(particleColor, step) != derivedParticleColor)
        return AtColorStep(particleColor, step);
    const AssetRef<Material> material = GetMaterial(step);
    return material ? material->GetColor("_Color") : Color::white;
}

} // namespace velmora
