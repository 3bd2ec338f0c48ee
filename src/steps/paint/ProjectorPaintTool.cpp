#include "steps/paint/ProjectorPaintTool.h"

#include "cake/body/CakeRoot.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "framework/helpers/GameUtil.h"
#include "framework/text/Common.h"
#include "steps/paint/ProjectorPaintState.h"

namespace velmora {
namespace {

constexpr const char* mainTexture = "_MainTex";

Material* FirstMaterial(const Ref<MeshRenderer>& renderer) {
    return renderer && !renderer->materials.empty() ? renderer->materials.front().Get() : nullptr;
}

} // namespace

void ProjectorPaintTool::Describe(Fields& fields) {
    BaseTool::Describe(fields);
    fields("modelRenderer", modelRenderer);
}

void ProjectorPaintTool::OnStart() {
    if (!state)
        state = World::FindComponent<ProjectorPaintState>();
    if (dragParticle)
        originalColor = dragParticle->startColor;
    if (Material* material = FirstMaterial(modelRenderer))
        originalTexture = material->GetTexture(mainTexture);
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
    const SceneObject& nozzle = triggerPos ? *triggerPos : Object();
    if (collider && collider->Raycast({nozzle.Position(), nozzle.Forward()}, hit, rayLength)) {
        if (!Common::IsPlaySoundEffect(spraySound))
            Common::PlaySoundEffect(spraySound);
        raycasted = true;
        if (state)
            state->PaintColor(hit.point, nozzle);
    } else {
        StopSpray();
    }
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
    if (OnDragEndCallBack)
        OnDragEndCallBack();
}

void ProjectorPaintTool::SetToolAppearance(Color particleColor, const AssetRef<Texture>& modelTexture) {
    if (dragParticle)
        GameUtil::SetParticleColor(*dragParticle, particleColor);
    if (Material* material = FirstMaterial(modelRenderer))
        material->SetTexture(mainTexture, modelTexture);
}

void ProjectorPaintTool::ResetToolAppearance() {
    if (dragParticle)
        GameUtil::SetParticleColor(*dragParticle, originalColor);
    if (Material* material = FirstMaterial(modelRenderer))
        material->SetTexture(mainTexture, originalTexture);
    RefreshDragParticle();
    ResetDragNode();
}

VELMORA_COMPONENT(ProjectorPaintTool);

} // namespace velmora
