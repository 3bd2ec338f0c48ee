/*
 * Adds attachment to the base drag. While the bag is dragged and free, OnUpdate asks the detect
 * function about the nozzle's position, and a true answer sets `attached`, which stops the base
 * from following the finger and turns the effect on. Detach or the end of the drag clears it.
 */
#include "steps/tools/SqueezeTool.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "steps/tools/ToolLook.h"

namespace velmora {

void SqueezeTool::Describe(Fields& fields) {
    BaseTool::Describe(fields);
    fields("modelRenderer", modelRenderer);
}

void SqueezeTool::OnStart() {
    if (dragParticle)
        originalColor = dragParticle->startColor;
    originalTexture = ToolLook::ModelTexture(modelRenderer.Get());
}

void SqueezeTool::OnUpdate() {
    BaseTool::OnUpdate();
    // Matches the base's test for `operation`: the bag cannot attach until more than a second of
    // the drag has passed.
    if (enableDragPrepare && PreparedFor() <= prepareTime)
        return;
    // The detect function comes last, so it is asked only while a free bag is being dragged.
    if (CurToolState() == ToolState::Moving && !attached && attachedDetectFunction && triggerPos &&
        attachedDetectFunction(triggerPos->Position()))
        attached = true;
}

void SqueezeTool::Detach() {
    attached = false;
    Object().SetPosition(cachedPos);
}

void SqueezeTool::SetToolAppearance(Color particleColor, const AssetRef<Texture>& modelTexture) {
    ToolLook::Apply(dragParticle.Get(), modelRenderer.Get(), particleColor, modelTexture);
}

void SqueezeTool::ResetToolAppearance() {
    SetToolAppearance(originalColor, originalTexture);
    RefreshDragParticle();
    ResetDragNode();
}

void SqueezeTool::DragBegin(PointerEventData& /*eventData*/) {
    beginDragEvent.Raise();
}

void SqueezeTool::Dragging(PointerEventData* /*eventData*/, bool /*operation*/) {
    cachedPos = Object().Position();
}

void SqueezeTool::DragEnd() {
    if (!attached)
        return;
    // Cleared before the event, so handlers find the bag free, and the effect's next refresh turns
    // it off.
    attached = false;
    detachEvent.Raise();
}

VELMORA_COMPONENT(SqueezeTool);

} // namespace velmora
