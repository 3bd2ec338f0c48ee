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

} // namespace velmora
