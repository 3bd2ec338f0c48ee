#pragma once

#include "engine/scene/Tween.h"

namespace velmora {

class SceneObject;

/// The springy squeeze of a pressed button: from scale 1 it is pushed in by a tenth and springs back to 1.
Tween PlayPressEffect(SceneObject& element);

inline constexpr float pressEffectSeconds = 0.3f;

} // namespace velmora
