#pragma once

#include "authoring/host/Overlay.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace velmora {

/// A handle that a designer drags to edit one point of an authored shape. It tells its owner its index whenever its
/// object moves, and draws itself in the overlay. The editor that made it owns its object.
class ControlPoint : public Component, public IOverlayDrawer {
public:
    using TransformChangedEvent = Event<int>;

    void Describe(Fields& fields) override;
    void OnDrawOverlay() override;

    /// Owners use it to subscribe a handle once.
    bool ChangeEventIsNull() const { return !transformChangedEvent.HasHandlers(); }

    static constexpr float sphereRadius = 0.005f;
    static constexpr float axisLength = 0.04f;

    TransformChangedEvent transformChangedEvent;
    bool drawDirection = true;
    int index = 0;
    Color color = Color::white;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    uint32_t seenPose = 0;
};

} // namespace velmora
