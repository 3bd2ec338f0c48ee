/*
 * Turns dragging the can into spray: the drag handlers set flags, and the per-frame update reads
 * them, casts the nozzle's ray and passes a hit to the paint state. The same flags decide whether
 * the mist shows, so it is refreshed after they change.
 */
#include "steps/paint/ProjectorPaintTool.h"

#include "cake/body/CakeRoot.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "framework/text/Common.h"
#include "steps/paint/ProjectorPaintState.h"
#include "steps/tools/ToolLook.h"

namespace velmora {

void ProjectorPaintTool::Describe(Fields& fields) {
    BaseTool::Describe(fields);
    fields("modelRenderer", modelRenderer);
}

// Keeps the authored colour and label for ResetToolAppearance, so it has to run before the first
// SetToolAppearance.
void ProjectorPaintTool::OnStart() {
    if (!state)
        state = World::FindComponent<ProjectorPaintState>();
    if (dragParticle)
        originalColor = dragParticle->startColor;
    originalTexture = ToolLook::ModelTexture(modelRenderer.Get());
}

// The ray asks the cake's collider alone, so that nothing else in the scene, a tube or a tool's surface, takes the
// spray.
void ProjectorPaintTool::OnUpdate() {
    BaseTool::OnUpdate();
    if (!onDraggingTool || !operation)
        return;
    SceneObject* body = targetCake ? targetCake->GeneratedObject() : nullptr;
    auto* collider = body ? body->Get<MeshCollider>() : nullptr;
    RaycastHit hit;
    // A can without a separate trigger point sprays from its own position and direction.
    const SceneObject& nozzle = triggerPos ? *triggerPos : Object();
    if (collider && collider->Raycast({nozzle.Position(), nozzle.Forward()}, hit, rayLength)) {
        // Starts the sound only when it is not playing yet, or it would begin again on each frame
        // of spray.
        if (!Common::IsPlaySoundEffect(spraySound))
            Common::PlaySoundEffect(spraySound);
        raycasted = true;
        if (state)
            state->PaintColor(hit.point, nozzle);
    } else {
        StopSpray();
    }
    // Comes after the ray, because EnableDragParticle depends on whether this frame hit.
    RefreshDragParticle();
}

void ProjectorPaintTool::StopSpray() {
    Common::StopSoundEffect(spraySound);
    raycasted = false;
}

void ProjectorPaintTool::DragBegin(PointerEventData& /*eventData*/) {
    onDraggingTool = true;
}

void ProjectorPaintTool::Dragging(PointerEventData* /*eventData*/, bool allowed) {
    operation = allowed;
}

void ProjectorPaintTool::DragEnd() {
    onDraggingTool = false;
    StopSpray();
    RefreshDragParticle();
    // Called last, when the flags, sound and mist are already at rest, since the callback may end
    // the step.
    if (OnDragEndCallBack)
        OnDragEndCallBack();
}

void ProjectorPaintTool::SetToolAppearance(Color particleColor, const AssetRef<Texture>& modelTexture) {
    ToolLook::Apply(dragParticle.Get(), modelRenderer.Get(), particleColor, modelTexture);
}

void ProjectorPaintTool::ResetToolAppearance() {
    SetToolAppearance(originalColor, originalTexture);
    RefreshDragParticle();
    ResetDragNode();
}

VELMORA_COMPONENT(ProjectorPaintTool);

} // namespace velmora
