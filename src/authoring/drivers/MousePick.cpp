/*
 * Casts a ray from the main camera through the mouse and turns the hit into an object, a point and
 * a texture coordinate, from which `Canvases` finds what can be painted.
 */
#include "authoring/drivers/MousePick.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace velmora {

std::optional<MousePick> MousePick::UnderMouse() {
    const Camera* camera = Camera::Main();
    RaycastHit hit;
    if (pointerTaken || !camera || !Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()), hit) ||
        !hit.collider)
        return std::nullopt;
    return MousePick{&hit.collider->Object(), hit.point, hit.textureCoord};
}

// Needs a set `object`, as `UnderMouse` gives. The pointers are borrowed from its components and
// last no longer than they do.
std::vector<IDrawCanvas*> MousePick::Canvases() const {
    std::vector<IDrawCanvas*> canvases;
    for (const auto& component : object->Components())
        if (auto* canvas = dynamic_cast<IDrawCanvas*>(component.get()))
            canvases.push_back(canvas);
    return canvases;
}

} // namespace velmora
