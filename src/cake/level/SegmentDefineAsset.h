#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace velmora {

/// A pattern repeated along a guide line, such as a wave or a loop of cream: every frame asked of the line follows it.
/// Shared content; the one thing that changes is `progress`, filled in on first use.
class SegmentDefineAsset : public Asset {
public:
    struct PointInfo {
        void Describe(Fields& fields);

        Vec3 position;        ///< z runs along the line, x and y across it.
        Quat rotation;        ///< The piece's turn at this point of the pattern.
        float progress = 0.f; ///< The point's share of the pattern's path, from `Remap`.
    };

    void Describe(Fields& fields) override;

    /// The length of one repeat along the line: the last point's z.
    float totalLength() const { return pointInfos.empty() ? 0.f : pointInfos.back().position.z; }
    void Remap();
    /// The pattern's frame at pattern length `u`: moved across the line, turned, and scaled by `scale`.
    Mat4 GetLerpTransform(float u, float scale);
    /// How far the pattern point is ahead of its plain place in the repeat; negative where the pattern loops back.
    float GetLengthOffest(float u);

    std::vector<PointInfo> pointInfos;
    float sliceSpacing = 0.025f; ///< Cream slices on a line with this pattern lie this far apart.
    bool mapped = false;

private:
    /// The points around the pattern length, and the progress between them. A point moves at an even speed along
    /// the pattern's own path while `u` advances evenly.
    int GetIndexByLength(float u, float& progress);
    float WithinRepeat(float u) const;
};

} // namespace velmora
