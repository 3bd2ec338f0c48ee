#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"

/// Starts and stops tweens. Each reads its start value when it begins to play, not when it is made.
namespace velmora::Tweens {

/// What every kind of tween is built on.
Tween Custom(const Tracked* target, float seconds, TweenPlayer::Begin begin);

/// Takes a property from what `get` answers to `goal`.
template <class T, class Get, class Set>
Tween Property(const Tracked& target, Get get, Set set, T goal, float seconds) {
    return Custom(&target, seconds, [=]() -> TweenPlayer::Apply {
        return [=, start = T(get())](float t) { set(t == 1.f ? goal : LerpUnclamped(start, goal, t)); };
    });
}

/// Gives `set` the blended value in each frame.
template <class T, class Set>
Tween Value(const Tracked& target, T start, T goal, float seconds, Set set) {
    return Property(target, [start] { return start; }, set, goal, seconds);
}

Tween Move(SceneObject& object, Vec3 goal, float seconds);
/// Moves one coordinate (0 is x) and leaves the others alone.
Tween MoveAxis(SceneObject& object, int axis, float goal, float seconds);
Tween LocalMove(SceneObject& object, Vec3 goal, float seconds);
Tween LocalMoveAxis(SceneObject& object, int axis, float goal, float seconds);
Tween Scale(SceneObject& object, Vec3 goal, float seconds);
Tween Scale(SceneObject& object, float goal, float seconds);

/// Turns the shortest way.
Tween Rotate(SceneObject& object, Quat goal, float seconds);
Tween LocalRotate(SceneObject& object, Quat goal, float seconds);
/// Adds Euler angles, whole turns included, about the object's own axes. It writes start × turn in every frame, so it
/// ends on its goal whatever else turns the object meanwhile.
Tween Spin(SceneObject& object, Vec3 degrees, float seconds);
/// The same about the world's axes.
Tween SpinInWorld(SceneObject& object, Vec3 degrees, float seconds);

/// Springs the scale out by `punch` and back, about `vibrato` swings a second. `elasticity` is how far it swings past
/// its start.
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.f);
/// Rattles the local position by up to `strength` on each axis, fading out, and ends where it began. `randomness` is
/// how many degrees each swing may stray from straight back.
Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90.f);

/// Calls back once, unless `owner` has died by then. `Kill(owner)` cancels it.
Tween After(const Tracked& owner, float seconds, std::function<void()> callback);
/// Calls back once, unless the scene has been left by then.
Tween After(float seconds, std::function<void()> callback);

/// A sequence that dies with `owner` and that `Kill(owner)` finds.
Sequence Chain(const Tracked& owner);

/// Stops the tweens with this id, or this target or owner, without completing them.
void Kill(std::string_view id);
void Kill(const Tracked& targetOrOwner);
void Complete(std::string_view id);
bool IsTweening(std::string_view id);
bool IsTweening(const Tracked& targetOrOwner);

} // namespace velmora::Tweens
