#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Wiggles its element for ever, to draw the eye: four quick swings of five degrees each way, then a second still.
/// It lives on its element.
class CurveEffectUI : public Component {
protected:
    void OnStart() override;
};

} // namespace velmora
