/*
 * Keeps a record for each grid cell of how strongly it is painted and with which paint, and sums
 * the records into ratios. The constructor marks the cells that count. Touches then come in by one
 * of two ways: measured, where PaintUV reads the paint texture and passes the samples to
 * RecordSamples, or estimated, where the other PaintUV adds opacity around the touch. Both write
 * the ratios, flags and paints that Sum reads, while colorFlags serves only the measured way and
 * paintAlphas only the estimated one.
 */
#include "cake/paint/PaintRatioCalculator.h"

#include "engine/render/Graphics.h"

namespace velmora {
namespace {

// Marks a cell without a recorded sample. A recorded one has an alpha above 51, so it can't be
// mistaken for this.
constexpr PaintRatioCalculator::Color32 colorBlack{0, 0, 0, 0};
/// A sample this faint or fainter is not paint.
constexpr float faintestPaint = 0.2f;

// Rounds half a cell up to whole pixels: 512 pixels over 10 cells give 25.6, so 26.
int HalfCell(int size, int cells) {
    return static_cast<int>(std::ceil(static_cast<float>(size) / static_cast<float>(cells) * 0.5f));
}

} // namespace

PaintRatioCalculator::PaintRatioCalculator(CakeRoot* /*cakeRoot*/, const Texture& uvTexture,
                                           AssetRef<PaintDefineAsset> target, float cakeToUVLengthW,
                                           float cakeToUVLengthV)
    : targetAsset(std::move(target)),
      perCakeToUVLengthU(cakeToUVLengthW / fillCountU),
      perCakeToUVLengthV(cakeToUVLengthV / fillCountV) {
    for (int cell = 0; cell < cellCount; ++cell) {
        const auto pixel = SamplePixel(cell, uvTexture.Width(), uvTexture.Height());
        // A cell whose sample pixel falls outside the texture is not paintable, just like one
        // whose pixel has no alpha. Neither is part of the total that the ratios are divided by.
        needPaintArea[static_cast<size_t>(cell)] = pixel && uvTexture.GetPixel(pixel->x, pixel->y).a > 0.f;
        totalValidFill += needPaintArea[static_cast<size_t>(cell)] ? 1 : 0;
    }
}

// Cells are numbered row by row, so cell 37 is column 7 of row 3. At 512 pixels the samples lie at
// 26, 78 and so on up to 494. At 12 pixels the half cell rounds up to 1, the samples lie at 1, 3,
// 5, and columns from 6 on fall outside.
std::optional<Vec2i> PaintRatioCalculator::SamplePixel(int cell, int width, int height) {
    const int sx = HalfCell(width, fillCountU);
    const int sy = HalfCell(height, fillCountV);
    const Vec2i pixel(sx + 2 * sx * (cell % fillCountU), sy + 2 * sy * (cell / fillCountU));
    return pixel.x < width && pixel.y < height ? std::optional(pixel) : std::nullopt;
}

void PaintRatioCalculator::PaintUV(Vec2 /*uvPos*/, const AssetRef<PaintDefineAsset>& paintAsset,
                                   const AssetRef<RenderTexture>& paintTexture) {
    [[clang::no_destroy]] static AssetRef<Material> sampler;
    if (!sampler)
        sampler = Material::Create("Cake/SampleGrid");
    // These must be the same offset and step that SamplePixel uses, or the measured pixels would
    // not be the ones that decided which cells are paintable. For 512 pixels the grid vector is
    // 26, 26, 52, 52.
    const int sx = HalfCell(paintTexture->Width(), fillCountU);
    const int sy = HalfCell(paintTexture->Height(), fillCountV);
    sampler->SetVector("_Grid", {static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(2 * sx),
                                 static_cast<float>(2 * sy)});
    // One pixel for each cell, so the read back stays small whatever the size of the paint
    // texture.
    const AssetRef<RenderTexture> grid = RenderTexture::GetTemporary(fillCountU, fillCountV);
    // Taken before the blit, so that the caller's target can be made active again after the read.
    const AssetRef<RenderTexture> previous = RenderTexture::Active();
    Graphics::Blit(paintTexture, grid, sampler);
    const Image read = Graphics::ReadPixels(grid, {0, 0, fillCountU, fillCountV});
    RenderTexture::SetActive(previous);
    RenderTexture::ReleaseTemporary(grid);
    // When the read back gives nothing of the right size, this touch leaves the records as they
    // were.
    if (read.width != fillCountU || read.height != fillCountV)
        return;
    std::array<Color32, cellCount> samples{};
    for (int cell = 0; cell < cellCount; ++cell) {
        const auto row = read.Row(cell / fillCountU);
        std::copy_n(row.begin() + (cell % fillCountU) * Image::channels, 4, samples[static_cast<size_t>(cell)].begin());
    }
    RecordSamples(samples, paintAsset);
}

void PaintRatioCalculator::RecordSamples(std::span<const Color32> samples,
                                         const AssetRef<PaintDefineAsset>& paintAsset) {
    const float reference = ReferenceAlpha();
    // A span shorter than the grid updates only the cells it covers.
    for (size_t cell = 0; cell < static_cast<size_t>(cellCount) && cell < samples.size(); ++cell) {
        if (!needPaintArea[cell])
            continue;
        const Color32& sample = samples[cell];
        const bool noneYet = colorFlags[cell] == colorBlack;
        // An unchanged sample is skipped so that the cell keeps the paint that last changed it.
        // Without this, one touch would credit the whole grid to the brush in use, since every
        // call brings samples for all cells.
        if ((noneYet && sample[3] == 0) || (!noneYet && sample == colorFlags[cell]))
            continue;
        // An alpha of 51 is exactly 0.2 and is rejected, 52 is accepted. A rejected sample leaves
        // the cell's earlier record in place.
        if (static_cast<float>(sample[3]) / 255.f <= faintestPaint)
            continue;
        colorFlags[cell] = sample;
        // Measured against the opacity the target paint can reach, so a translucent paint can
        // still count as full. With a reference of 0.5, an alpha of 102 gives 102 / 127.5 = 0.8.
        paintAlphaRatios[cell] = Clamp01(static_cast<float>(sample[3]) / (reference * 255.f));
        paintFlags[cell] = paintAsset == targetAsset;
        paintedAsset[cell] = paintAsset;
    }
}

void PaintRatioCalculator::PaintUV(Vec2 uvPos, const AssetRef<PaintDefineAsset>& paintAsset) {
    // The brush size comes from the target paint, whichever paint is applied, so this way needs a
    // target.
    const float brush = targetAsset->paintRange.y;
    const int reachU = FloorToInt(brush / perCakeToUVLengthU);
    const int reachV = FloorToInt(brush / perCakeToUVLengthV);
    // Turns the position into a cell index: 0.35 gives the ceiling of 3.5, less one, so column 3.
    const int cu = std::min(CeilToInt(uvPos.x / perU), fillCountU) - 1;
    const int cv = std::min(CeilToInt(uvPos.y / perV), fillCountV) - 1;
    const float reference = ReferenceAlpha();
    // An odd reach gets one more cell on the high side: a reach of 1 covers cu - 1 to cu + 2, a
    // reach of 2 covers cu - 2 to cu + 2. Cells beyond the grid are dropped inside the loop.
    for (int i = cu - reachU; i <= cu + reachU + reachU % 2; ++i)
        for (int j = cv - reachV; j <= cv + reachV + reachV % 2; ++j) {
            if (i < 0 || i >= fillCountU || j < 0 || j >= fillCountV)
                continue;
            const auto cell = static_cast<size_t>(i + fillCountU * j);
            if (!needPaintArea[cell])
                continue;
            // Each touch adds to the cell up to the reference. With steps of 0.2 and a reference
            // of 0.8, three touches give a ratio of 0.75 and a fourth fills it. Another paint
            // continues the same sum and only takes over the cell.
            paintAlphas[cell] = std::min(paintAlphas[cell] + targetAsset->paintMinAlpha, reference);
            paintAlphaRatios[cell] = paintAlphas[cell] / reference;
            paintFlags[cell] = paintAsset == targetAsset;
            paintedAsset[cell] = paintAsset;
        }
}

// The result is above zero in every case, since callers divide by it. Without a target or its data
// it is 1.
float PaintRatioCalculator::ReferenceAlpha() const {
    const auto* config = targetAsset ? targetAsset->GetPaintData() : nullptr;
    if (!config || config->colorTexture)
        return 1.f;
    return config->color.a > 0.f ? config->color.a : 1.f;
}

float PaintRatioCalculator::Sum(const std::function<bool(size_t)>& counts, bool coveredOnly) const {
    // Without paintable cells the ratio is 0, which also avoids dividing by zero.
    if (totalValidFill == 0)
        return 0.f;
    float total = 0.f;
    for (size_t cell = 0; cell < static_cast<size_t>(cellCount); ++cell) {
        if (!needPaintArea[cell] || !counts(cell))
            continue;
        // Four paintable cells with ratios 1, 0.7, 0.5 and 0 give 0.55 as an average. With
        // coveredOnly, just the two above 0.6 count, each in full, which gives 0.5.
        total += coveredOnly ? (paintAlphaRatios[cell] > coveredCell ? 1.f : 0.f) : paintAlphaRatios[cell];
    }
    return total / static_cast<float>(totalValidFill);
}

float PaintRatioCalculator::GetCorrectRatio() const {
    return Sum([this](size_t cell) { return paintFlags[cell]; }, false);
}

float PaintRatioCalculator::GetPaintRatio() const {
    return Sum([this](size_t cell) { return static_cast<bool>(paintedAsset[cell]); }, false);
}

float PaintRatioCalculator::GetCurAssetPaintRatio(const AssetRef<PaintDefineAsset>& paintAsset) const {
    // The first test keeps an empty argument from matching the cells that have no paint yet.
    return Sum([&](size_t cell) { return paintedAsset[cell] && paintedAsset[cell] == paintAsset; }, false);
}

float PaintRatioCalculator::GetCoveredRatio() const {
    return Sum([this](size_t cell) { return static_cast<bool>(paintedAsset[cell]); }, true);
}

float PaintRatioCalculator::GetCurAssetCoveredRatio(const AssetRef<PaintDefineAsset>& paintAsset) const {
    return Sum([&](size_t cell) { return paintedAsset[cell] && paintedAsset[cell] == paintAsset; }, true);
}

} // namespace velmora
