/*
 * Turns a length along a guide line into a place in a repeating pattern of points. The length is
 * wrapped into one repeat and matched against each point's share of the path, and the two points
 * around it are blended. Remap measures those shares during a lookup when they are not there yet,
 * so lookups can change the asset and are not const.
 */
#include "cake/level/SegmentDefineAsset.h"

#include <fmt/core.h>

namespace velmora {
namespace {

/// Closer slices would fill a ring of cream with millions of them; authored patterns slice at about 0.01.
constexpr float thinnestSlice = 0.001f;

} // namespace

void SegmentDefineAsset::PointInfo::Describe(Fields& fields) {
    fields("position", position);
    // The authored order is x, y, z, w, while the Quat constructor takes w first.
    Vec4 turn(rotation.x, rotation.y, rotation.z, rotation.w);
    fields("rotation", turn);
    rotation = Quat(turn.w, turn.x, turn.y, turn.z);
    fields("progress", progress);
}

void SegmentDefineAsset::Describe(Fields& fields) {
    fields("pointInfos", pointInfos);
    fields("sliceSpacing", sliceSpacing);
    fields("mapped", mapped);
    fields.Require(sliceSpacing >= thinnestSlice, "sliceSpacing",
                   fmt::format("slices lie at least {} apart", thinnestSlice));
}

void SegmentDefineAsset::Remap() {
    float total = 0.f;
    std::vector<float> passed(pointInfos.size(), 0.f);
    for (size_t i = 1; i < pointInfos.size(); ++i) {
        total += glm::distance(pointInfos[i - 1].position, pointInfos[i].position);
        passed[i] = total;
    }
    for (size_t i = 1; i < pointInfos.size() && total > 0.f; ++i)
        pointInfos[i].progress = passed[i] / total;
    mapped = true;
}

float SegmentDefineAsset::WithinRepeat(float u) const {
    const float length = totalLength();
    // Floor also wraps lengths before the start: -0.25 in a repeat of 1 gives 0.75.
    return u - length * std::floor(u / length);
}

int SegmentDefineAsset::GetIndexByLength(float u, float& progress) {
    progress = 0.f;
    const int count = static_cast<int>(pointInfos.size());
    if (count < 2)
        return 0;
    if (!mapped || pointInfos[1].progress == 0.f)
        Remap();
    const float fraction = WithinRepeat(u) / totalLength();
    int index = 0;
    // Searches from the back for the last inner point already passed; index 0 remains when there
    // is none. Shares of 0, 0.25 and 1 at fraction 0.4 give index 1 and progress 0.15 / 0.75 =
    // 0.2.
    for (int i = count - 2; i >= 1 && index == 0; --i)
        if (pointInfos[static_cast<size_t>(i)].progress < fraction)
            index = i;
    const float from = pointInfos[static_cast<size_t>(index)].progress;
    const float to = pointInfos[static_cast<size_t>(index + 1)].progress;
    progress = to == from ? 0.f : (fraction - from) / (to - from);
    return index;
}

Mat4 SegmentDefineAsset::GetLerpTransform(float u, float scale) {
    float t = 0.f;
    const auto i = static_cast<size_t>(GetIndexByLength(u, t));
    if (pointInfos.size() < 2)
        return Trs({}, {}, Vec3(scale));
    const Vec3 position = Lerp(pointInfos[i].position, pointInfos[i + 1].position, t);
    const Quat rotation = Lerp(pointInfos[i].rotation, pointInfos[i + 1].rotation, t);
    // The pattern's z is left out of the frame; GetLengthOffest reports it.
    return Trs(Vec3(position.x, position.y, 0.f) * scale, rotation, Vec3(scale));
}

float SegmentDefineAsset::GetLengthOffest(float u) {
    float t = 0.f;
    const auto i = static_cast<size_t>(GetIndexByLength(u, t));
    if (pointInfos.size() < 2)
        return 0.f;
    const float z = Lerp(pointInfos[i].position.z, pointInfos[i + 1].position.z, t);
    return z - WithinRepeat(u);
}

} // namespace velmora
