/*
 * Opens one SDL window with a GL ES context, turns its events into input and screen sizes, and
 * shows finished frames. The constructor builds in a fixed order (hints, video subsystem, context
 * attributes, window, context, graphics device) and the destructor takes down the device, context
 * and window in reverse. `Pump` drains SDL's queue: window events and quit requests are folded
 * into a `WindowEvents`, while the rest go to `Input` with their positions mapped to the game's
 * screen. `FollowSize` passes the pixel size and dpi on to `Screen`, once at the end of
 * construction and again on each size change. A headless window is hidden and reports the size
 * chosen at construction.
 */
#include "engine/platform/Window.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace velmora {
namespace {

// Does not own the window: the constructor sets it once the device exists, and the destructor
// clears it before anything is torn down.
Window* current = nullptr;

/// A new window takes this share of the display's usable height.
constexpr float shareOfDisplayHeight = 0.9f;
constexpr float windowAspect = 9.f / 16.f;
constexpr int glesMajorVersion = 3;
constexpr int depthBits = 24;
constexpr const char* noDisplay = "there is no display: set DISPLAY, or run headless";

// SDL keeps only its latest error, so call this before another SDL call can replace the message.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

/// LeakSanitizer looks for leaks after the GL driver has been unloaded, and reports what it still held as leaked,
/// unless the driver stays loaded: both the EGL vendor library and the driver that it loaded for the context.
void KeepDriverLoaded() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The callback only gathers names; the libraries are opened after the walk, so that `dlopen`
    // does not run inside the loader's own iteration.
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string_view name(info->dlpi_name);
            if (name.find("libEGL_mesa") != std::string_view::npos || name.ends_with("_dri.so"))
                static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            // Zero continues the walk; any other value would end it at this library.
            return 0;
        },
        &drivers);
    // `RTLD_NOLOAD` loads nothing new, it only finds a library that is already present, and
    // `RTLD_NODELETE` then pins it until the process ends. The handles need not be kept for that.
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
#endif
}

// SDL applies these attributes to windows and contexts created later, so this runs after the video
// subsystem starts and before the window is created.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, glesMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Depth is 16 bits unless more is asked for. Anti-aliasing happens in the screen target, not here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// With 1000 usable units of height the window is 900 high and 900 * 9 / 16 = 506 wide. If the
// first display's bounds cannot be read or are empty, the game's default size is used.
Vec2i PortraitSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
        return {Screen::defaultSize.x, Screen::defaultSize.y};
    const int height = RoundToInt(static_cast<float>(usable.h) * shareOfDisplayHeight);
    return {RoundToInt(static_cast<float>(height) * windowAspect), height};
}

// Keys without a counterpart give nullopt, and `ForwardInput` drops them. Some pairs share one
// key, such as Return and the keypad's Enter.
std::optional<Input::Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Input::Key::Escape;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Input::Key::Menu;
    case SDLK_LEFT: return Input::Key::Left;
    case SDLK_RIGHT: return Input::Key::Right;
    case SDLK_UP: return Input::Key::Up;
    case SDLK_DOWN: return Input::Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Input::Key::Return;
    case SDLK_BACKSPACE: return Input::Key::Backspace;
    case SDLK_DELETE: return Input::Key::Delete;
    case SDLK_HOME: return Input::Key::Home;
    case SDLK_END: return Input::Key::End;
    case SDLK_TAB: return Input::Key::Tab;
    case SDLK_SPACE: return Input::Key::Space;
    default: return std::nullopt;
    }
}

// SDL numbers the middle button before the right one, while the result puts right at 1 and middle
// at 2, so subtracting one would swap them.
std::optional<int> MouseButtonOf(uint8_t button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
    }
}

/// Turns the places of events, in window points or shares of the window, into pixels of the game's screen.
class EventPlaces {
public:
    EventPlaces(SDL_Window* window, Vec2i drawableSize) : drawable(drawableSize) {
        Vec2i points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        // Pixels per point on each axis: 800 pixels across 400 points give 2. A window without
        // area keeps 1, which avoids a division by zero.
        density = points.x > 0 && points.y > 0 ? Vec2(drawable) / Vec2(points) : Vec2(1.f);
    }

    Vec2 FromPoints(int x, int y) const { return Screen::FromWindow(Vec2(x, y) * density); }
    Vec2 FromShares(float x, float y) const { return Screen::FromWindow(Vec2(x, y) * Vec2(drawable)); }

private:
    Vec2i drawable;
    Vec2 density{1.f};
};

void ForwardTouch(const SDL_TouchFingerEvent& finger, const EventPlaces& places) {
    const int id = static_cast<int>(finger.fingerId);
    const Vec2 position = places.FromShares(finger.x, finger.y);
    // Anything that is neither down nor motion counts as up; this holds because `ForwardInput`
    // passes on only the three finger events.
    if (finger.type == SDL_FINGERDOWN)
        Input::InjectPointerDown(id, position);
    else if (finger.type == SDL_FINGERMOTION)
        Input::InjectPointerMove(id, position);
    else
        Input::InjectPointerUp(id, position);
}

void ForwardInput(const SDL_Event& event, const EventPlaces& places) {
    switch (event.type) {
    case SDL_MOUSEMOTION: Input::InjectMouseMove(places.FromPoints(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto button = MouseButtonOf(event.button.button)) {
            // The pointer moves first, so that the press or release happens at the event's own
            // place and not where the last motion left it.
            Input::InjectMouseMove(places.FromPoints(event.button.x, event.button.y));
            Input::InjectMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEWHEEL: Input::InjectWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: ForwardTouch(event.tfinger, places); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat is dropped, so a held key gives one press and one release.
        if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat)
            Input::InjectKey(*key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT: Input::InjectText(event.text.text); break;
    default: break;
    }
}

} // namespace

// `headlessSize` is filled in either mode but read only when headless.
struct Window::Parts {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GraphicsDevice> device;
    Vec2i headlessSize;
};

Window::Window(const WindowOptions& options) : parts(std::make_unique<Parts>()), headless(options.headless) {
    // SDL picks its video driver while the subsystem starts, so the hint has to be set before
    // that.
    if (headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        throw std::runtime_error(noDisplay);
    // Touches and the mouse stay apart; the pointer code reads both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("there is no display");
    // Without a display SDL quietly falls back on drawing offscreen, which would leave a player with no window.
    if (!headless && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        throw std::runtime_error(noDisplay);
    AskForContext();
    const Vec2i defaultSize = headless ? Vec2i(Screen::defaultSize) : PortraitSize();
    // Both sides must be positive; a size of 800 by 0 is replaced as a whole by the default.
    const Vec2i size = options.size.x > 0 && options.size.y > 0 ? options.size : defaultSize;
    parts->headlessSize = size;
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    parts->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!parts->window)
        Fail("cannot open a window");
    parts->context = SDL_GL_CreateContext(parts->window);
    // Starts at 0 so that a context too old to know `GL_MAJOR_VERSION`, which leaves the value
    // untouched, fails the version test below.
    GLint major = 0;
    if (parts->context)
        glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (!parts->context || major < glesMajorVersion)
        Fail("there is no OpenGL ES 3.0");
    // The driver's libraries are loaded by now, because the context exists; any earlier, they
    // might not be found.
    KeepDriverLoaded();
    // Vsync may not wait, so the frame loop paces itself as well.
    SDL_GL_SetSwapInterval(1);
    // Must come before the device: a `GlObject` is stamped with the current context when made, and
    // one made before this call would report id 0.
    gl::SetCurrentContext(true);
    parts->device = std::make_unique<GraphicsDevice>();
    current = this;
    FollowSize();
}

// The device goes first, while its context can still delete GL objects. Marking the context as
// gone then makes any `GlObject` that outlives the window forget its id without calling GL. The
// context is deleted before the window that it was made for.
Window::~Window() {
    current = nullptr;
    parts->device.reset();
    gl::SetCurrentContext(false);
    if (parts->context)
        SDL_GL_DeleteContext(parts->context);
    if (parts->window)
        SDL_DestroyWindow(parts->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::Current() {
    return current;
}

Vec2i Window::DrawableSize() const {
    if (headless)
        return parts->headlessSize;
    Vec2i size;
    SDL_GL_GetDrawableSize(parts->window, &size.x, &size.y);
    return size;
}

// Prefers the display's reported dpi. Without one it scales the default by the pixel density: 1080
// pixels across 540 points give twice `Screen::defaultDpi`. Headless uses the default unscaled.
// `std::max` turns a failed display lookup, which is negative, into display 0.
void Window::FollowSize() {
    const Vec2i drawable = DrawableSize();
    float dpi = 0.f;
    if (headless ||
        SDL_GetDisplayDPI(std::max(SDL_GetWindowDisplayIndex(parts->window), 0), &dpi, nullptr, nullptr) != 0 ||
        dpi <= 0.f) {
        Vec2i points;
        SDL_GetWindowSize(parts->window, &points.x, &points.y);
        const float density = headless || points.x <= 0 ? 1.f : static_cast<float>(drawable.x) / points.x;
        dpi = Screen::defaultDpi * density;
    }
    Screen::SetWindowSize(drawable, dpi);
}

// `minimized` and `focused` stay empty when no event touched them, so a caller can tell "no
// change" from "false".
WindowEvents Window::Pump() {
    WindowEvents events;
    const EventPlaces places(parts->window, DrawableSize());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            events.quit = true;
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window, events);
        else
            ForwardInput(event, places);
    }
    return events;
}

// The last event wins within one pump: minimised and then restored reports `minimized` as false.
// `quit` is only ever raised here.
void Window::HandleWindowEvent(const SDL_WindowEvent& event, WindowEvents& events) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: FollowSize(); break;
    case SDL_WINDOWEVENT_MINIMIZED: events.minimized = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: events.minimized = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        events.focused = false;
        // Releases that happen while another window has the focus may never arrive here, so
        // whatever is held is cancelled now instead of staying down.
        Input::CancelAll();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.focused = true; break;
    case SDL_WINDOWEVENT_CLOSE: events.quit = true; break;
    default: break;
    }
}

void Window::Present() {
    if (headless)
        return;
    // The device draws into the back buffer first; the swap then makes that buffer visible.
    parts->device->Present(DrawableSize());
    SDL_GL_SwapWindow(parts->window);
}

void Window::WaitForDevice() {
    glFinish();
}

} // namespace velmora
