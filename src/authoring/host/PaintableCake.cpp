/*
 * Builds a cake mesh from a level at creation and lets a held mouse button paint on it.
 * PaintableCake sets up the renderer, the paint layout and the collider; LayeredPaint then turns
 * each hit under the mouse into a stroke at its texture coordinate.
 */
#include "authoring/host/PaintableCake.h"

#include "authoring/canvas/CatEyeNailPaintCanvas.h"
#include "authoring/drivers/MousePick.h"
#include "authoring/preview/CakePreviewBody.h"
#include "cake/body/CakeMeshGenerator.h"
#include "cake/paint/CakeUVGenerator.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Input.h"

namespace velmora {

VELMORA_COMPONENT(PaintableCake);
VELMORA_COMPONENT(LayeredPaint);

void PaintableCake::Describe(Fields& fields) {
    fields("level", level);
    fields("material", material);
}

void PaintableCake::OnCreate() {
    // Without either one the object is left with no mesh and no collider.
    if (!level || !material) {
        Log::Error("PaintableCake: needs a level and a material");
        return;
    }
    CakeBodyMesh built = CakeMeshGenerator::Build(level->originShape, level->cakeLayer, level->targetShape);
    AssetRef<Mesh> mesh = Mesh::Create(level->cakeName);
    mesh->positions = std::move(built.vertices);
    mesh->normals = std::move(built.normals);
    mesh->uv1 = std::move(built.heightUV);
    mesh->SetSubmeshCount(static_cast<int>(built.parts.size()));
    // Each part of the body becomes a submesh of its own, with the same index.
    for (size_t part = 0; part < built.parts.size(); ++part)
        mesh->SetTriangles(static_cast<int>(part), std::move(built.parts[part]));
    mesh->Apply();
    MeshRenderer& renderer = Object().GetOrAdd<MeshRenderer>();
    renderer.mesh = mesh;
    // Copy runs once, so the parts all share one material, and what is set on it shows on the
    // whole body.
    renderer.materials.assign(built.parts.size(), material->Copy());
    CakeUVGenerator().GeneratePaintUV(renderer, mesh, built.controlPositions);
    // The collider comes last, so that it is given the mesh with the paint layout already made.
    Object().GetOrAdd<MeshCollider>().SetMesh(mesh);
}

void LayeredPaint::Describe(Fields& fields) {
    fields("brush", brush);
}

void LayeredPaint::OnUpdate() {
    if (!Input::GetMouseButton(0))
        return;
    const std::optional<MousePick> pick = MousePick::UnderMouse();
    if (!pick)
        return;
    // A hit on an object without such a canvas paints nothing.
    if (auto* canvas = pick->object->Get<CatEyeNailPaintCanvas>())
        canvas->Paint(brush, pick->textureCoord);
}

} // namespace velmora
