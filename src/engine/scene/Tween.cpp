/*
 * Plays timed changes of properties, alone or nested in sequences. Each frame the player moves
 * every tween that is not nested by the time step; Seek turns the playhead into a cycle and a
 * progress, and Show eases that, applies it and seeks the parts in turn. The player or the
 * enclosing sequence owns the state, while the handles only refer to it and do nothing once it is
 * gone. Callbacks may kill any tween midway, so Playing is checked again after they run.
 */
#include "engine/scene/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace velmora {

/// A tween's settings and playhead. A sequence is one that has parts in place of a property.
struct TweenState final : Tracked, std::enable_shared_from_this<TweenState> {
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    /// Played forward, a tween calls back; wound back by a looping sequence, it only sets its property.
    enum class Direction { Forward, Backward };

    bool Endless() const { return loops < 0; }
    // Zero or negative loops count as one pass: a delay of 0.5 and 3 loops of 2 seconds give 6.5,
    // and an endless tween of 2 seconds gives 2.5.
    float Length() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }
    bool Orphaned() const {
        return std::ranges::any_of(owners, [](const Ref<const Tracked>& owner) { return !owner; });
    }
    bool Playing() const { return IsAlive() && !Orphaned(); }

    void Kill() {
        Expire();
        for (const Part& part : parts)
            part.tween->Kill();
    }

    void Advance(float step) {
        // Sixty steps of a sixtieth must count as a second, however they round.
        constexpr float slack = 1e-4f;
        elapsed += step;
        // Two cycles are taken off, not one, so that a yoyo keeps its direction: with cycles of 1
        // second, cycle 3 at 3.4 becomes cycle 1 at 1.4, still on the way back.
        if (Endless() && seconds > 0.f && cycle >= 2) {
            // Staying near zero keeps the playhead precise.
            elapsed -= 2.f * seconds;
            cycle -= 2;
        }
        Seek(!Endless() && elapsed > Length() - slack ? Length() : elapsed, Direction::Forward);
    }

    void Seek(float time, Direction direction) {
        const bool forward = direction == Direction::Forward;
        if (!Playing() || (time < delay && !begun) || (forward && completed))
            return;
        // An endless tween completes only inside a sequence, where it plays a single pass. Seeking
        // backward clears the flag, so that a looping sequence can complete its parts again.
        completed = forward && time >= Length() && !(Endless() && !nested);
        if (!std::exchange(begun, true) && !Begin())
            return;
        Play(std::max(time - delay, 0.f), direction);
        if (forward)
            Call(onUpdate);
        else if (time <= delay)
            begun = false;
        if (completed)
            Finish();
    }

    std::vector<Ref<const Tracked>> owners;
    std::string id;
    float seconds = 0.f;
    float delay = 0.f;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    Curve curve;
    bool unscaled = false;
    bool nested = false;
    TweenPlayer::Begin begin;
    std::vector<Part> parts;
    float lastStart = 0.f;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

private:
    bool Begin() {
        Call(onStart);
        // Called when the delay is over, not when the tween is made. The result is kept, so a part
        // that starts again after a rewind reuses it.
        if (begin && !apply && Playing())
            apply = begin();
        return Playing();
    }

    void Play(float time, Direction direction) {
        const int lastCycle = Endless() && !nested ? std::numeric_limits<int>::max() : std::max(loops, 1) - 1;
        // The cap matters at the very end: 3 loops of 2 seconds at time 6 give 6 / 2 = 3, but the
        // last cycle is 2.
        const int goalCycle = seconds > 0.f ? std::min(static_cast<int>(time / seconds), lastCycle) : 0;
        // A long step may pass whole cycles. Each is shown at its end, so that its parts finish
        // and call back; a restarting loop then winds them back to before their start.
        for (; cycle < goalCycle; ++cycle) {
            Show(1.f, direction);
            if (loop == Loop::Restart)
                ShowParts(-1.f, Direction::Backward);
        }
        cycle = goalCycle;
        const float instant = direction == Direction::Forward ? 1.f : 0.f;
        // Completion shows exactly 1, free of rounding, and a tween without length jumps straight
        // to its end, or to its start when wound back.
        Show(completed || seconds <= 0.f ? instant : Clamp01(time / seconds - static_cast<float>(cycle)), direction);
    }

    void Show(float progress, Direction direction) {
        // Odd cycles run back, so a yoyo of 2 loops completes with progress 1 turned into 0, at
        // its starting value.
        const bool returning = loop == Loop::Yoyo && cycle % 2 == 1;
        if (returning)
            progress = 1.f - progress;
        // A curve with keys replaces the ease. It is stretched to the tween: with its last key at
        // x = 2, progress 0.5 reads it at 1.
        const float eased = curve.keys.empty() ? Eased(ease, progress) : curve.Evaluate(progress * curve.keys.back().x);
        if (apply && Playing())
            apply(eased);
        // Sums of lengths round differently, so the end is a little past the last part's.
        ShowParts(progress >= 1.f ? seconds + 1.f : eased * seconds, returning ? Direction::Backward : direction);
    }

    void ShowParts(float time, Direction direction) {
        for (size_t step = 0; step < parts.size() && Playing(); ++step) {
            // Copied, because a callback may add parts and move the vector's storage. Winding back
            // goes in reverse order, so that where parts share a property the earliest has the
            // last word.
            const Part part = parts[direction == Direction::Forward ? step : parts.size() - 1 - step];
            part.tween->Seek(time - part.start, direction);
        }
    }

    void Finish() {
        if (!Playing())
            return;
        // Nested tweens stay alive for the sequence's next loop. Others are killed before the
        // callback, which therefore finds them inactive and cannot go through Call, as that needs
        // a playing tween.
        if (!nested)
            Kill();
        if (onComplete)
            onComplete();
    }

    void Call(const std::function<void()>& callback) const {
        if (callback && Playing())
            callback();
    }

    TweenPlayer::Apply apply;
    float elapsed = 0.f;
    int cycle = 0;
    bool begun = false;
    bool completed = false;
};

namespace {

// The value's type is not deduced, so it converts to that of the setting.
template <class T>
Tween With(Ref<TweenState> state, T TweenState::* setting, std::type_identity_t<T> value) {
    if (state)
        (*state).*setting = std::move(value);
    return Tween(state);
}

template <class Test>
std::vector<Tween> Matching(const std::vector<std::shared_ptr<TweenState>>& tweens, Test test) {
    std::vector<Tween> matches;
    for (const auto& tween : tweens)
        if (!tween->nested && tween->Playing() && test(*tween))
            matches.emplace_back(tween.get());
    return matches;
}

} // namespace

Tween Tween::WithEase(Ease ease) const {
    return With(state, &TweenState::ease, ease);
}

Tween Tween::WithEase(Curve curve) const {
    return With(state, &TweenState::curve, std::move(curve));
}

Tween Tween::WithDelay(float seconds) const {
    return With(state, &TweenState::delay, seconds);
}

Tween Tween::WithLoops(int count, Loop loop) const {
    With(state, &TweenState::loops, count);
    return With(state, &TweenState::loop, loop);
}

Tween Tween::WithId(std::string id) const {
    return With(state, &TweenState::id, std::move(id));
}

Tween Tween::WithOwner(const Tracked& owner) const {
    if (state)
        state->owners.emplace_back(owner);
    return *this;
}

Tween Tween::InUnscaledTime() const {
    return With(state, &TweenState::unscaled, true);
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With(state, &TweenState::onStart, std::move(callback));
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With(state, &TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With(state, &TweenState::onComplete, std::move(callback));
}

bool Tween::IsActive() const {
    return state && state->Playing();
}

void Tween::Kill() const {
    if (state)
        state->Kill();
}

void Tween::Complete() const {
    if (state && !state->Endless())
        state->Seek(state->Length(), TweenState::Direction::Forward);
}

Wait Tween::operator co_await() const {
    // Ends the wait on completion, but also when the tween is killed or loses an owner.
    return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence Sequence::Then(Tween tween) const {
    return state ? At(state->seconds, tween) : *this;
}

Sequence Sequence::Alongside(Tween tween) const {
    return state ? At(state->lastStart, tween) : *this;
}

Sequence Sequence::At(float seconds, Tween tween) const {
    if (!state || !tween.state)
        return *this;
    // The player drops nested tweens at its next Advance, and the part's shared pointer keeps this
    // one alive.
    tween.state->nested = true;
    state->parts.push_back({seconds, tween.state->shared_from_this()});
    state->lastStart = seconds;
    // The length is read now, so delay and loops must be set before the tween is added. After a
    // Then of 1 second and an Alongside of 2, the next Then starts at 2.
    state->seconds = std::max(state->seconds, seconds + tween.state->Length());
    return *this;
}

Sequence Sequence::ThenWait(float seconds) const {
    // The wait counts as the last start: from an end of 2, waiting 0.5 makes Alongside start at 2
    // and Then at 2.5.
    if (state)
        state->lastStart = std::exchange(state->seconds, state->seconds + seconds);
    return *this;
}

Sequence Sequence::ThenCall(std::function<void()> callback) const {
    // A tween without length that is not in the player's list; this pointer holds it until the
    // sequence shares it.
    const auto call = std::make_shared<TweenState>();
    return Then(Tween(call.get()).OnComplete(std::move(callback)));
}

TweenPlayer::TweenPlayer() = default;

TweenPlayer::~TweenPlayer() = default;

Tween TweenPlayer::Start(const Tracked* target, float seconds, Begin begin) {
    TweenState& tween = *tweens.emplace_back(std::make_shared<TweenState>());
    tween.seconds = std::max(seconds, 0.f);
    tween.begin = std::move(begin);
    // The target becomes an owner, so the tween stops when the target is gone.
    return target ? Tween(tween).WithOwner(*target) : Tween(tween);
}

Sequence TweenPlayer::StartSequence() {
    // Linear, so that the parts run at an even pace; the default ease would bend the sequence's
    // time.
    Start(nullptr, 0.f, {}).WithEase(Ease::Linear);
    return Sequence(tweens.back().get());
}

std::vector<Tween> TweenPlayer::Find(std::string_view id) const {
    return Matching(tweens, [id](const TweenState& tween) { return tween.id == id; });
}

std::vector<Tween> TweenPlayer::Find(const Tracked& targetOrOwner) const {
    return Matching(tweens, [&](const TweenState& tween) {
        return std::ranges::any_of(tween.owners, [&](const auto& owner) { return owner == &targetOrOwner; });
    });
}

void TweenPlayer::Advance() {
    // Those that callbacks start wait for the next frame.
    for (size_t index = 0, count = tweens.size(); index < count; ++index) {
        // Refers to the state itself, not to the vector's element, so it stays valid when a
        // callback starts a tween and the vector grows.
        TweenState& tween = *tweens[index];
        if (!tween.nested)
            Log::Guard("tween", [&] { tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta()); });
    }
    // Erasing waits until the loop is over, so that indexes hold while callbacks kill tweens.
    std::erase_if(tweens, [](const auto& tween) { return tween->nested || !tween->Playing(); });
}

void TweenPlayer::KillUnowned() {
    // Killing an unowned sequence also kills its parts, even those with owners.
    for (const Tween& tween : Matching(tweens, [](const TweenState& each) { return each.owners.empty(); }))
        tween.Kill();
}

} // namespace velmora
