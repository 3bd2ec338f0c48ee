/*
 * Keeps the block reasons as bits and switches the event system on or off from them at each
 * update. One shared handle leads callers to the blocker: creation sets it, a search fills it when
 * empty, and disabling lets it go.
 */
#include "framework/input/InputBloker.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/events/EventSystem.h"

namespace velmora {
namespace {

Ref<InputBloker> instance;

} // namespace

void InputBloker::Describe(Fields& fields) {
    fields("eventSystem", eventSystem);
}

InputBloker* InputBloker::Instance() {
    if (instance)
        return instance.Get();
    instance = World::FindComponent<InputBloker>();
    if (!instance)
        Log::Info("Can not find InputBloker instance");
    return instance.Get();
}

void InputBloker::SetInputBlockState(InputBlockType type) {
    const auto bits = static_cast<uint32_t>(type);
    if ((inputBlockState & bits) == 0)
        inputBlockState |= bits;
}

// Other reasons stay: removing 1 from a state of 3 leaves 2, so input is still blocked.
void InputBloker::RemoveInputBlockState(InputBlockType type) {
    const auto bits = static_cast<uint32_t>(type);
    if ((inputBlockState & bits) != 0)
        inputBlockState &= ~bits;
}

void InputBloker::OnCreate() {
    instance = this;
}

void InputBloker::OnUpdate() {
    if (eventSystem)
        eventSystem->SetEnabled(inputBlockState == 0);
}

void InputBloker::OnDisable() {
    // A newer blocker may have taken the handle already, and it must keep it.
    if (instance == this)
        instance = nullptr;
}

VELMORA_COMPONENT(InputBloker);

} // namespace velmora
