/*
 * Supplies the two ends of a bake: a render target for the baker at creation, and later a textured
 * card for its result. OnUpdate polls until the baker has a readable copy, then dresses the card
 * once and does nothing more.
 */
#include "authoring/host/BakeView.h"

#include "engine/render/MeshRenderer.h"

namespace velmora {
namespace {

// A unit quad about the origin, facing -Z, with texture (0, 0) at its lower left corner.
AssetRef<Mesh> Card() {
    AssetRef<Mesh> mesh = Mesh::Create("Card");
    mesh->positions = {{-0.5f, -0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {0.5f, -0.5f, 0.f}};
    mesh->normals.assign(4, Vec3(0.f, 0.f, -1.f));
    mesh->uv0 = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
    mesh->colors.assign(4, Color::white);
    mesh->SetSubmeshCount(1);
    mesh->SetTriangles(0, {0, 1, 2, 0, 2, 3});
    mesh->Apply();
    return mesh;
}

} // namespace

VELMORA_COMPONENT(BakeView);

void BakeView::Describe(Fields& fields) {
    fields("baker", baker);
    fields("card", card);
    fields("size", size);
}

void BakeView::OnCreate() {
    // A target the baker already has is kept.
    if (baker && !baker->uv_bake)
        baker->uv_bake = RenderTexture::Create({size, size});
}

void BakeView::OnUpdate() {
    if (shown || !baker || !baker->vertexUv || !card)
        return;
    shown = true;
    auto& renderer = card->GetOrAdd<MeshRenderer>();
    renderer.mesh = Card();
    AssetRef<Material> material = Material::Create("Unlit");
    material->SetTexture("_MainTex", baker->vertexUv);
    renderer.materials = {material};
}

} // namespace velmora
