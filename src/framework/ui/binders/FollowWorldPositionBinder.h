#pragma once

#include "engine/ui/binding/Binder.h"

namespace velmora {

class Camera;
class RectTransform;

/// Keeps its element over a world point that a view model publishes at `path`, such as a bubble over a guest's head.
/// It moves only when the point is announced. It lives on its element.
class FollowWorldPositionBinder : public Binder {
public:
    void Describe(Fields& fields) override;
    void Follow(Vec3 worldPoint);

    std::string path;
    Ref<Camera> worldCamera;
    Ref<Camera> uiCamera;
    Vec2 offset{}; ///< Screen pixels.

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;
};

} // namespace velmora
