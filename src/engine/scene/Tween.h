#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Routine.h"

#include <string>

namespace velmora {

struct TweenState;

enum class Loop { Restart, Yoyo };

/// A handle to a change that plays by itself over time; Tweens.h starts them. It may be dropped or kept: once the tween
/// has ended, calls do nothing. Awaiting it waits until it completes or is killed.
///
/// A tween runs also on an inactive object. It dies with its target or, without one, with the scene. Of two on one
/// property the later wins, and both complete.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(Ref<TweenState> started) : state(started) {}

    /// Out-quadratic unless set; linear for a sequence.
    Tween WithEase(Ease ease) const;
    Tween WithEase(Curve curve) const;
    Tween WithDelay(float seconds) const;
    Tween WithLoops(int count, Loop loop = Loop::Restart) const;
    /// Names it for `Tweens::Kill`.
    Tween WithId(std::string id) const;
    /// Lets `Tweens::Kill(owner)` find it, and ends it when `owner` dies, beside its own target. Gives a sequence its
    /// life span, and protects a callback that uses something other than the target.
    Tween WithOwner(const Tracked& owner) const;
    Tween InUnscaledTime() const;

    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    /// Stops it where it is, without its completion call.
    void Kill() const;
    /// Jumps to the end, with its completion call. An endless tween goes on.
    void Complete() const;
    Wait operator co_await() const;

protected:
    friend class Sequence;

    Ref<TweenState> state;
};

/// Plays tweens and calls one after another. A tween that is added belongs to it, and is killed only through it.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Then(Tween tween) const;
    /// Plays it together with the one added last.
    Sequence Alongside(Tween tween) const;
    Sequence At(float seconds, Tween tween) const;
    Sequence ThenWait(float seconds) const;
    Sequence ThenCall(std::function<void()> callback) const;
};

/// Plays the tweens, oldest first. Part of the `World`.
class TweenPlayer {
public:
    /// Sets the property for an eased progress.
    using Apply = std::function<void(float)>;
    /// Runs when the tween's turn comes, so that it starts from the value of that moment.
    using Begin = std::function<Apply()>;

    TweenPlayer();
    ~TweenPlayer();

    Tween Start(const Tracked* target, float seconds, Begin begin);
    Sequence StartSequence();
    std::vector<Tween> Find(std::string_view id) const;
    std::vector<Tween> Find(const Tracked& targetOrOwner) const;

    void Advance();
    /// Kills those that belong to nothing but the scene.
    void KillUnowned();

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

} // namespace velmora
