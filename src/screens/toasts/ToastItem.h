#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Lets one toast rise and fade out once its item shows. It lives on the view item of the toast, beside a
/// `CanvasGroup`, and goes with the item when the toast leaves the list.
class ToastItem : public Component {
public:
    static constexpr float rise = 100.f;
    static constexpr float riseSeconds = 2.f;
    static constexpr float fadeDelay = 1.5f; ///< Real seconds, so that a paused game still lets the note go.
    static constexpr float fadeSeconds = 0.5f;

protected:
    void OnEnable() override;
};

} // namespace velmora
