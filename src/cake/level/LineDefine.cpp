#include "cake/level/LineDefine.h"

#include <fmt/core.h>

#include <cmath>

namespace velmora {
namespace {

/// Closer slots or stripes than this would run into the millions on a cake; authored ones lie above 0.1.
constexpr float closestPlacement = 0.01f;
/// Lines further off than this would ring the cake with rings of countless points.
constexpr float farthestSurfaceOffset = 1.f;

} // namespace

void LinePreferredIndex::Describe(Fields& fields) {
    fields("preferredIndex", preferredIndex);
    fields("lineIndexes", lineIndexes);
}

void LineDefine::Describe(Fields& fields) {
    fields("lineTpye", lineTpye);
    fields("startPos", startPos);
    fields("height", height);
    fields("layerHeight", layerHeight);
    fields("surfaceOffset", surfaceOffset);
    fields("placementSpacing", placementSpacing);
    fields("objectHeight", objectHeight);
    fields("objectOffset", objectOffset);
    fields("scaleByRadius", scaleByRadius);
    fields("scaleLayeredHeight", scaleLayeredHeight);
    fields("fixedLayeredCount", fixedLayeredCount);
    fields("segmentDefineAsset", segmentDefineAsset);
    fields("linePreferredIndex", linePreferredIndex);
    fields("customLines", customLines);
    fields.Require(placementSpacing <= 0.f || placementSpacing >= closestPlacement, "placementSpacing",
                   fmt::format("0 or less for none, or at least {}", closestPlacement));
    fields.Require(std::abs(surfaceOffset) <= farthestSurfaceOffset, "surfaceOffset",
                   fmt::format("lies from -{0} to {0}", farthestSurfaceOffset));
}

} // namespace velmora
