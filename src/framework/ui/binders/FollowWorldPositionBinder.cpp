/*
 * Places an interface element where a world point appears on screen. Each announced point is
 * projected by the world camera, shifted by the offset and converted into the parent's rectangle.
 */
#include "framework/ui/binders/FollowWorldPositionBinder.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"

namespace velmora {

void FollowWorldPositionBinder::Describe(Fields& fields) {
    fields("path", path);
    fields("worldCamera", worldCamera);
    fields("uiCamera", uiCamera);
    fields("offset", offset);
}

void FollowWorldPositionBinder::Publish(PropertyTable& properties) {
    properties.Write("followPosition", [this](Vec3 point) { Follow(point); });
}

void FollowWorldPositionBinder::OnStart() {
    Bind(path, "followPosition");
}

// The canvas that holds the element knows the camera that draws it, so the interface camera needs no setting here.
void FollowWorldPositionBinder::Follow(Vec3 worldPoint) {
    RectTransform* rect = Object().Get<RectTransform>();
    RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!worldCamera || !parent)
        return;
    // The offset is added after the projection, so it stays the same number of pixels however far
    // away the point is.
    const Vec2 screen = Vec2(worldCamera->WorldToScreenPoint(worldPoint)) + offset;
    Vec2 local;
    // When the conversion fails, the element keeps its last position.
    if (ScreenPointToLocalPointInRectangle(*parent, screen, local))
        rect->SetAnchoredPosition(local);
}

VELMORA_COMPONENT(FollowWorldPositionBinder);

} // namespace velmora
