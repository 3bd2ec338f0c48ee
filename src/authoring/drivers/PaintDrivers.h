#pragma once

#include "authoring/canvas/Brushes.h"
#include "engine/scene/Component.h"

namespace velmora {

struct MousePick;

/// Paints the first canvas under the mouse while the left button is held. Lives in a test scene, with the brush
/// that its panel edits.
class PaintMain : public Component {
public:
    void Describe(Fields& fields) override;

    StanderdBrush brush;

protected:
    void OnUpdate() override;
};

/// Paints every canvas under the mouse while the left button is held: the colour canvas with the colour brush and
/// the others with the normal brush.
class PaintNormalMain : public Component {
public:
    void Describe(Fields& fields) override;

    StanderdBrush stanBrush;
    NormalBrush normalBrush;

protected:
    void OnUpdate() override;
};

/// Paints the colour, height and normal canvases under the mouse, each with its brush, while the left button is held.
class HeightPaint : public Component {
public:
    void Describe(Fields& fields) override;

    HeightBrush heightBrush;
    NormalBrush normalBrush;
    StanderdBrush stanBrush;

protected:
    void OnUpdate() override;
};

/// Starts the liquid of the fluid canvas under the mouse when the left button goes down, and paints the canvases
/// there while it is held, as `HeightPaint` does; the fluid canvas gets the colour brush.
class FliudPaint : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> testObj;
    HeightBrush heightBrush;
    NormalBrush normalBrush;
    StanderdBrush stanBrush;

protected:
    void OnUpdate() override;

private:
    void PaintAll(const MousePick& pick);
};

} // namespace velmora
