#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>

struct _XDisplay;

namespace velmora {

/// A connection to an X display, for what a test needs of another program's window on it: finding the window,
/// reading what it shows, and asking it to close as a window manager would. Errors that the window's going can
/// cause are ignored, so that a closed window reads as gone rather than ending the test.
class XDisplay {
public:
    using WindowId = unsigned long;

    /// Throws `std::runtime_error` when the display cannot be opened.
    explicit XDisplay(const std::string& name);
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    ~XDisplay();

    /// The shown top-level window with this title, or none.
    std::optional<WindowId> FindWindow(std::string_view title) const;
    /// The window's size in pixels, or none when it has gone.
    std::optional<Vec2i> Size(WindowId window) const;
    /// The mean colour, from 0 to 1, of the square of pixels within `reach` of a point of the window, origin top left;
    /// none when the window cannot be read there.
    std::optional<Vec3> MeanColor(WindowId window, Vec2i point, int reach) const;
    /// Sends the request that a window manager sends when the player closes the window.
    void AskToClose(WindowId window) const;

private:
    _XDisplay* display = nullptr;
};

} // namespace velmora
