/*
 * Keeps the window's size, the viewport letterboxed into it and the density together.
 * `SetWindowSize` updates them and tells the listeners, and the other functions read from them.
 */
#include "engine/platform/Screen.h"

namespace velmora::Screen {
namespace {

struct State {
    Vec2i window = defaultSize;
    Box2i viewport{0, 0, defaultSize.x, defaultSize.y};
    float dpi = defaultDpi;
    Event<> onResized;
};

State state;

} // namespace

int Width() {
    return state.viewport.width;
}

int Height() {
    return state.viewport.height;
}

float Dpi() {
    return state.dpi;
}

Box2 SafeArea() {
    return {{0.f, 0.f}, {static_cast<float>(Width()), static_cast<float>(Height())}};
}

Event<>& OnResized() {
    return state.onResized;
}

Box2i Letterbox(Vec2i windowSize) {
    if (windowSize.x <= 0 || windowSize.y <= 0)
        return {};
    const float aspect = static_cast<float>(windowSize.x) / static_cast<float>(windowSize.y);
    Vec2i size = windowSize;
    // A window of 1920 by 1080 is too wide, so the width becomes 1080 * 0.75 = 810 and x is 555.
    // One of 1080 by 2700 is too narrow, so the height becomes 2400 and y is 150.
    if (aspect < narrowestAspect)
        size.y = RoundToInt(static_cast<float>(windowSize.x) / narrowestAspect);
    else if (aspect > widestAspect)
        size.x = RoundToInt(static_cast<float>(windowSize.y) * widestAspect);
    return {(windowSize.x - size.x) / 2, (windowSize.y - size.y) / 2, size.x, size.y};
}

Box2i Viewport() {
    return state.viewport;
}

Vec2 FromWindow(Vec2 windowPixel) {
    // The flip comes first because the viewport's offset counts from the bottom. Points on the
    // bars fall outside the screen's range, below zero included.
    const Vec2 bottomUp{windowPixel.x, static_cast<float>(state.window.y) - windowPixel.y};
    return bottomUp - Vec2(static_cast<float>(state.viewport.x), static_cast<float>(state.viewport.y));
}

void SetWindowSize(Vec2i drawableSize, float dpi) {
    const Box2i viewport = Letterbox(drawableSize);
    if (viewport.width == 0 || (drawableSize == state.window && dpi == state.dpi))
        return;
    // A change that only shifts the viewport, as from 1920 to 2000 wide at 1080 high, raises
    // nothing.
    const bool resized = viewport.width != state.viewport.width || viewport.height != state.viewport.height;
    const bool denser = dpi != state.dpi;
    // Stored before the event, so that listeners read the new values.
    state.window = drawableSize;
    state.viewport = viewport;
    state.dpi = dpi;
    if (resized || denser)
        state.onResized.Raise();
}

} // namespace velmora::Screen
