/*
 * Drives another program's window through plain Xlib calls on one connection, which the
 * constructor opens and the destructor closes. A caller gets a window id from the title search and
 * passes it to the size, colour and close calls; the colour reading asks for the size first, to
 * check that its square fits. The queries turn a failed Xlib call into an empty optional, which
 * depends on the error handler that the constructor installs.
 */
#include "app/window/XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <stdexcept>

namespace velmora {
namespace {

// Xlib's default handler for protocol errors prints a message and exits the process. Returning
// from this one lets the failing call come back with a zero status or null, which the callers test
// for.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

bool HasTitle(Display* display, Window window, std::string_view title) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    // Compared before `XFree`, because the name is memory that Xlib allocated and cannot be read
    // afterwards.
    const bool same = title == name;
    XFree(name);
    return same;
}

} // namespace

XDisplay::XDisplay(const std::string& name) : display(XOpenDisplay(name.c_str())) {
    if (!display)
        throw std::runtime_error("cannot open the X display " + name);
    // The handler is set for the whole process, not for this connection alone.
    XSetErrorHandler(&IgnoreError);
}

XDisplay::~XDisplay() {
    XCloseDisplay(display);
}

std::optional<XDisplay::WindowId> XDisplay::FindWindow(std::string_view title) const {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Asks for the direct children of the root window; the search does not descend further.
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<WindowId> found;
    for (unsigned int index = 0; index < count && !found; ++index) {
        XWindowAttributes attributes;
        // A child may close between the tree query and this call. The call then returns zero and
        // the search moves on to the next one.
        if (XGetWindowAttributes(display, children[index], &attributes) && attributes.map_state == IsViewable &&
            HasTitle(display, children[index], title))
            found = children[index];
    }
    if (children)
        XFree(children);
    return found;
}

std::optional<Vec2i> XDisplay::Size(WindowId window) const {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return std::nullopt;
    return Vec2i(attributes.width, attributes.height);
}

std::optional<Vec3> XDisplay::MeanColor(WindowId window, Vec2i point, int reach) const {
    const int side = 2 * reach + 1;
    const std::optional<Vec2i> size = Size(window);
    // `XGetImage` fails for a square that leaves the window, so the whole square must fit. With a
    // width of 100 and a reach of 2, x may run from 2 to 97.
    if (!size || point.x < reach || point.y < reach || point.x + reach >= size->x || point.y + reach >= size->y)
        return std::nullopt;
    // `XDestroyImage` is a macro and cannot be named as a deleter, hence the lambda.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(XGetImage(display, window, point.x - reach, point.y - reach,
                                                                     static_cast<unsigned>(side),
                                                                     static_cast<unsigned>(side), AllPlanes, ZPixmap));
    if (!image)
        return std::nullopt;
    Vec3 sum(0.f);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            // The shifts expect red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7:
            // 0xFF8000 gives 255, 128 and 0.
            sum += Vec3(static_cast<float>((pixel & image->red_mask) >> 16U),
                        static_cast<float>((pixel & image->green_mask) >> 8U),
                        static_cast<float>(pixel & image->blue_mask));
        }
    // Divides by the pixel count and by 255 at once; a reach of 1 means 9 pixels, so 2295.
    return sum / (255.f * static_cast<float>(side * side));
}

void XDisplay::AskToClose(WindowId window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes Xlib send the data as the longs of `data.l`.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // `XSendEvent` leaves the event in the output buffer; without the flush it could wait there
    // until a later call.
    XFlush(display);
}

} // namespace velmora
