#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class GuestManager;

/// Keeps the order bubble, an interface element, over the head of the first guest in the queue. It lives on the
/// bubble, as long as the room scene.
class BubblePositionSetter final : public Component {
public:
    Ref<GuestManager> guestManager;
    Ref<Camera> mainCamera;
    Ref<Camera> uiCamera;

private:
    void OnStart() override;
    /// Late, so that the bubble sits where the guest and the animated camera have come to in this frame.
    void OnLateUpdate() override;
};

} // namespace velmora
