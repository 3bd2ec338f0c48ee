#pragma once

#include "engine/render/RenderTexture.h"

namespace velmora {

class Camera;

/// The square picture into which a popup's own stage is drawn: `camera` draws into it from now on, with depth and 4×
/// anti-aliasing, so that a model turning on the stage shows on the popup's flat image.
AssetRef<RenderTexture> CreateStageTexture(Camera& camera, int pixels);

} // namespace velmora
