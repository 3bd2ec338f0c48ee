/*
 * Bakes the mesh of its object's renderer through bakeMat into uv_bake at the start, then copies
 * that target into vertexUv; without a renderer the mesh passed is null.
 */
#include "authoring/drivers/Vertext2UV.h"

#include "authoring/canvas/RenderTextureUtils.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

VELMORA_COMPONENT(Vertext2UV);

void Vertext2UV::Describe(Fields& fields) {
    fields("bakeMat", bakeMat);
}

void Vertext2UV::OnStart() {
    const auto* renderer = Object().Get<MeshRenderer>();
    bakeMesh = renderer ? renderer->mesh : nullptr;
    RenderTextureUtils::BakeVertext2UV(bakeMesh, bakeMat, uv_bake);
    vertexUv = RenderTextureUtils::SaveRenderTex2Tex2D(uv_bake);
}

} // namespace velmora
