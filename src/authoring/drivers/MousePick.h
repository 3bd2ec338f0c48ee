#pragma once

#include "authoring/canvas/ADrawCanvas.h"
#include "engine/physics/Physics.h"

#include <optional>

namespace velmora {

/// What lies under the mouse, seen from the main camera.
struct MousePick {
    /// Null without a main camera or a hit.
    static std::optional<MousePick> UnderMouse();
    /// The object's canvases in the order in which it lists them.
    std::vector<IDrawCanvas*> Canvases() const;

    SceneObject* object = nullptr;
    Vec3 point;
    Vec2 textureCoord;
};

} // namespace velmora
