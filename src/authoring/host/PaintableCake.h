#pragma once

#include "authoring/canvas/Brushes.h"
#include "cake/level/LevelDefineAsset.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Makes its object a finished cake body to paint on, in the canvas scenes: the mesh with its paint layout, one
/// material for all of it, and a collider whose hits give paint coordinates. It must come before the canvases on the
/// object, which find the material when they are created.
class PaintableCake : public Component {
public:
    void Describe(Fields& fields) override;

    AssetRef<LevelDefineAsset> level;
    AssetRef<Material> material;

protected:
    void OnCreate() override;
};

/// Paints the layered canvas under the mouse with a picture brush while the left button is held: no driver of the
/// canvas library owns such a brush.
class LayeredPaint : public Component {
public:
    void Describe(Fields& fields) override;

    TextureBrush brush;

protected:
    void OnUpdate() override;
};

} // namespace velmora
