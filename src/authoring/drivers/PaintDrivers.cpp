/*
 * Four mouse-driven painters that share one pattern: leave unless the button is held, pick what is
 * under the mouse, then call Paint on its canvases at the hit's texture coordinate. They differ in
 * which canvases they reach and how a brush is matched to a canvas, which two of them leave to a
 * common lookup by canvas type. The fluid painter has an extra step on the press itself, before
 * the painting of that frame.
 */
#include "authoring/drivers/PaintDrivers.h"

#include "authoring/canvas/FliudPaintCanvas.h"
#include "authoring/drivers/MousePick.h"
#include "engine/platform/Input.h"

namespace velmora {
namespace {

constexpr int primaryButton = 0;

/// The brush for each map canvas; the fluid canvas gets one only where `fluidBrush` is given.
IBrush* BrushFor(IDrawCanvas& canvas, StanderdBrush& colour, HeightBrush& height, NormalBrush& normal,
                 IBrush* fluidBrush) {
    if (dynamic_cast<StandardPaintCanvas*>(&canvas))
        return &colour;
    if (dynamic_cast<HeightPaintCanvas*>(&canvas))
        return &height;
    if (dynamic_cast<NormalPaintCanvas*>(&canvas))
        return &normal;
    if (dynamic_cast<FliudPaintCanvas*>(&canvas))
        return fluidBrush;
    // Null tells the caller to leave this canvas alone, so a canvas type without a branch above is
    // skipped by HeightPaint and FliudPaint.
    return nullptr;
}

} // namespace

VELMORA_COMPONENT(PaintMain);
VELMORA_COMPONENT(PaintNormalMain);
VELMORA_COMPONENT(HeightPaint);
VELMORA_COMPONENT(FliudPaint);

void PaintMain::Describe(Fields& fields) {
    fields("brush", brush);
}

void PaintMain::OnUpdate() {
    if (!Input::GetMouseButton(primaryButton))
        return;
    const std::optional<MousePick> pick = MousePick::UnderMouse();
    if (!pick)
        return;
    const std::vector<IDrawCanvas*> canvases = pick->Canvases();
    if (!canvases.empty())
        canvases.front()->Paint(brush, pick->textureCoord);
}

void PaintNormalMain::Describe(Fields& fields) {
    fields("stanBrush", stanBrush);
    fields("normalBrush", normalBrush);
}

void PaintNormalMain::OnUpdate() {
    if (!Input::GetMouseButton(primaryButton))
        return;
    const std::optional<MousePick> pick = MousePick::UnderMouse();
    if (!pick)
        return;
    for (IDrawCanvas* canvas : pick->Canvases()) {
        // The cast gives both arms of the conditional the common type IBrush&. A canvas that is
        // not a StandardPaintCanvas gets the normal brush, whatever its type.
        IBrush& brush = dynamic_cast<StandardPaintCanvas*>(canvas) ? static_cast<IBrush&>(stanBrush) : normalBrush;
        canvas->Paint(brush, pick->textureCoord);
    }
}

void HeightPaint::Describe(Fields& fields) {
    fields("heightBrush", heightBrush);
    fields("normalBrush", normalBrush);
    fields("stanBrush", stanBrush);
}

void HeightPaint::OnUpdate() {
    if (!Input::GetMouseButton(primaryButton))
        return;
    const std::optional<MousePick> pick = MousePick::UnderMouse();
    if (!pick)
        return;
    // The null fluid brush makes BrushFor return null for a fluid canvas, so this driver passes it
    // by.
    for (IDrawCanvas* canvas : pick->Canvases())
        if (IBrush* brush = BrushFor(*canvas, stanBrush, heightBrush, normalBrush, nullptr))
            canvas->Paint(*brush, pick->textureCoord);
}

void FliudPaint::Describe(Fields& fields) {
    fields("testObj", testObj);
    fields("heightBrush", heightBrush);
    fields("normalBrush", normalBrush);
    fields("stanBrush", stanBrush);
}

void FliudPaint::OnUpdate() {
    // The start comes ahead of the held-button code below, so the liquid has begun before PaintAll
    // reaches the same canvas. A press that misses, or hits an object without a fluid canvas,
    // starts nothing.
    if (Input::GetMouseButtonDown(primaryButton))
        if (const std::optional<MousePick> pick = MousePick::UnderMouse())
            if (auto* fluid = pick->object->Get<FliudPaintCanvas>())
                fluid->OnPaintStart(stanBrush, pick->textureCoord);
    if (!Input::GetMouseButton(primaryButton))
        return;
    if (const std::optional<MousePick> pick = MousePick::UnderMouse())
        PaintAll(*pick);
}

void FliudPaint::PaintAll(const MousePick& pick) {
    // stanBrush is passed twice: as the colour brush and as the fluid brush.
    for (IDrawCanvas* canvas : pick.Canvases())
        if (IBrush* brush = BrushFor(*canvas, stanBrush, heightBrush, normalBrush, &stanBrush))
            canvas->Paint(*brush, pick.textureCoord);
}

} // namespace velmora
