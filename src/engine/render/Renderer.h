#pragma once

#include "engine/render/RenderList.h"
#include "engine/scene/Component.h"

namespace velmora {

class Camera;

/// The base of everything that a camera draws. A camera asks each running renderer on one of its layers for its
/// draws, every frame that it draws.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Adds this frame's draws for the camera. It may draw into textures of its own, before the camera draws.
    virtual void Collect(RenderList& list, const Camera& camera) = 0;
    /// Running, and on a layer that the camera sees.
    bool IsVisibleTo(const Camera& camera) const;

    /// Among transparent draws, higher orders are drawn later, over lower ones.
    int sortingOrder = 0;
};

} // namespace velmora
