/*
 * Builds a cake in the level's target shape once at the start, then paints it wherever the mouse
 * points while the left button is down. Setup makes the body first, because the materials, the
 * canvas, the paint UVs and the collider are all put on the renderer, object or mesh that it
 * returns. The per-frame part picks the point under the mouse, moves the nozzle there and passes
 * the brush with the hit's texture coordinate to the first canvas found.
 */
#include "authoring/drivers/NoneFilpDraw.h"

#include "authoring/canvas/StandardPaintCanvas_NoneFlip.h"
#include "authoring/drivers/MousePick.h"
#include "authoring/preview/CakePreviewBody.h"
#include "cake/paint/CakeUVGenerator.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Input.h"

namespace velmora {

VELMORA_COMPONENT(NoneFilpDraw);

void NoneFilpDraw::Describe(Fields& fields) {
    fields("brush", brush);
    fields("levelData", levelData);
    fields("root", root);
}

void NoneFilpDraw::OnStart() {
    if (!levelData || !root) {
        Log::Error("NoneFilpDraw: needs a level and a root to build the cake under");
        return;
    }
    CakePreviewBody body = CakePreviewBody::Build(*root, *levelData, levelData->targetShape);
    generatedObject = body.object;
    // Every tier shows the level's own material, so that the spray lands on the whole body.
    body.renderer->materials.assign(body.mesh->SubmeshCount(), levelData->cakeMateial);
    body.object->Add<StandardPaintCanvas_NoneFlip>();
    CakeUVGenerator().GeneratePaintUV(*body.renderer, body.mesh, body.controlPositions);
    body.object->Add<MeshCollider>().SetMesh(body.mesh);
}

void NoneFilpDraw::OnUpdate() {
    if (!Input::GetMouseButton(0))
        return;
    const std::optional<MousePick> pick = MousePick::UnderMouse();
    if (!pick)
        return;
    // The hit supplies x and y while the depth is fixed: a hit at (0.4, 1.2, -0.3) puts the nozzle
    // at (0.4, 1.2, -1). A brush without a nozzle transform skips the move and still paints.
    if (brush.triggerTF)
        brush.triggerTF->SetPosition({pick->point.x, pick->point.y, nozzleDepth});
    const std::vector<IDrawCanvas*> canvases = pick->Canvases();
    if (!canvases.empty())
        canvases.front()->Paint(brush, pick->textureCoord);
}

} // namespace velmora
