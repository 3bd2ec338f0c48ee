#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace velmora {

/// The thin blinking lines that show the player where to work, drawn in world space beside the cake. Each is a scene
/// object of its own at the top level, owned by the step that asked for it, which destroys it when the step ends.
struct HintOutline {
    static SceneObject& Create(std::span<const Vec3> points, const AssetRef<Material>& hintMaterial);

    static constexpr float width = 0.05f;
    static constexpr float blinkTime = 1.f;
};

} // namespace velmora
