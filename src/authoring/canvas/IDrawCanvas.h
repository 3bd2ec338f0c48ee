#pragma once

#include "authoring/canvas/Brushes.h"

namespace velmora::KR::VovidAraz {

/// What the painting drivers know of a canvas. A press starts a stroke, each frame of it paints, and the release ends
/// it; the texture coordinate is the one that a ray hit on the canvas's mesh collider reports.
class IDrawCanvas {
public:
    virtual ~IDrawCanvas() = default;

    virtual bool Enable() const = 0;
    virtual void SetEnable(bool enable) = 0;
    virtual void Init() = 0;
    virtual void OnPaintStart(IBrush& brush, Vec2 uv) = 0;
    virtual void Paint(IBrush& brush, Vec2 uv) = 0;
    virtual void OnPaintEnd(IBrush& brush, Vec2 uv) = 0;
};

} // namespace velmora::KR::VovidAraz

namespace velmora {
using KR::VovidAraz::IDrawCanvas;
} // namespace velmora
