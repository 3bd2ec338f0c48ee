#pragma once

#include "cake/level/LineDefine.h"
#include "cake/lines/LineInfo.h"

#include <span>

namespace velmora {

/// Turns a step's line definition into guide lines on the cake body as its control profile now stands. Stateless:
/// every call makes new lines, which belong to the caller.
class LineGenerator {
public:
    using Profile = std::span<const Vec3>;

    /// The lines of the definition, completed with normals, scales, lengths, pattern scale and spacing.
    static std::vector<LineInfo> Generate(Profile controlPositions, Profile controlNormals, const LineDefine& define);
    /// Rings up the side from the start height, each a ring's width above the last along the surface.
    static std::vector<LineInfo> GenerateLayered(Profile controlPositions, const LineDefine& define);
    static std::vector<LineInfo> GenerateSpiral(Profile controlPositions, const LineDefine& define);
    /// Stripes up the side, as many round the cake as the spacing allows.
    static std::vector<LineInfo> GenerateVertical(Profile controlPositions, Profile controlNormals,
                                                  const LineDefine& define);
    /// Authored paths laid onto the side, without the surface offset.
    static std::vector<LineInfo> GenerateCustom(Profile controlPositions, Profile controlNormals,
                                                const LineDefine& define);
    static void CalculateLineInfo(Profile controlPositions, Profile controlNormals, const LineDefine& define,
                                  LineInfo& line);
    /// The profile's normal turned to the point's direction round the axis.
    static Vec3 CalculateSurfaceNormal(Vec3 position, Profile controlNormals);

    static inline float segmentLength = 0.2f; ///< Aimed-for distance between two points of a ring.

private:
    static LineInfo MakeRing(Profile controlPositions, const LineDefine& define, float height,
                             float& firstCircumference, float& ratio);
    /// The height of the next ring a spacing up the surface, or none.
    static std::optional<float> NextRingHeight(Profile controlPositions, float height, float ratio, float spacing);
};

} // namespace velmora
