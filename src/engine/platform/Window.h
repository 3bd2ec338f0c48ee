#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_WindowEvent;

namespace velmora {

struct WindowOptions {
    std::string title = "Velmora";
    /// In pixels. Zero sizes a portrait 9:16 window to the display; headless, zero is the game's default screen.
    Vec2i size{};
    /// Draws offscreen, with no display needed: the screen keeps its size, and nothing is shown.
    bool headless = false;
};

/// What the window's events ask of the program since the last pump.
struct WindowEvents {
    bool quit = false;
    std::optional<bool> minimized;
    std::optional<bool> focused;
};

/// The program's window and its GL ES 3.0 context, or an offscreen surface when headless. The engine owns the one
/// window, for the whole run. The game draws into a screen of its own, which the window shows letterboxed.
class Window {
public:
    /// Throws `std::runtime_error`, with one clear line, when there is no display or no GL ES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Null when there is none.
    static Window* Current();

    bool IsHeadless() const { return headless; }
    /// The pixels of the window's framebuffer; more than its size in points on a dense display.
    Vec2i DrawableSize() const;
    /// Turns the queued events into input, screen sizes and the program's requests.
    WindowEvents Pump();
    /// Shows the game's screen, as last drawn.
    void Present();
    /// Waits until the device has finished what it was given, so that a frame's drawing can be timed.
    void WaitForDevice();

private:
    struct Parts;

    void FollowSize();
    void HandleWindowEvent(const SDL_WindowEvent& event, WindowEvents& events);

    std::unique_ptr<Parts> parts;
    bool headless = false;
};

} // namespace velmora
