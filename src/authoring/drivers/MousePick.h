#pragma once

#include "authoring/canvas/ADrawCanvas.h"
#include "engine/physics/Physics.h"

#include <optional>

namespace velmora {

/// What lies under the mouse, seen from the main camera.
struct MousePick {
    /// None without a main camera or a hit, or while the panel has the pointer.
    static std::optional<MousePick> UnderMouse();
    /// The object's canvases in the order in which it lists them.
    std::vector<IDrawCanvas*> Canvases() const;

    /// Set while the pointer is over the designers' panel, so that clicks on the panel never paint.
    static inline bool pointerTaken = false;

    SceneObject* object = nullptr;
    Vec3 point;
    Vec2 textureCoord;
};

} // namespace velmora
