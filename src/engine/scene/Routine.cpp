/*
 * Runs coroutines as tasks. Start runs a routine to its first wait, which stores itself and the
 * suspended frame in the task; Resume later tests that wait and steps the task on. A routine that
 * awaits another shares its task, so one task holds a whole chain of which only the innermost
 * frame is resumed.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace velmora {

/// A started routine with the chain of routines that it waits for.
struct RoutineTask final : Tracked {
    void Step() {
        executing = true;
        innermost.resume();
        executing = false;
        if (stopped)
            Stop();
    }

    // A frame cannot be destroyed while it runs, so a stop from inside just sets the flag and Step
    // finishes the job once the coroutine suspends.
    void Stop() {
        stopped = true;
        if (executing)
            return;
        Expire();
        // Taken out first, because a local's destructor may stop the routine again.
        const auto unwinding = std::exchange(routine, std::nullopt);
    }

    std::optional<Routine> routine;
    const Component* owner = nullptr;
    Routine::Frame innermost;
    Wait wait;
    bool executing = false;
    bool stopped = false;
};

namespace {

Wait Deadline(double (*clock)(), float seconds) {
    // Sixty steps of a sixtieth must count as a second, however they round.
    constexpr double slack = 1e-5;
    const double end = clock() + static_cast<double>(seconds) - slack;
    // The frame test makes even zero seconds wait for a later frame. If sixty steps add up to
    // 0.9999999, that still passes an end of 0.99999.
    return {[clock, end, frame = Time::Frame()] { return Time::Frame() > frame && clock() >= end; }};
}

} // namespace

// An awaited routine hands control straight back to its caller. The outermost one, or any in a
// stopped task, marks the task as stopped and returns to Step.
std::coroutine_handle<> Routine::ResumeCaller::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    if (promise.caller && !promise.task->stopped)
        return promise.caller;
    promise.task->stopped = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const {
    // Set first, so that ResumeCaller ends the whole chain instead of resuming a caller as if all
    // had gone well.
    task->stopped = true;
    Log::Guard(task->owner->Type().name, [] { throw; });
}

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

// Passing the task down lets waits in the awaited routine reach it. The returned frame is resumed
// at once.
Routine::Frame Routine::await_suspend(Frame caller) const {
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    return frame;
}

void Wait::await_suspend(Routine::Frame frame) {
    RoutineTask& task = *frame.promise().task;
    task.innermost = frame;
    task.wait = std::move(*this);
}

Wait NextFrame() {
    return Seconds(0.f);
}

Wait Seconds(float seconds) {
    return Deadline(Time::PreciseNow, seconds);
}

Wait UnscaledSeconds(float seconds) {
    return Deadline(Time::PreciseUnscaledNow, seconds);
}

Wait EndOfFrame() {
    return {[] { return true; }, Wait::Phase::FrameEnd};
}

Wait Until(std::function<bool()> condition) {
    return {std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    return task && !task->stopped;
}

void RoutineHandle::Stop() const {
    if (task)
        task->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Routine routine, const Component& owner) {
    // Tasks are held by pointer, so this reference survives the list growing when the first step
    // starts further routines.
    RoutineTask& task = *tasks.emplace_back(std::make_unique<RoutineTask>());
    task.owner = &owner;
    task.innermost = routine.frame;
    task.innermost.promise().task = &task;
    task.routine = std::move(routine);
    task.Step();
    return RoutineHandle(task);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    // Stopping runs destructors, which may start routines. Those land beyond `count` and are left
    // alone.
    for (size_t index = 0, count = tasks.size(); index < count; ++index)
        if (tasks[index]->owner == &owner)
            tasks[index]->Stop();
}

// Tasks are stepped by index up to a count taken beforehand, since a step may add more. If routine
// 0 waits for routine 1, the pass in which 1 ends is followed by another that resumes 0. Timed
// waits begun in this frame are not due in that extra pass.
void RoutineScheduler::Resume(Wait::Phase phase) {
    // When a routine ends, an older one that waits for it still resumes in this frame.
    for (bool again = true; std::exchange(again, false);) {
        for (size_t index = 0, count = tasks.size(); index < count; ++index) {
            RoutineTask& task = *tasks[index];
            if (task.stopped || task.wait.phase != phase)
                continue;
            bool due = false;
            Log::Guard(task.owner->Type().name, [&] { due = task.wait.isOver(); });
            // The condition is arbitrary code and may have stopped this very routine.
            if (!due || task.stopped)
                continue;
            task.Step();
            again |= task.stopped && phase == Wait::Phase::Update;
        }
    }
    // Ended tasks leave the list only here, so indices and references hold during the passes.
    std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

} // namespace velmora
