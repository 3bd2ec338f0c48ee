#pragma once

#include "engine/core/Tracked.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace velmora {

class Component;
struct RoutineTask;

/// Work that spans frames, written as a coroutine:
///
///     Routine Knife::FlyIn(float seconds) {
///         co_await Tweens::LocalMove(Object(), {}, seconds);
///         co_await NextFrame();
///         co_await Sharpen();
///     }
///
/// Nothing happens until it is given to `Component::StartRoutine` or awaited by another routine, which then resumes in
/// the frame in which it ends. Routines are named functions that take their arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        /// Logs the error and stops the routine, with those that wait for it.
        void unhandled_exception() const;

        RoutineTask* task = nullptr;
        Frame caller;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class RoutineScheduler;

    explicit Routine(Frame coroutine) : frame(coroutine) {}

    Frame frame;
};

/// What a routine can wait for.
struct [[nodiscard]] Wait {
    enum class Phase { Update, FrameEnd };

    bool await_ready() const { return phase == Phase::Update && isOver(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

    std::function<bool()> isOver;
    Phase phase = Phase::Update;
};

Wait NextFrame();
/// Always at least one frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// After the frame is drawn.
Wait EndOfFrame();
/// Tests at once, and then in every frame.
Wait Until(std::function<bool()> condition);

/// Names a started routine. Awaiting it waits for that routine to end or be stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> started) : task(started) {}

    bool IsRunning() const;
    /// Runs the destructors of the routine's locals. Stopped from inside, it goes on to its next wait and ends there.
    void Stop() const;
    Wait operator co_await() const;

private:
    Ref<RoutineTask> task;
};

/// Resumes the started routines, oldest first. Part of the `World`.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, const Component& owner);
    void StopAllOf(const Component& owner);
    void Resume(Wait::Phase phase);

private:
    std::vector<std::unique_ptr<RoutineTask>> tasks;
};

} // namespace velmora
