#pragma once

#include "cake/lines/LineInfo.h"

#include <memory>

namespace velmora {

/// A line through the points as the generator would complete it, with +Y for the surface normal.
inline LineInfo Polyline(std::vector<Vec3> points, bool closed, bool spline, float spacing = 0.25f) {
    LineInfo line;
    line.pointList = std::move(points);
    line.endEnd = closed;
    line.catmullRom = spline;
    line.placementSpacing = spacing;
    for (size_t i = 0; i < line.pointList.size(); ++i) {
        if (i > 0)
            line.totalLength += glm::distance(line.pointList[i - 1], line.pointList[i]);
        line.passedLength.push_back(line.totalLength);
        line.normalList.push_back(axisY);
        line.scaleList.push_back(1.f);
        line.lineWidthList.push_back(0.1f);
    }
    return line;
}

/// A straight open line up +Z from the origin.
inline std::shared_ptr<const LineInfo> Straight(float length, float spacing = 0.25f) {
    return std::make_shared<const LineInfo>(
        Polyline({{0.f, 0.f, 0.f}, {0.f, 0.f, length / 2.f}, {0.f, 0.f, length}}, false, false, spacing));
}

/// A square ring of side 0.75 round the origin, 3 long.
inline std::shared_ptr<const LineInfo> SquareRing(float spacing = 0.25f) {
    return std::make_shared<const LineInfo>(
        Polyline({{0.f, 0.f, 0.f}, {0.75f, 0.f, 0.f}, {0.75f, 0.f, 0.75f}, {0.f, 0.f, 0.75f}, {0.f, 0.f, 0.f}}, true,
                 false, spacing));
}

} // namespace velmora
