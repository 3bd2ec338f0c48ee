#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Turns its camera about a point as the designer drags with the right button, and comes closer or goes further with
/// the wheel. Lives on the camera of a designer's scene.
class OrbitCamera : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 target{0.f, 0.5f, 0.f};
    float distance = 3.f;
    float yaw = 0.f;    ///< Degrees about the vertical axis; 0 looks along +Z.
    float pitch = 15.f; ///< Degrees above the horizon.

    /// Degrees per pixel dragged, and the share of the distance that one step of the wheel covers.
    static constexpr float degreesPerPixel = 0.3f;
    static constexpr float zoomStep = 0.1f;
    static constexpr float closest = 0.2f;
    static constexpr float steepest = 89.f;

protected:
    void OnStart() override { Place(); }
    void OnLateUpdate() override;

private:
    void Place();

    Vec2 lastMouse{0.f};
};

} // namespace velmora
