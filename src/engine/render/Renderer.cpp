/*
 * Describes the sorting order as a field and checks a renderer's layer against a camera's culling
 * mask.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"

namespace velmora {

void Renderer::Describe(Fields& fields) {
    fields("sortingOrder", sortingOrder);
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
    return IsRunning() && camera.cullingMask.Contains(Object().layer);
}

} // namespace velmora
