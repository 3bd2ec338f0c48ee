/*
 * Builds ready-made tweens for the current world's player. A pose change is a channel, which says
 * what to read and write, and a shape, which computes each frame's value from the start value and
 * the eased progress; `Drive` joins the two and hands them to `Custom`. Punches and shakes work
 * out their offsets when they are made, then play them through the same path. Stopping and asking
 * go through the player's `Find`.
 */
#include "engine/scene/Tweens.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace velmora::Tweens {
namespace {

/// A part of an object's pose.
template <class T>
struct Channel {
    // Member functions rather than a field, so one `Drive` serves world and local values, vectors
    // and rotations alike.
    T (SceneObject::*get)() const;
    void (SceneObject::*set)(T);
};

constexpr Channel<Vec3> position{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel<Vec3> localPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel<Vec3> localScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Channel<Quat> rotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Channel<Quat> localRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

TweenPlayer& Player() {
    return World::Current().tweens;
}

/// Sets the channel to `shape(start, t)` in each frame.
template <class T, class Shape>
Tween Drive(SceneObject& object, Channel<T> channel, float seconds, Shape shape) {
    // The reference stays usable because the object is also the tween's target, with which the
    // tween dies.
    return Custom(&object, seconds, [&object, channel, shape]() -> TweenPlayer::Apply {
        // The outer lambda runs when the tween's turn comes and reads the start once; the inner
        // one runs for each progress. A second move in a sequence thus starts where the first one
        // ended.
        return [&object, channel, shape, start = (object.*channel.get)()](float t) {
            (object.*channel.set)(shape(start, t));
        };
    });
}

Tween Blend(SceneObject& object, Channel<Vec3> channel, Vec3 goal, float seconds) {
    // At exactly 1 the goal itself is set, since interpolation may miss it by a rounding error.
    // Unclamped, so that an ease that overshoots 1 carries the value past the goal.
    return Drive(object, channel, seconds,
                 [goal](Vec3 start, float t) { return t == 1.f ? goal : LerpUnclamped(start, goal, t); });
}

Tween Blend(SceneObject& object, Channel<Quat> channel, Quat goal, float seconds) {
    return Drive(object, channel, seconds,
                 [goal](Quat start, float t) { return t == 1.f ? goal : glm::normalize(glm::slerp(start, goal, t)); });
}

Tween BlendAxis(SceneObject& object, Channel<Vec3> channel, int axis, float goal, float seconds) {
    return Drive(object, channel, seconds, [&object, channel, axis, goal](Vec3 start, float t) {
        // Reads the whole vector afresh each time and replaces one coordinate, so tweens on
        // different axes can run together. Using `start` for the other two would undo their work.
        Vec3 value = (object.*channel.get)();
        value[axis] = t == 1.f ? goal : LerpUnclamped(start[axis], goal, t);
        return value;
    });
}

/// Swings from the start through each offset in turn and back to the start.
Tween Swing(SceneObject& object, Channel<Vec3> channel, std::vector<Vec3> offsets, float seconds) {
    // A zero offset at either end makes the path begin and end on the start value: two offsets
    // give four points and three swings.
    offsets.insert(offsets.begin(), Vec3());
    offsets.emplace_back();
    const auto shape = [offsets](Vec3 start, float t) {
        const float along = Clamp01(t) * static_cast<float>(offsets.size() - 1);
        // With four points, t = 0.5 gives 1.5, halfway from point 1 to point 2. At t = 1 it gives
        // 3, and the limit keeps `from` at 2, so that `from + 1` stays inside the list.
        const size_t from = std::min(static_cast<size_t>(along), offsets.size() - 2);
        return start + Lerp(offsets[from], offsets[from + 1], Eased(Ease::OutQuad, along - static_cast<float>(from)));
    };
    // Each swing is eased by itself; the default ease on top would stretch the later swings.
    return Drive(object, channel, seconds, shape).WithEase(Ease::Linear);
}

/// The sizes of a vibration's swings, fading from 1.
std::vector<float> FadingSwings(int vibrato, float seconds) {
    // For 10 swings a second over 0.5 seconds the count is 5 and the sizes are 1, 0.8, 0.6 and
    // 0.4; the way back to the start is the fifth swing. The minimum of 2 leaves at least one full
    // swing.
    const int count = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
    std::vector<float> sizes;
    for (int left = count; left > 1; --left)
        sizes.push_back(static_cast<float>(left) / static_cast<float>(count));
    return sizes;
}

} // namespace

Tween Custom(const Tracked* target, float seconds, TweenPlayer::Begin begin) {
    return Player().Start(target, seconds, std::move(begin));
}

Tween Move(SceneObject& object, Vec3 goal, float seconds) {
    return Blend(object, position, goal, seconds);
}

Tween MoveAxis(SceneObject& object, int axis, float goal, float seconds) {
    return BlendAxis(object, position, axis, goal, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 goal, float seconds) {
    return Blend(object, localPosition, goal, seconds);
}

Tween LocalMoveAxis(SceneObject& object, int axis, float goal, float seconds) {
    return BlendAxis(object, localPosition, axis, goal, seconds);
}

Tween Scale(SceneObject& object, Vec3 goal, float seconds) {
    return Blend(object, localScale, goal, seconds);
}

Tween Scale(SceneObject& object, float goal, float seconds) {
    return Scale(object, Vec3(goal), seconds);
}

Tween Rotate(SceneObject& object, Quat goal, float seconds) {
    return Blend(object, rotation, goal, seconds);
}

Tween LocalRotate(SceneObject& object, Quat goal, float seconds) {
    return Blend(object, localRotation, goal, seconds);
}

Tween Spin(SceneObject& object, Vec3 degrees, float seconds) {
    // Scales the angles instead of blending towards a goal rotation, which would lose whole turns:
    // 720 degrees is 360 at t = 0.5. Multiplying on the right turns about the object's own axes,
    // on the left about the world's.
    return Drive(object, localRotation, seconds, [degrees](Quat start, float t) { return start * Euler(degrees * t); });
}

Tween SpinInWorld(SceneObject& object, Vec3 degrees, float seconds) {
    return Drive(object, rotation, seconds, [degrees](Quat start, float t) { return Euler(degrees * t) * start; });
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec3> offsets;
    // Every second offset points the other way, scaled by the elasticity. With sizes 1, 0.8, 0.6,
    // 0.4 and elasticity 0.5 the factors are 1, -0.4, 0.6 and -0.2.
    for (const float size : FadingSwings(vibrato, seconds))
        offsets.push_back(punch * size * (offsets.size() % 2 == 0 ? 1.f : -Clamp01(elasticity)));
    return Swing(object, localScale, std::move(offsets), seconds);
}

Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato, float randomness) {
    std::vector<Vec3> offsets;
    float heading = Random::Range(0.f, 360.f);
    for (const float size : FadingSwings(vibrato, seconds)) {
        // Half a turn sends each swing back across the start; with a randomness of 0 the shake
        // stays on one line.
        heading += 180.f + Random::Range(-randomness, randomness);
        const float stray = Random::Range(-randomness, randomness);
        // Strength is applied after the turn, axis by axis, so an axis with strength 0 stays
        // still.
        offsets.push_back(Euler(0.f, stray, heading) * axisX * strength * size);
    }
    return Swing(object, localPosition, std::move(offsets), seconds);
}

Tween After(const Tracked& owner, float seconds, std::function<void()> callback) {
    return After(seconds, std::move(callback)).WithOwner(owner);
}

Tween After(float seconds, std::function<void()> callback) {
    // There is nothing to apply, only time to pass. As the callback hangs on completion, killing
    // the tween cancels it.
    return Custom(nullptr, seconds, {}).OnComplete(std::move(callback));
}

Sequence Chain(const Tracked& owner) {
    // `WithOwner` returns a plain `Tween`, so the sequence is kept in a variable and returned by
    // itself.
    const Sequence sequence = Player().StartSequence();
    sequence.WithOwner(owner);
    return sequence;
}

void Kill(std::string_view id) {
    std::ranges::for_each(Player().Find(id), &Tween::Kill);
}

void Kill(const Tracked& targetOrOwner) {
    std::ranges::for_each(Player().Find(targetOrOwner), &Tween::Kill);
}

void Complete(std::string_view id) {
    // `Find` returns a list of its own, so completion callbacks may start or end tweens during the
    // loop.
    std::ranges::for_each(Player().Find(id), &Tween::Complete);
}

bool IsTweening(std::string_view id) {
    return !Player().Find(id).empty();
}

bool IsTweening(const Tracked& targetOrOwner) {
    return !Player().Find(targetOrOwner).empty();
}

} // namespace velmora::Tweens
