#include "cake/level/LineDefine.h"

namespace velmora {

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
}

} // namespace velmora
