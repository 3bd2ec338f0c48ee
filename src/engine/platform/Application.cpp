/*
 * Runs the engine one frame at a time and ends the run in one place. Window events and stop
 * signals both lead to `closing`, which `RunFrame` checks before it steps, while a quit from the
 * game is read from the engine before and after the step. Either way `Finish` pauses the engine
 * once. `StepFrame` picks between the headless, minimised and paced ways of stepping.
 */
#include "engine/platform/Application.h"

#include "engine/render/Graphics.h"

#include <csignal>
#include <thread>

namespace velmora {
namespace {

// The handler does no more than store a number in this type, which the C and C++ standards allow
// at any moment; the frame loop acts on it later.
volatile std::sig_atomic_t stopSignal = 0;

void NoteStop(int signal) {
    stopSignal = signal;
}

struct SignalHandlers {
    struct sigaction interrupt{};
    struct sigaction terminate{};
};

// What handled the signals before, put back when the application goes.
SignalHandlers previous;

void CatchStopSignals() {
    struct sigaction action{};
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous.interrupt);
    sigaction(SIGTERM, &action, &previous.terminate);
}

void ReleaseStopSignals() {
    sigaction(SIGINT, &previous.interrupt, nullptr);
    sigaction(SIGTERM, &previous.terminate, nullptr);
}

} // namespace

Application::Application(EngineOptions options) : pacer(60) {
    // Forgets a signal that an earlier application in the same process took.
    stopSignal = 0;
    engine.emplace(std::move(options));
    pacer.SetRate(engine->targetFrameRate);
    // Comes last: if the engine's constructor throws, the destructor does not run, and no handler
    // is left behind.
    CatchStopSignals();
}

Application::~Application() {
    ReleaseStopSignals();
}

bool Application::IsHeadless() const {
    const Window* window = Window::Current();
    return !window || window->IsHeadless();
}

int Application::Run() {
    while (RunFrame()) {
    }
    return 0;
}

bool Application::RunFrame() {
    if (Window* window = Window::Current())
        Handle(window->Pump());
    if (stopSignal != 0)
        closing = true;
    if (closing || engine->IsQuitting()) {
        Finish();
        return false;
    }
    StepFrame();
    // A quit during the step finishes within the same call, so no further frame is needed to
    // notice it.
    if (engine->IsQuitting())
        Finish();
    return !finished;
}

void Application::Handle(const WindowEvents& events) {
    if (events.minimized) {
        minimized = *events.minimized;
        engine->SetPaused(minimized);
    }
    if (events.focused)
        engine->SetFocused(*events.focused);
    // Only a closed window asks `confirmClose`; a stop signal sets `closing` without it.
    if (events.quit && (!confirmClose || confirmClose()))
        closing = true;
}

void Application::StepFrame() {
    if (IsHeadless()) {
        engine->Step(fixedStep);
        return;
    }
    // A minimised game stands still and draws nothing, but its frames go on slowly, so that requests can finish.
    if (minimized) {
        // The caller's own setting is kept and restored, so drawing resumes as it was once the
        // window is back.
        const bool drawing = std::exchange(engine->drawFrames, false);
        engine->Step(0.f);
        engine->drawFrames = drawing;
        std::this_thread::sleep_for(idlePeriod);
        return;
    }
    pacer.SetRate(engine->targetFrameRate);
    // `BeginFrame` works out when the next frame is due, so it must run before `NextFrame` is
    // read. Time spent in the step thus counts toward the period, not on top of it.
    engine->Step(pacer.BeginFrame(FramePacer::Clock::now()));
    std::this_thread::sleep_until(pacer.NextFrame());
}

bool Application::SaveScreenshot(const Path& file) {
    Graphics::RenderFrame();
    const Image image = Graphics::Screenshot();
    return !image.pixels.empty() && image.SavePng(file);
}

void Application::Finish() {
    if (std::exchange(finished, true))
        return;
    engine->SetPaused(true);
}

} // namespace velmora
