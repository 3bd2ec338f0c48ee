/*
 * Names the fields of a cream cross-section and its points for the authored content.
 */
#include "cake/level/SectionDefineAsset.h"

namespace velmora {

void SectionDefineAsset::PointInfo::Describe(Fields& fields) {
    fields("position", position);
    fields("normal", normal);
    fields("ambient", ambient);
}

void SectionDefineAsset::Describe(Fields& fields) {
    fields("pointInfos", pointInfos);
}

} // namespace velmora
