/*
 * Finds a cream's gradient and particle colour for a colour step, wrapping round when the steps
 * outnumber the entries. The particle colour falls back from the authored entry to the gradient's
 * start, then to white.
 */
#include "cake/level/SqueezeDefineAsset.h"

#include "engine/core/Log.h"

namespace velmora {

void SelectBaseDefineAsset::Describe(Fields& fields) {
    fields("buttonIcon", buttonIcon);
    fields("modelTexture", modelTexture);
}

void SqueezeDefineAsset::Describe(Fields& fields) {
    SelectBaseDefineAsset::Describe(fields);
    fields("mainMaiteral", mainMaiteral);
    fields("vertextColors", vertextColors);
    fields("colorfulType", colorfulType);
    fields("segmentColorCoef", segmentColorCoef);
    fields("particleColor", particleColor);
}

const Gradient* SqueezeDefineAsset::GetSectionGradient(int colorStep) const {
    if (vertextColors.empty()) {
        Log::Error("{} 未配置颜色", name);
        return nullptr;
    }
    return &AtColorStep(vertextColors, colorStep);
}

Color SqueezeDefineAsset::GetParticleColor(int step) const {
    // AtColorStep takes a remainder by the entry count, so the list must be known to have entries
    // first.
    if (!particleColor.empty() && AtColorStep(particleColor, step) != derivedParticleColor)
        return AtColorStep(particleColor, step);
    const Gradient* gradient = GetSectionGradient(step);
    return gradient ? gradient->Evaluate(0.f) : Color::white;
}

} // namespace velmora
