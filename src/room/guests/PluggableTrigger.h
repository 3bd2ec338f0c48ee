#pragma once

#include "engine/core/Event.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Hands the contacts of its trigger volume to whoever listens, so that a guest can hear two volumes of its own apart.
/// It lives on the volume's object, as long as that.
class PluggableTrigger final : public Component, public ContactReceiver {
public:
    Event<Collider&> TriggerEnter;
    Event<Collider&> TriggerStay;
    Event<Collider&> TriggerExit;

private:
    void OnTriggerEnter(Collider& other) override { TriggerEnter.Raise(other); }
    void OnTriggerStay(Collider& other) override { TriggerStay.Raise(other); }
    void OnTriggerExit(Collider& other) override { TriggerExit.Raise(other); }
};

} // namespace velmora
