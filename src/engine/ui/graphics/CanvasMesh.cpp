/*
 * Gathers the graphics of a canvas into one mesh and hands it to the render list run by run. Build
 * takes the entries in order, gets each graphic's mesh through the cache in MeshOf, moves it into
 * canvas space and starts a new run when the texture changes. Collect then adds a draw for each
 * run that has a material and indices. A run's number is both its submesh and its place in the
 * materials, so the two must grow together.
 */
#include "engine/ui/graphics/CanvasMesh.h"

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/text/Text.h"

#include <set>

namespace velmora {
namespace {

constexpr std::string_view interfaceShader = "UI/Default";

} // namespace

// Created at the first call and shared by all canvases afterwards, so neighbouring graphics
// without a texture compare equal and join one run.
const AssetRef<Texture>& WhiteTexture() {
    static AssetRef<Texture> texture;
    if (!texture) {
        texture = Texture::Create(1, 1);
        texture->name = "White";
        const uint8_t white[] = {255, 255, 255, 255};
        texture->SetPixels({0, 0, 1, 1}, white);
    }
    return texture;
}

void CanvasMesh::Build(const Canvas& canvas) {
    const Mat4 toCanvas = glm::inverse(canvas.Object().WorldMatrix());
    UiMesh gathered;
    std::vector<size_t> runStarts;
    AssetRef<Texture> runTexture;
    std::set<std::pair<uint32_t, uint32_t>> seen;
    materials.clear();
    for (const Canvas::Entry& entry : canvas.Entries()) {
        Graphic* graphic = entry.graphic.Get();
        if (!graphic || !graphic->IsRunning())
            continue;
        // Noted before the check for an empty mesh, so that a graphic that draws nothing keeps its
        // cache entry and is not filled again at each build.
        seen.emplace(graphic->GetTicket().slot, graphic->GetTicket().generation);
        const UiMesh& local = MeshOf(*graphic);
        if (local.Empty())
            continue;
        AssetRef<Texture> texture = graphic->MainTexture();
        if (!texture)
            texture = WhiteTexture();
        // Only neighbours share a run, because merging across another texture would change the
        // drawing order: textures A, A, B, A make three runs.
        if (materials.empty() || texture != runTexture) {
            runTexture = texture;
            materials.push_back(MaterialFor(texture));
            runStarts.push_back(gathered.indices.size());
        }
        const Mat4 toCanvasOfGraphic = toCanvas * graphic->Object().WorldMatrix();
        const Color tint = graphic->Tint();
        // A copy, because the cached mesh must stay in the graphic's own space, without tint or
        // group opacity, for later builds.
        UiMesh placed = local;
        for (UiVertex& vertex : placed.vertices) {
            vertex.position = MultiplyPoint(toCanvasOfGraphic, vertex.position);
            vertex.color = vertex.color * tint;
            vertex.color.a *= entry.alpha;
        }
        gathered.Append(placed, entry.clip ? &*entry.clip : nullptr);
    }
    // Texts may have added glyphs while they were laid out.
    SyncGlyphTexture();
    std::erase_if(cache, [&seen](const auto& cached) { return !seen.contains(cached.first); });

    if (!mesh)
        mesh = Mesh::Create("Canvas");
    mesh->Clear();
    for (const UiVertex& vertex : gathered.vertices) {
        mesh->positions.push_back(vertex.position);
        mesh->colors.push_back(vertex.color);
        mesh->uv0.push_back(vertex.uv);
    }
    mesh->SetSubmeshCount(static_cast<int>(runStarts.size()));
    // With three graphics of 6 indices each and textures A, A, B, the starts are 0 and 12, and the
    // runs cover 0 to 12 and 12 to 18.
    for (size_t run = 0; run < runStarts.size(); ++run) {
        const size_t end = run + 1 < runStarts.size() ? runStarts[run + 1] : gathered.indices.size();
        mesh->SetTriangles(static_cast<int>(run),
                           {gathered.indices.begin() + static_cast<std::ptrdiff_t>(runStarts[run]),
                            gathered.indices.begin() + static_cast<std::ptrdiff_t>(end)});
    }
    mesh->Apply();
}

void CanvasMesh::Collect(RenderList& list, const Mat4& model, int sortingOrder) const {
    if (!mesh)
        return;
    for (size_t run = 0; run < materials.size(); ++run)
        if (materials[run] && !mesh->Indices(static_cast<int>(run)).empty())
            list.Add({.mesh = mesh.Get(),
                      .submesh = static_cast<int>(run),
                      .material = materials[run].Get(),
                      .model = model,
                      .sortingOrder = sortingOrder});
}

const UiMesh& CanvasMesh::MeshOf(Graphic& graphic) {
    Cached& cached = cache[{graphic.GetTicket().slot, graphic.GetTicket().generation}];
    // Versions start at 0, so a new entry always fills.
    const Box2 rect = graphic.Rect().Rect();
    if (cached.version != graphic.Version() + 1 || cached.rect != rect) {
        cached.mesh.Clear();
        graphic.Populate(cached.mesh);
        cached.version = graphic.Version() + 1;
        cached.rect = rect;
    }
    return cached.mesh;
}

const AssetRef<Material>& CanvasMesh::MaterialFor(const AssetRef<Texture>& texture) {
    auto& [kept, material] = materialOfTexture[texture.Get()];
    // A new entry has no material yet, and a Create that gave null is tried again at the next
    // call.
    if (kept != texture || !material) {
        kept = texture;
        material = Material::Create(interfaceShader);
        if (material)
            material->SetTexture("_MainTex", texture);
    }
    return material;
}

} // namespace velmora
