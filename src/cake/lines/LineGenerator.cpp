/*
 * Turns one line definition into guide lines in two passes. A builder chosen by line type first
 * lays out points and widths against the body's control profile: rings stacked by distance along
 * the surface, a stripe copied round the axis, or authored paths pushed onto the side.
 * CalculateLineInfo then goes over each line and derives normals, scales and running lengths from
 * its points, and on rings fits pattern and spacing to the total. The second pass reads the points
 * and overwrites what it derives, so a line's points must be final before it runs.
 */
#include "cake/lines/LineGenerator.h"

#include "cake/body/CakeMeshGenerator.h"

namespace velmora {
namespace {

constexpr float fullTurn = 6.2831855f;
/// A ring's closing gap shorter than this is left out: its points then lie closer only across the seam.
constexpr float shortestSeamGap = 0.05f;
/// Higher, narrower rings shrink with their circumference at most to this share of the first.
constexpr float narrowestRing = 0.5f;
/// Where the point scale is 1, and the smallest radius that it follows on narrowing rings. The first point of a
/// line has constants of its own.
constexpr float firstScaleRadius = 0.75f;
constexpr float firstSmallestRadius = 0.375f;
constexpr float scaleRadius = 0.7f;
constexpr float smallestRadius = 0.35f;
/// Paths whose ends are closer than this are rings.
constexpr float closedPathGap = 0.00001f;

float Radius(std::span<const Vec3> controlPositions, float height) {
    return CakeMeshGenerator::GetLerpRadius(height, controlPositions);
}

// Only the direction of startPos round the axis counts here. Its distance from the axis is
// dropped, since callers multiply by a radius read from the body, and its y serves separately as
// the starting height.
Vec3 StartDirection(const LineDefine& define) {
    return Normalized(Vec3(define.startPos.x, 0.f, define.startPos.z));
}

Vec3 TurnAboutAxis(Vec3 point, float degrees) {
    return AngleAxis(degrees, axisY) * point;
}

// Being closed also switches on the spline, so rings are drawn curved while open lines keep
// straight segments. The spacing is copied as defined; CalculateLineInfo later adjusts it on
// rings.
LineInfo NewLine(const LineDefine& define, bool closed) {
    LineInfo line;
    line.endEnd = closed;
    line.catmullRom = closed;
    line.placementSpacing = define.placementSpacing;
    line.segmentDefineAsset = define.segmentDefineAsset;
    return line;
}

} // namespace

std::vector<LineInfo> LineGenerator::Generate(Profile controlPositions, Profile controlNormals,
                                              const LineDefine& define) {
    std::vector<LineInfo> lines;
    switch (define.lineTpye) {
    case LineTpye::Layered: lines = GenerateLayered(controlPositions, define); break;
    case LineTpye::Spiral: lines = GenerateSpiral(controlPositions, define); break;
    case LineTpye::Vertical: lines = GenerateVertical(controlPositions, controlNormals, define); break;
    case LineTpye::Custom: lines = GenerateCustom(controlPositions, controlNormals, define); break;
    }
    for (LineInfo& line : lines)
        CalculateLineInfo(controlPositions, controlNormals, define, line);
    return lines;
}

std::vector<LineInfo> LineGenerator::GenerateLayered(Profile controlPositions, const LineDefine& define) {
    std::vector<LineInfo> rings;
    if (define.height <= 0.f)
        return rings;
    // Zero means that no ring has been made yet. MakeRing fills it in on the first pass, and later
    // rings measure their narrowing against it, so rings must be made from the bottom up.
    float firstCircumference = 0.f;
    std::optional<float> height = define.startPos.y;
    while (height) {
        float ratio = 1.f;
        rings.push_back(MakeRing(controlPositions, define, *height, firstCircumference, ratio));
        // The distance to the next ring is this ring's own width, so rings that shrink also move
        // closer together.
        height = NextRingHeight(controlPositions, *height, ratio, ratio * define.layerHeight);
        // The upper limit is exclusive: with a start of 0.2 and a height of 0.6, a ring at 0.9 is
        // dropped and the loop ends.
        if (height && *height >= define.startPos.y + define.height)
            height.reset();
    }
    return rings;
}

LineInfo LineGenerator::MakeRing(Profile controlPositions, const LineDefine& define, float height,
                                 float& firstCircumference, float& ratio) {
    LineInfo ring = NewLine(define, true);
    const float radius = Radius(controlPositions, height) + define.surfaceOffset;
    const float circumference = fullTurn * radius;
    if (firstCircumference == 0.f)
        firstCircumference = circumference;
    const float narrowing = firstCircumference > 0.f ? circumference / firstCircumference : 1.f;
    // The first ring has a narrowing of 1 and so a ratio of 1. A ring with 80% of the first
    // circumference and a scaleLayeredHeight of 0.5 gets 0.9; a scaleLayeredHeight of 0 keeps the
    // full width on each ring.
    ratio = Lerp(1.f, std::max(narrowing, narrowestRing), define.scaleLayeredHeight);

    // A circumference of 4.71 holds 23 whole steps of 0.2 and leaves 0.11, enough for a short
    // closing segment: 24 points plus the repeated first make 25. At 4.63 only 0.03 is left, so
    // the count is 24 and the last segment stretches to about 0.23.
    const int whole = FloorToInt(circumference / segmentLength);
    const bool gapLeft = circumference - static_cast<float>(whole) * segmentLength >= shortestSeamGap;
    const int count = gapLeft ? whole + 2 : whole + 1;
    const Vec3 start = StartDirection(define) * radius + Vec3(0.f, height, 0.f);
    // The loop stops one short of count because the last place belongs to the repeated first
    // point. Each step turns by the share of the circle that segmentLength takes of the
    // circumference.
    for (int j = 0; j + 1 < count; ++j)
        ring.pointList.push_back(TurnAboutAxis(start, -360.f * static_cast<float>(j) * segmentLength / circumference));
    // Copying the first point, rather than turning it by a full circle, makes both ends exactly
    // equal. LineInfo counts on this repeat when it picks neighbours across the seam.
    ring.pointList.push_back(ring.pointList.front());
    ring.lineWidthList.assign(ring.pointList.size(), ratio * define.layerHeight);
    return ring;
}

std::optional<float> LineGenerator::NextRingHeight(Profile controlPositions, float height, float ratio, float spacing) {
    const float levelHeight = CakeMeshGenerator::layerHeight;
    const int highest = static_cast<int>(controlPositions.size()) - 2;
    const auto at = [&](int level) { return controlPositions[static_cast<size_t>(level)]; };
    const int below = FloorToInt(height / levelHeight);
    int level = below + 1;
    // A height below the profile or too near its top has no next ring, which ends the stack. This
    // check also keeps the level lookups that follow within range.
    if (below < 0 || level > highest)
        return std::nullopt;
    // Distance is measured along the straight chords between control levels, not vertically. The
    // first part is the rest of the band that holds the height: from halfway up a band, half its
    // chord counts.
    float covered =
        glm::distance(at(below), at(level)) * (levelHeight * static_cast<float>(level) - height) / levelHeight;
    if (covered >= spacing)
        return std::nullopt;
    float step = 0.f;
    while (true) {
        const int next = level + 1;
        if (next > highest)
            return std::nullopt;
        step = glm::distance(at(level), at(next));
        if (covered + step >= spacing)
            break;
        covered += step;
        height = at(next).y;
        level = next;
    }
    if (spacing < step)
        return std::nullopt;
    return height + ratio * ((spacing - covered) / step) * levelHeight;
}

std::vector<LineInfo> LineGenerator::GenerateSpiral(Profile /*controlPositions*/, const LineDefine& /*define*/) {
    return {};
}

std::vector<LineInfo> LineGenerator::GenerateVertical(Profile controlPositions, Profile controlNormals,
                                                      const LineDefine& define) {
    const float start = define.startPos.y;
    if (start >= controlPositions.back().y)
        return {};
    // The stripe is first built in the plane x = 0, where z is the distance from the axis and y
    // the height. It is turned to the start direction further down.
    std::vector<Vec3> profile{Vec3(0.f, start, Radius(controlPositions, start)) +
                              CakeMeshGenerator::GetLerpNormal(start, controlNormals) * define.surfaceOffset};
    const int highest = static_cast<int>(controlPositions.size()) - 2;
    // Starts at the first control level above the start height, as the start itself is already in
    // the profile. The last control position is left out.
    for (int i = std::max(FloorToInt(start / CakeMeshGenerator::layerHeight), 0); i + 1 <= highest; ++i) {
        const Vec3 level = controlPositions[static_cast<size_t>(i + 1)];
        // Stripes end on a control level: the last one that is not above start + height, with no
        // extra point at the exact limit.
        if (level.y > start + define.height)
            break;
        // Neighbouring entries of the normal list are summed, for level 3 entries 5 and 6, so that
        // the offset at a bend points between the two directions.
        const Vec3 bisector =
            controlNormals[static_cast<size_t>(2 * i + 1)] + controlNormals[static_cast<size_t>(2 * i + 2)];
        profile.push_back(level + Normalized(bisector) * define.surfaceOffset);
    }
    // A segment needs two points, and the lookups in LineInfo read the point after the one they
    // find.
    if (profile.size() < 2)
        return {};

    // A circumference of 4.71 with a spacing of 0.5 gives 9 stripes, each about 0.52 wide.
    // Rounding down means that stripes are never narrower than the spacing unless not even one
    // fits; a spacing of zero gives a single stripe.
    const auto stripesAt = [&](float height) {
        const float circumference = fullTurn * (Radius(controlPositions, height) + define.surfaceOffset);
        const int count = define.placementSpacing > 0.f ? FloorToInt(circumference / define.placementSpacing) : 1;
        return std::pair(circumference, std::max(count, 1));
    };
    LineInfo first = NewLine(define, false);
    const Vec3 direction = StartDirection(define);
    for (const Vec3& point : profile) {
        first.pointList.push_back(direction * point.z + Vec3(0.f, point.y, 0.f));
        const auto [circumference, count] = stripesAt(point.y);
        first.lineWidthList.push_back(circumference / static_cast<float>(count));
    }
    std::vector<LineInfo> stripes{first};
    const int count = stripesAt(start).second;
    // Stripe 0 is the original, so copies start at 1. With 9 stripes each copy is turned 40
    // degrees further, in the same sense as the points of a ring. A turn about the axis keeps
    // heights and radii, so the widths hold for the copies too.
    for (int s = 1; s < count; ++s) {
        LineInfo copy = first;
        for (Vec3& point : copy.pointList)
            point = TurnAboutAxis(point, -360.f * static_cast<float>(s) / static_cast<float>(count));
        stripes.push_back(std::move(copy));
    }
    return stripes;
}

std::vector<LineInfo> LineGenerator::GenerateCustom(Profile controlPositions, Profile /*controlNormals*/,
                                                    const LineDefine& define) {
    std::vector<LineInfo> lines;
    for (const auto& path : define.customLines) {
        if (!path || path->position.size() < 2)
            continue;
        const std::vector<Vec3>& authored = path->position;
        // Closedness is judged on the path as authored, before its points are moved onto the body.
        LineInfo line = NewLine(define, glm::distance(authored.front(), authored.back()) < closedPathGap);
        // An authored point gives only its height and its direction round the axis; the distance
        // comes from the body, so the path follows the cake's present shape.
        for (const Vec3& point : authored)
            line.pointList.push_back(Normalized(Vec3(point.x, 0.f, point.z)) * Radius(controlPositions, point.y) +
                                     Vec3(0.f, point.y, 0.f));
        line.lineWidthList.assign(line.pointList.size(), 0.f);
        lines.push_back(std::move(line));
    }
    return lines;
}

void LineGenerator::CalculateLineInfo(Profile controlPositions, Profile controlNormals, const LineDefine& define,
                                      LineInfo& line) {
    const size_t count = line.pointList.size();
    line.normalList.assign(count, Vec3());
    line.scaleList.assign(count, 1.f);
    line.passedLength.assign(count, 0.f);
    line.totalLength = 0.f;
    const bool narrowing = define.lineTpye == LineTpye::Layered && define.scaleLayeredHeight > 0.f;
    // With a scaleByRadius of 0.5 and a unit of 0.7, a radius of 0.84 is 20% larger and gives a
    // scale of 1.1. On narrowing rings the radius is held at half the unit or more, so a
    // scaleByRadius of 1 goes no lower than 0.5. The radius is the body's own, without the surface
    // offset.
    const auto scaleAt = [&](Vec3 point, float unit, float smallest) {
        float radius = Radius(controlPositions, point.y);
        if (narrowing)
            radius = std::max(radius, smallest);
        return (radius - unit) / unit * define.scaleByRadius + 1.f;
    };
    for (size_t i = 0; i < count; ++i) {
        const Vec3 point = line.pointList[i];
        // Lengths add up the straight chords, so a ring's total is slightly less than its
        // circumference. The fitting below must use this total, because positions along the line
        // are looked up in the same measure.
        if (i > 0)
            line.totalLength += glm::distance(line.pointList[i - 1], point);
        line.passedLength[i] = line.totalLength;
        line.normalList[i] = CalculateSurfaceNormal(point, controlNormals);
        line.scaleList[i] = i == 0 ? scaleAt(point, firstScaleRadius, firstSmallestRadius)
                                   : scaleAt(point, scaleRadius, smallestRadius);
    }
    if (!line.endEnd)
        return;
    // A ring holds whole repeats of its pattern and whole slots, at least one of each.
    if (line.segmentDefineAsset && line.segmentDefineAsset->totalLength() > 0.f) {
        const float pattern = line.segmentDefineAsset->totalLength();
        const int repeats =
            define.fixedLayeredCount >= 1 ? define.fixedLayeredCount / 2 : FloorToInt(line.totalLength / pattern) + 1;
        // Without a fixed count, a total of 4.7 and a pattern of 1 give 5 repeats and a scale of
        // 0.94: rounding down and adding one squeezes the pattern rather than stretching it.
        line.segmentScale = line.totalLength / static_cast<float>(std::max(repeats, 1)) / pattern;
    }
    if (line.placementSpacing > 0.f) {
        // Slots are widened instead: a total of 4.7 with a spacing of 0.25 holds 18 slots, and the
        // spacing becomes about 0.261.
        const int slots = FloorToInt(line.totalLength / line.placementSpacing);
        line.placementSpacing = line.totalLength / static_cast<float>(std::max(slots, 1));
    }
}

Vec3 LineGenerator::CalculateSurfaceNormal(Vec3 position, Profile controlNormals) {
    const Vec3 normal = CakeMeshGenerator::GetLerpNormal(position.y, controlNormals);
    // The profile's normals belong to the +Z direction, so the angle is taken from Z towards X: a
    // point on +X turns its normal by 90 degrees.
    return TurnAboutAxis(normal, Degrees(std::atan2(position.x, position.z)));
}

} // namespace velmora
