#pragma once

#include "cake/level/SegmentDefineAsset.h"

#include <vector>

namespace velmora {

/// One guide line on the cake, in the cake's own space: a polyline with a surface normal, a scale and a width at each
/// point, and whether it is a ring. What grows along it asks for a frame at a length, whose columns are the side axis,
/// the up axis (away from the cake), the tangent and the position. Lengths run along the straight segments, also where
/// the line is drawn as a spline, and wrap round a ring. Made by the line generator and never changed after, but for
/// the two indices that the step stamps on it; its owner (a step or a finished cake) drops it with its pieces.
struct LineInfo {
    void Describe(Fields& fields);

    Mat4 GetLerpTransform(float length) const;
    /// The plain frame when the line has no pattern.
    Mat4 GetLerpTransformIncludeSegment(float length) const;
    float GetLerpWidth(float length) const;
    /// Moves the point onto the nearest straight segment and answers the length there; ties keep the earlier segment.
    float SnapToLine(Vec3& position) const;
    bool IsClosed() const { return endEnd; }

    std::vector<Vec3> pointList;
    std::vector<Vec3> normalList;
    std::vector<float> scaleList; ///< Scales the segment pattern.
    std::vector<float> lineWidthList;
    bool endEnd = true; ///< A ring: the last point repeats the first.
    bool catmullRom = true;
    int elementIndex = 0; ///< The line definition within its step that made this line.
    int lineIndex = 0;    ///< Its place among the lines of that definition.
    float totalLength = 0.f;
    std::vector<float> passedLength;
    AssetRef<SegmentDefineAsset> segmentDefineAsset;
    float segmentScale = 1.f; ///< One repeat's length along the line over the pattern's own.
    float placementSpacing = 0.25f;

private:
    /// The segment that holds the length, and how far along it; a negative length gives a negative progress.
    int GetIndexByLength(float length, float& progress) const;
    static Vec3 ClosestPointOnLine(Vec3 start, Vec3 end, Vec3 position);
};

} // namespace velmora
