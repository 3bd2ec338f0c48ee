/*
 * Scatters copies of randomly chosen templates over a body described by a profile of control
 * positions, and offers lookups for a height's segment and a point's normal. Each sprinkle is
 * placed in the plane of the Z axis first, then turned about Y by a random angle. The last control
 * position gives the top's height and the one before it the rim's radius, so scattering needs at
 * least two.
 */
#include "cake/lines/SprinkleGenerator.h"

#include "cake/body/CakeMeshGenerator.h"
#include "engine/core/Random.h"

namespace velmora {

// One random height runs up the side and on across the top from its rim to its centre, so the top's share is its
// radius over the whole run, and the sprinkles there crowd toward the centre.
void SprinkleGenerator::GenerateSprinkles(SceneObject& parent, std::span<const Vec3> controlPositions, int count,
                                          std::span<const AssetRef<ObjectTemplate>> prefabs, Vec2 scaleRange,
                                          bool isOffset) {
    if (count <= 0 || prefabs.empty())
        return;
    const float top = controlPositions.back().y;
    const float rim = controlPositions[controlPositions.size() - 2].z;
    const float span = top + rim;
    for (int i = 0; i < count; ++i) {
        const auto& prefab = prefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(prefabs.size())))];
        SceneObject& sprinkle = prefab->Instantiate(&parent);
        // With a top of 2 and a rim of 1 the span is 3: a draw of 2.5 lands on the top, 0.5 from
        // the centre. The negative z doesn't matter, since the full random turn follows.
        const float height = Random::Range(lowestSprinkle, span);
        const Vec3 point =
            height < top
                ? Vec3(0.f, height,
                       CakeMeshGenerator::GetLerpRadius(height, controlPositions) + (isOffset ? sprinkleLift : 0.f))
                : Vec3(0.f, top + sprinkleLift, height - span);
        sprinkle.SetLocalPosition(AngleAxis(Random::Range(0.f, 360.f), axisY) * point);
        sprinkle.SetLocalRotation(Random::Rotation());
        sprinkle.SetLocalScale(Random::Range(scaleRange.x, scaleRange.y));
    }
}

int SprinkleGenerator::GetControlPositionCount(float height, std::span<const Vec3> controlPositions) {
    const int count = static_cast<int>(controlPositions.size());
    for (int i = 0; i + 2 < count; ++i)
        if (height <= controlPositions[static_cast<size_t>(i + 1)].y)
            return i;
    return count - 1;
}

Vec3 SprinkleGenerator::GetPointNormal(Vec3 point, Vec3 normal, std::span<const Vec3> controlPositions, int index) {
    const Vec3 control = controlPositions[static_cast<size_t>(index)];
    const Vec3 from = Normalized(Vec3(control.x, 0.f, control.z));
    const Vec3 to = Normalized(Vec3(point.x, 0.f, point.z));
    // Rounding can push the dot product just past 1, where acos gives NaN.
    float angle = Degrees(std::acos(Clamp(glm::dot(from, to), -1.f, 1.f)));
    // acos can't tell the direction of a turn; the cross product's sign can, so 30 degrees the
    // other way becomes 330.
    if (glm::cross(from, to).y < 0.f)
        angle = 360.f - angle;
    return AngleAxis(angle, axisY) * normal;
}

} // namespace velmora
