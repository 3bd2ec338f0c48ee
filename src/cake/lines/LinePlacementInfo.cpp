/*
 * Cuts a line into evenly spaced slots and tells which slot a length falls in, which comes next
 * and how full it is. The constructor fills keys 0 to maxIndex, and the lookups rely on that.
 * Growth shares are kept in the slots, so generators using one set add to each other's scale.
 */
#include "cake/lines/LinePlacementInfo.h"

namespace velmora {

void LinePlacementInfo::PlacementInfo::SetScale(bool negative, float ratio) {
    if (!target)
        return;
    (negative ? negativeRatio : positiveRatio) = ratio;
    target->SetLocalScale(negativeRatio + positiveRatio);
}

void LinePlacementInfo::PlacementInfo::SetTargetScale(float ratio) {
    if (target)
        target->SetLocalScale(ratio);
}

LinePlacementInfo::LinePlacementInfo(std::shared_ptr<const LineInfo> line) : lineInfo(std::move(line)) {
    const float total = lineInfo->totalLength;
    const float spacing = lineInfo->placementSpacing;
    // Rounds up: a line of 1 at spacing 0.3 gets four slots, at 0, 0.3, 0.6 and 0.9, the last cut
    // short.
    int count = spacing > 0.f ? CeilToInt(total / spacing) : 1;
    if (total == spacing)
        --count;
    count = std::max(count, 1);
    for (int k = 0; k < count; ++k)
        placementItems[k] = {.index = k, .placeLength = spacing * static_cast<float>(k)};
    maxIndex = count - 1;
}

LinePlacementInfo::PlacementInfo& LinePlacementInfo::GetPlacementInfo(float length) {
    for (int k = 0; k < maxIndex; ++k)
        if (length < placementItems[k + 1].placeLength)
            return placementItems[k];
    return placementItems[maxIndex];
}

LinePlacementInfo::PlacementInfo& LinePlacementInfo::GetNextPlacementInfo(const PlacementInfo& slot, bool negative) {
    if (negative)
        return placementItems[slot.index == 0 ? maxIndex : slot.index - 1];
    return placementItems[slot.index == maxIndex ? 0 : slot.index + 1];
}

float LinePlacementInfo::GetProgress(const PlacementInfo& slot, float length, bool negative) const {
    // A quarter of the spacing past the start reads 0.25 forward and 0.75 backward.
    const float progress = Clamp01(std::abs(length - slot.placeLength) / lineInfo->placementSpacing);
    return negative ? 1.f - progress : progress;
}

} // namespace velmora
