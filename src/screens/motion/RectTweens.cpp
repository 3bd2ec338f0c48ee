/*
 * Moves interface elements by changing the local and the anchored position together, both at once
 * and as tweens that call the same setters.
 */
#include "screens/motion/RectTweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/layout/RectTransform.h"

namespace velmora::RectTweens {

// The anchored position shifts by the same offset as the local one, so the offset is taken before
// the local position changes: local x from 100 to 120 turns anchored x 10 into 30.
void SetLocalPosition(SceneObject& object, Vec3 position) {
    if (RectTransform* rect = object.Get<RectTransform>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(position) - Vec2(object.LocalPosition()));
    object.SetLocalPosition(position);
}

void SetPosition(SceneObject& object, Vec3 position) {
    const SceneObject* parent = object.Parent();
    SetLocalPosition(object, parent ? parent->PointToLocal(position) : position);
}

Tween LocalMove(SceneObject& object, Vec3 goal, float seconds) {
    return Tweens::Property(
        object, [&object] { return object.LocalPosition(); },
        [&object](Vec3 position) { SetLocalPosition(object, position); }, goal, seconds);
}

Tween Move(SceneObject& object, Vec3 goal, float seconds) {
    return Tweens::Property(
        object, [&object] { return object.Position(); }, [&object](Vec3 position) { SetPosition(object, position); },
        goal, seconds);
}

} // namespace velmora::RectTweens
