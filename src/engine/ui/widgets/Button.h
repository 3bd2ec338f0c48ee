#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/widgets/Selectable.h"

namespace velmora {

/// Runs its calls when it is clicked while it can be used. It lives on its element.
class Button : public Selectable, public PointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(PointerEventData& pointer) override;
    /// As a click does.
    void Press();

    Event<> onClick;
    /// Wired in the scene; they run after the handlers of `onClick`.
    std::vector<SceneCall> calls;
};

} // namespace velmora
