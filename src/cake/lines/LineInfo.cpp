/*
 * Answers questions about a guide line by length. A length is first resolved to a segment and a
 * progress within it, from which points, normals, scales and widths are blended; the pattern's own
 * transform is then applied on top of the line's frame. SnapToLine goes the other way, from a
 * position to a length. The lookups need at least two points and per-point lists of equal size.
 */
#include "cake/lines/LineInfo.h"

#include <array>
#include <limits>

namespace velmora {

void LineInfo::Describe(Fields& fields) {
    fields("pointList", pointList);
    fields("normalList", normalList);
    fields("scaleList", scaleList);
    fields("lineWidthList", lineWidthList);
    fields("endEnd", endEnd);
    fields("catmullRom", catmullRom);
    fields("elementIndex", elementIndex);
    fields("lineIndex", lineIndex);
    fields("totalLength", totalLength);
    fields("passedLength", passedLength);
    fields("segmentDefineAsset", segmentDefineAsset);
    fields("segmentScale", segmentScale);
    fields("placementSpacing", placementSpacing);
}

int LineInfo::GetIndexByLength(float length, float& progress) const {
    // Whole laps come off a ring, but a length at the end of a lap stays there rather than at the start.
    if (!endEnd || totalLength <= 0.f)
        length = std::min(length, totalLength);
    // On a ring of length 5, 12 becomes 2 while 10 stays at 5. A total of zero has already been
    // clamped above; otherwise subtracting it would loop forever.
    while (length > totalLength)
        length -= totalLength;
    const int last = static_cast<int>(pointList.size()) - 2;
    int index = 0;
    // The search runs from the end and compares strictly, so a length exactly on a point belongs
    // to the segment before it, with progress 1. Segment 0 takes whatever is left, negative
    // lengths included.
    for (int i = last; i >= 1 && index == 0; --i)
        if (passedLength[static_cast<size_t>(i)] < length)
            index = i;
    const float from = passedLength[static_cast<size_t>(index)];
    const float to = passedLength[static_cast<size_t>(index + 1)];
    // Two points in the same place make a segment of no length; progress 0 avoids dividing by
    // zero.
    progress = to == from ? 0.f : (length - from) / (to - from);
    return index;
}

Mat4 LineInfo::GetLerpTransform(float length) const {
    float t = 0.f;
    const int i = GetIndexByLength(length, t);
    const int count = static_cast<int>(pointList.size());
    const auto point = [this](int index) { return pointList[static_cast<size_t>(index)]; };
    std::array<Vec3, 4> c;
    if (endEnd) {
        for (int k = 0; k < 4; ++k) {
            // The last point repeats the first and must be skipped as a neighbour. With 25 points,
            // segment 0 takes point 23 as the one before it, and segment 23 uses points 22, 23, 0
            // and 1.
            const int j = i - 1 + k;
            c[static_cast<size_t>(k)] = point(j < 0 ? count - 2 : j >= count - 1 ? j - (count - 1) : j);
        }
    } else {
        // An open line reflects the points that it lacks beyond its ends, so a two-point line is straight.
        c = {i > 0 ? point(i - 1) : 2.f * point(0) - point(1), point(i), point(i + 1),
             i + 2 < count ? point(i + 2) : 2.f * point(i + 1) - point(i)};
    }

    Vec3 position;
    Vec3 tangent;
    if (catmullRom) {
        // Each end's slope is half the way between its neighbours, so the curve passes through the
        // points and adjoining segments meet in the same direction.
        const Vec3 m1 = 0.5f * (c[2] - c[0]);
        const Vec3 m2 = 0.5f * (c[3] - c[1]);
        const float t2 = t * t;
        const float t3 = t2 * t;
        position = (2.f * t3 - 3.f * t2 + 1.f) * c[1] + (t3 - 2.f * t2 + t) * m1 + (-2.f * t3 + 3.f * t2) * c[2] +
                   (t3 - t2) * m2;
        tangent = Normalized((6.f * t2 - 6.f * t) * c[1] + (3.f * t2 - 4.f * t + 1.f) * m1 +
                             (-6.f * t2 + 6.f * t) * c[2] + (3.f * t2 - 2.f * t) * m2);
    } else {
        position = Lerp(point(i), point(i + 1), t);
        // The position follows the straight segment, but the direction is blended between its
        // ends. Both segments at a corner use the same direction there, so the frame turns
        // gradually instead of jumping.
        tangent = Normalized(Lerp(Normalized(c[2] - c[0]), Normalized(c[3] - c[1]), t));
    }
    const Vec3 normal = Normalized(Lerp(normalList[static_cast<size_t>(i)], normalList[static_cast<size_t>(i + 1)], t));
    const Vec3 side = Normalized(glm::cross(normal, tangent));
    // The blended normal need not be at right angles to the tangent. Rebuilding up from tangent
    // and side squares the frame while leaving the tangent as it is.
    const Vec3 up = Normalized(glm::cross(tangent, side));
    return {Vec4(side, 0.f), Vec4(up, 0.f), Vec4(tangent, 0.f), Vec4(position, 1.f)};
}

Mat4 LineInfo::GetLerpTransformIncludeSegment(float length) const {
    if (!segmentDefineAsset)
        return GetLerpTransform(length);
    float t = 0.f;
    const auto i = static_cast<size_t>(GetIndexByLength(length, t));
    const float scale = Lerp(scaleList[i], scaleList[i + 1], t);
    // Converts to the pattern's own measure: with a segmentScale of 0.94, length 0.94 is 1 in the
    // pattern. The scale is read at the plain length, the line's frame at the length shifted by
    // the pattern's offset.
    const float u = length / segmentScale;
    const Mat4 line = GetLerpTransform(length + segmentDefineAsset->GetLengthOffest(u));
    return line * segmentDefineAsset->GetLerpTransform(u, scale);
}

float LineInfo::GetLerpWidth(float length) const {
    float t = 0.f;
    const auto i = static_cast<size_t>(GetIndexByLength(length, t));
    return Lerp(lineWidthList[i], lineWidthList[i + 1], t);
}

float LineInfo::SnapToLine(Vec3& position) const {
    // Each segment is measured from the original point, as position is overwritten whenever a
    // nearer one turns up.
    const Vec3 start = position;
    float best = std::numeric_limits<float>::max();
    float result = 0.f;
    for (size_t k = 0; k + 1 < pointList.size(); ++k) {
        const Vec3 closest = ClosestPointOnLine(pointList[k], pointList[k + 1], start);
        const float distance = glm::distance(closest, start);
        if (distance < best) {
            position = closest;
            result = passedLength[k] + glm::distance(closest, pointList[k]);
            best = distance;
        }
    }
    return result;
}

Vec3 LineInfo::ClosestPointOnLine(Vec3 start, Vec3 end, Vec3 position) {
    const Vec3 direction = Normalized(end - start);
    // Distance along the segment from its start; results before the start or past the end are held
    // to that end point.
    const float along = glm::dot(direction, position - start);
    if (along <= 0.f)
        return start;
    if (along >= glm::distance(start, end))
        return end;
    return start + direction * along;
}

} // namespace velmora
