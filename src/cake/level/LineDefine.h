#pragma once

#include "cake/level/CustomLineDefineAsset.h"
#include "cake/level/SegmentDefineAsset.h"

#include <vector>

namespace velmora {

enum class LineTpye { Layered = 0, Spiral = 1, Vertical = 2, Custom = 3 };

/// Which item the lines of one definition prefer, where it is not the step's own choice.
struct LinePreferredIndex {
    void Describe(Fields& fields);

    int preferredIndex = 0;
    std::vector<int> lineIndexes; ///< By their place among the lines of the definition.
};

/// How a line step lays its guide lines on the cake: rings up the side, stripes round it, or authored paths. Part of a
/// step in a level file.
struct LineDefine {
    void Describe(Fields& fields);

    LineTpye lineTpye = LineTpye::Layered;
    Vec3 startPos{0.f, 0.f, 1.f}; ///< x and z: the direction in which lines start; y: their start height.
    float height = 1.f;           ///< Upward from the start height.
    float layerHeight = 0.25f;    ///< The width of a ring, and its distance from the next.
    float surfaceOffset = 0.1f;
    float placementSpacing = 0.2f;
    float objectHeight = 0.f; ///< For the outline of the area to decorate.
    float objectOffset = 0.f;
    float scaleByRadius = 0.f;      ///< How strongly a point's scale follows the cake's radius there.
    float scaleLayeredHeight = 0.f; ///< How strongly rings narrow with their circumference.
    int fixedLayeredCount = -1;     ///< From 1 on, twice the pattern repeats round a ring.
    AssetRef<SegmentDefineAsset> segmentDefineAsset;
    std::vector<LinePreferredIndex> linePreferredIndex;
    std::vector<AssetRef<CustomLineDefineAsset>> customLines;
};

} // namespace velmora
