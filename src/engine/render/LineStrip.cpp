#include "engine/render/LineStrip.h"

#include <optional>

namespace velmora {
namespace {

constexpr float samePoint = 1e-6f; ///< Points closer than this count as one.
/// In half widths: the point of a sharper join is cut off here, so that a line that doubles back grows no spike.
constexpr float longestMitre = 4.f;

std::vector<Vec3> DistinctPoints(std::span<const Vec3> points, bool loop) {
    std::vector<Vec3> kept;
    for (const Vec3& point : points)
        if (kept.empty() || glm::distance(kept.back(), point) > samePoint)
            kept.push_back(point);
    while (loop && kept.size() > 1 && glm::distance(kept.front(), kept.back()) <= samePoint)
        kept.pop_back();
    return kept;
}

/// The way to offset each point, in half widths: across the line and square to the facing, mitred at joins. None
/// where the line runs straight at the facing there and at its neighbours.
std::vector<std::optional<Vec3>> Offsets(const std::vector<Vec3>& points, bool loop, const LineFacing& facing) {
    const size_t count = points.size();
    std::vector<std::optional<Vec3>> offsets(count);
    for (size_t point = 0; point < count; ++point) {
        const Vec3 toward = facing.At(points[point]);
        const bool hasIn = loop || point > 0;
        const bool hasOut = loop || point + 1 < count;
        const Vec3 in = hasIn ? points[point] - points[(point + count - 1) % count] : Vec3();
        const Vec3 out = hasOut ? points[(point + 1) % count] - points[point] : Vec3();
        const Vec3 sideIn = Normalized(glm::cross(Normalized(in), toward));
        const Vec3 sideOut = Normalized(glm::cross(Normalized(out), toward));
        const Vec3 mitre = Normalized(sideIn + sideOut);
        if (mitre != Vec3())
            offsets[point] =
                mitre / std::max(glm::dot(mitre, sideOut != Vec3() ? sideOut : sideIn), 1.f / longestMitre);
        else if (sideIn != Vec3())
            offsets[point] = sideIn;
    }
    return offsets;
}

/// A point seen end on borrows the offset of its nearest neighbour that has one.
bool FillGaps(std::vector<std::optional<Vec3>>& offsets) {
    for (size_t point = 1; point < offsets.size(); ++point)
        if (!offsets[point])
            offsets[point] = offsets[point - 1];
    for (size_t point = offsets.size() - 1; point-- > 0;)
        if (!offsets[point])
            offsets[point] = offsets[point + 1];
    return offsets.front().has_value();
}

} // namespace

LineStrip LineStrip::Build(std::span<const Vec3> points, bool loop, LineFacing facing,
                           const std::function<float(float)>& width, const std::function<Color(float)>& color) {
    const std::vector<Vec3> kept = DistinctPoints(points, loop);
    LineStrip strip;
    if (kept.size() < 2)
        return strip;
    std::vector<std::optional<Vec3>> offsets = Offsets(kept, loop, facing);
    if (!FillGaps(offsets))
        return strip;

    const size_t pairs = kept.size() + (loop ? 1 : 0);
    std::vector<float> lengths(pairs);
    for (size_t pair = 1; pair < pairs; ++pair)
        lengths[pair] = lengths[pair - 1] + glm::distance(kept[pair - 1], kept[pair % kept.size()]);
    for (size_t pair = 0; pair < pairs; ++pair) {
        const size_t point = pair % kept.size();
        const float share = lengths[pair] / lengths.back();
        const Vec3 offset = *offsets[point] * (width(share) * 0.5f);
        strip.positions.insert(strip.positions.end(), {kept[point] + offset, kept[point] - offset});
        strip.colors.insert(strip.colors.end(), 2, color(share));
        strip.uvs.insert(strip.uvs.end(), {Vec2(share, 0.f), Vec2(share, 1.f)});
    }
    for (uint32_t left = 0; left + 2 < strip.positions.size(); left += 2)
        strip.triangles.insert(strip.triangles.end(), {left, left + 2, left + 1, left + 1, left + 2, left + 3});
    return strip;
}

} // namespace velmora
