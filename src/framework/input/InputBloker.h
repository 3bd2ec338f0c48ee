#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace velmora {

class EventSystem;

/// Why the scene's interface input is blocked; reasons are bit flags, not counts.
enum class InputBlockType : uint32_t { GuestCameraSwitch = 1, MoDuShiMingRenZheng = 2 };

constexpr InputBlockType operator|(InputBlockType a, InputBlockType b) {
    return static_cast<InputBlockType>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

/// The scene's input blocker: while any reason is set, the interface event system is off. It follows the reasons once
/// a frame, so a change takes effect on the next frame, and it overrides any other switching of that event system.
/// One per scene that needs it, living with the scene.
class InputBloker : public Component {
public:
    void Describe(Fields& fields) override;

    /// The current blocker, searched for in the scene when there is none; null, with a message, when the scene has
    /// none.
    static InputBloker* Instance();

    /// Adds every bit of `type`, unless one of them is set already.
    void SetInputBlockState(InputBlockType type);
    /// Clears every bit of `type`, if one of them is set.
    void RemoveInputBlockState(InputBlockType type);

    Ref<EventSystem> eventSystem;
    uint32_t inputBlockState = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
};

} // namespace velmora
