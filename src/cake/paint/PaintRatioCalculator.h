#pragma once

#include "cake/level/PaintDefineAsset.h"
#include "engine/render/RenderTexture.h"

#include <array>

namespace velmora {

class CakeRoot;

/// How much of the cake the paint step has painted, with the preferred paint and how evenly, on a coarse 10 × 10
/// grid over the paint square. The paint step makes one when it starts or restarts and feeds it every brush touch,
/// by measuring the paint texture or by estimating from the brush.
class PaintRatioCalculator {
public:
    using Color32 = std::array<uint8_t, 4>;
    static constexpr int fillCountU = 10;
    static constexpr int fillCountV = 10;
    static constexpr int cellCount = fillCountU * fillCountV;

    /// `uvTexture` is the cake's baked position texture: a cell is paintable where its sample pixel is covered.
    /// The widths are those that the paint square stands for, across and up.
    PaintRatioCalculator(CakeRoot* cakeRoot, const Texture& uvTexture, AssetRef<PaintDefineAsset> target,
                         float cakeToUVLengthW, float cakeToUVLengthV);

    /// Measures the cells' sample pixels of the paint texture: only those a hundred pixels are read back.
    void PaintUV(Vec2 uvPos, const AssetRef<PaintDefineAsset>& paintAsset, const AssetRef<RenderTexture>& paintTexture);
    /// Takes in the sample pixels of the cells, by cell index.
    void RecordSamples(std::span<const Color32> samples, const AssetRef<PaintDefineAsset>& paintAsset);
    /// Estimates from a brush touch at the point.
    void PaintUV(Vec2 uvPos, const AssetRef<PaintDefineAsset>& paintAsset);

    float GetCorrectRatio() const;
    float GetPaintRatio() const;
    float GetCurAssetPaintRatio(const AssetRef<PaintDefineAsset>& paintAsset) const;
    float GetCoveredRatio() const;
    float GetCurAssetCoveredRatio(const AssetRef<PaintDefineAsset>& paintAsset) const;

    /// The pixel that stands for a cell in a texture of this size, or none when it would lie outside.
    static std::optional<Vec2i> SamplePixel(int cell, int width, int height);
    bool IsPaintable(int cell) const { return needPaintArea[static_cast<size_t>(cell)]; }
    int TotalValidFill() const { return totalValidFill; }

private:
    /// The opacity that the target paint's current colour reaches: full for a picture, and a colour without any
    /// opacity counts as full too.
    float ReferenceAlpha() const;
    float Sum(const std::function<bool(size_t)>& counts, bool coveredOnly) const;

    static constexpr float perU = 1.f / fillCountU;
    static constexpr float perV = 1.f / fillCountV;
    static constexpr float coveredCell = 0.6f;

    AssetRef<PaintDefineAsset> targetAsset;
    float perCakeToUVLengthU;
    float perCakeToUVLengthV;
    int totalValidFill = 0;
    std::array<bool, cellCount> needPaintArea{};
    std::array<float, cellCount> paintAlphas{};
    std::array<float, cellCount> paintAlphaRatios{};
    std::array<bool, cellCount> paintFlags{};
    std::array<Color32, cellCount> colorFlags{};
    std::array<AssetRef<PaintDefineAsset>, cellCount> paintedAsset;
};

} // namespace velmora
