#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

/// The game's screen: the part of the window that the game draws on, in pixels. It takes the window's shape from 9:20
/// to 3:4 and is letterboxed beyond, centred, so that no layout has to cope with a stranger shape. Without a window it
/// has the game's own portrait size until the program sets another.
namespace velmora::Screen {

inline constexpr float narrowestAspect = 9.f / 20.f; ///< Width over height.
inline constexpr float widestAspect = 3.f / 4.f;
inline constexpr Vec2i defaultSize{540, 960};
/// What a desktop screen has when the system does not say.
inline constexpr float defaultDpi = 96.f;

int Width();
int Height();
float Dpi();
/// The part of the screen that no notch or rounded corner hides, origin bottom left.
Box2 SafeArea();
/// Raised after the size or the density has changed.
Event<>& OnResized();

/// Where a screen of the allowed shapes fits into a window of this size, origin bottom left. Empty for an empty window.
Box2i Letterbox(Vec2i windowSize);

/// The game's screen inside the window's drawable area, origin bottom left.
Box2i Viewport();
/// From the window's pixels, origin top left, to the game's screen, origin bottom left.
Vec2 FromWindow(Vec2 windowPixel);

/// Follows a window whose drawable area has this many pixels. An empty size, as of a minimised window, is ignored.
void SetWindowSize(Vec2i drawableSize, float dpi);

} // namespace velmora::Screen
