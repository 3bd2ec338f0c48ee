#include "steps/HintOutline.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Tweens.h"

namespace velmora {

// Its own copy of the material, so that each line blinks on its own and the shared one stays as authored.
SceneObject& HintOutline::Create(std::span<const Vec3> points, const AssetRef<Material>& hintMaterial) {
    SceneObject& object = SceneObject::Create("HintOutline");
    auto& line = object.Add<LineRenderer>();
    line.SetPositions(points);
    line.loop = false;
    line.alignment = LineAlignment::View;
    line.startWidth = width;
    line.endWidth = width;
    line.sortingOrder = 1;
    if (hintMaterial) {
        AssetRef<Material> material = hintMaterial->Copy();
        line.material = material;
        const Color color = material->GetColor("_Color");
        Tweens::Value(object, color.a, 0.f, blinkTime, [material, color](float alpha) {
            material->SetColor("_Color", color.WithAlpha(alpha));
        }).WithLoops(Tween::forever, Loop::Yoyo);
    }
    return object;
}

} // namespace velmora
