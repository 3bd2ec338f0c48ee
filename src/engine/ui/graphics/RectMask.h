#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Clips the graphics below its element to the element's rectangle, for drawing and for pointers alike, such as the
/// viewport of a scrolling list. It lives on its element; masks inside masks clip to their overlap.
class RectMask : public Component {};

} // namespace velmora
