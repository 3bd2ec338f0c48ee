#pragma once

#include "engine/scene/Tween.h"

namespace velmora {

class SceneObject;

/// Moves for interface elements, whose layout puts them back where their anchors say in every frame: these write the
/// anchored position too, so that the move holds. On an object without a rectangle they move it as usual.
namespace RectTweens {

void SetLocalPosition(SceneObject& object, Vec3 position);
void SetPosition(SceneObject& object, Vec3 position);
Tween LocalMove(SceneObject& object, Vec3 goal, float seconds);
Tween Move(SceneObject& object, Vec3 goal, float seconds);

} // namespace RectTweens
} // namespace velmora
