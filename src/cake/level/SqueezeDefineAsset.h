#pragma once

#include "cake/level/ISelectaleToolItem.h"
#include "engine/core/Gradient.h"
#include "engine/render/Material.h"

namespace velmora {

/// The base of the cream and decoration items: a button picture and the look of the drag tool while it is selected.
class SelectBaseDefineAsset : public Asset, public ISelectaleToolItem {
public:
    AssetRef<Texture> ButtonIcon() const override { return buttonIcon; }
    void Describe(Fields& fields) override;
    AssetRef<Texture> ModelTexture() const { return modelTexture; }

    AssetRef<Texture> buttonIcon;
    AssetRef<Texture> modelTexture;
};

/// How a cream's colour runs over its tube: all one colour, round its cross-section, or along the line.
enum class SqueezeColorfulType { None = 0, Horizontal = 1, Vertical = 2 };

/// A cream of the cream step. Colour steps pick one of its gradients in turn, so neighbouring lines may differ.
class SqueezeDefineAsset : public SelectBaseDefineAsset {
public:
    void Describe(Fields& fields) override;

    /// Null, with an error, when the cream has no gradients.
    const Gradient* GetSectionGradient(int colorStep) const;
    /// The authored colour unless it is fully transparent black; else the gradient's start, or white without one.
    Color GetParticleColor(int step) const;

    AssetRef<Material> mainMaiteral;
    std::vector<Gradient> vertextColors;
    SqueezeColorfulType colorfulType = SqueezeColorfulType::None;
    float segmentColorCoef = 1.f; ///< How many times the gradient repeats along the line or round the section.
    std::vector<Color> particleColor;
};

/// The colour entry that stands for "derive it", as authored.
inline constexpr Color derivedParticleColor{};

/// The entry of a colour step: steps cycle through the entries.
template <class T>
const T& AtColorStep(const std::vector<T>& entries, int colorStep) {
    return entries[static_cast<size_t>(colorStep) % entries.size()];
}

} // namespace velmora
