#pragma once

#include "engine/render/Camera.h"

namespace velmora {

/// The camera that draws overlay canvases, after every other camera and in the screen's pixels. Made on first use, kept
/// across scenes, and placed anew each frame so that it follows the screen.
Camera& OverlayCamera();
/// The layer of overlay canvases, which only the overlay camera sees.
Layer OverlayLayer();

} // namespace velmora
