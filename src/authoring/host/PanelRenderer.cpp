/*
 * Turns the panel library's laid-out draw data into meshes and materials that the engine can draw.
 * Collect answers only the camera on its own object and has Rebuild refill the kept pieces before
 * it hands their submeshes to the list. FontTexture gives the library a texture pointer as its id,
 * and that pointer comes back in the draws, where Rebuild casts it to a texture again.
 */
#include "authoring/host/PanelRenderer.h"

#include "engine/render/Camera.h"

#include <imgui.h>

namespace velmora {

VELMORA_COMPONENT(PanelRenderer);

AssetRef<Texture> PanelRenderer::FontTexture() {
    static AssetRef<Texture> font;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Every context builds its own atlas, of the same default letters, and names the one texture as its own.
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    if (!font) {
        // The pixels stay the property of the library's atlas and take four bytes each: a 512 by
        // 64 atlas gives a span of 131072 bytes.
        font = Texture::Create(width, height);
        // The library's rows run from the top down, and the panel's texture coordinates with them.
        font->SetPixels(Box2i{0, 0, width, height},
                        std::span<const uint8_t>(pixels, static_cast<size_t>(width) * static_cast<size_t>(height) * 4));
    }
    ImGui::GetIO().Fonts->SetTexID(font.Get());
    return font;
}

void PanelRenderer::Collect(RenderList& list, const Camera& camera) {
    // The context is checked first, because the library cannot be asked for draw data without one.
    const ImDrawData* data = ImGui::GetCurrentContext() ? ImGui::GetDrawData() : nullptr;
    if (&camera.Object() != &Object() || !data || !data->Valid)
        return;
    Rebuild(*data, Vec2(camera.PixelSize()));
    // The list's length serves as the sorting order, so later draws get no lower order than
    // earlier ones and the panel keeps the library's back-to-front sequence.
    for (const Piece& piece : pieces)
        for (int submesh = 0; submesh < piece.mesh->SubmeshCount(); ++submesh)
            list.Add({.mesh = piece.mesh.Get(),
                      .submesh = submesh,
                      .material = piece.materials[static_cast<size_t>(submesh)].Get(),
                      .sortingOrder = static_cast<int>(list.Items().size())});
}

void PanelRenderer::Rebuild(const ImDrawData& data, Vec2 screen) {
    // Pieces that remain keep their mesh and materials from the last rebuild, so new ones are made
    // only when the panel grows.
    pieces.resize(static_cast<size_t>(data.CmdListsCount));
    for (int listIndex = 0; listIndex < data.CmdListsCount; ++listIndex) {
        const ImDrawList& drawList = *data.CmdLists[listIndex];
        Piece& piece = pieces[static_cast<size_t>(listIndex)];
        if (!piece.mesh)
            piece.mesh = Mesh::Create("Panel");
        Mesh& mesh = *piece.mesh;
        mesh.positions.clear();
        mesh.uv0.clear();
        mesh.colors.clear();
        for (const ImDrawVert& vertex : drawList.VtxBuffer) {
            mesh.positions.emplace_back(vertex.pos.x, vertex.pos.y, 0.f);
            mesh.uv0.emplace_back(vertex.uv.x, vertex.uv.y);
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            mesh.colors.emplace_back(color.x, color.y, color.z, color.w);
        }
        mesh.SetSubmeshCount(drawList.CmdBuffer.Size);
        piece.materials.resize(static_cast<size_t>(drawList.CmdBuffer.Size));
        for (int command = 0; command < drawList.CmdBuffer.Size; ++command) {
            const ImDrawCmd& draw = drawList.CmdBuffer[command];
            std::vector<uint32_t> indices;
            indices.reserve(draw.ElemCount);
            // Indices count from the draw's own vertex offset, while all submeshes here share the
            // whole list's vertices. With an offset of 100, index 3 becomes 103.
            for (unsigned element = 0; element < draw.ElemCount; ++element)
                indices.push_back(draw.VtxOffset + drawList.IdxBuffer[static_cast<int>(draw.IdxOffset + element)]);
            mesh.SetTriangles(command, std::move(indices));
            AssetRef<Material>& material = piece.materials[static_cast<size_t>(command)];
            if (!material)
                material = Material::Create("Authoring/Panel");
            // Whatever is set as a texture id in the panel must be a Texture pointer, as in
            // FontTexture, or this cast is invalid.
            material->SetTexture("_MainTex", AssetRef<Texture>(static_cast<Texture*>(draw.TextureId)));
            material->SetVector("_ClipRect", Vec4(draw.ClipRect.x, draw.ClipRect.y, draw.ClipRect.z, draw.ClipRect.w));
            material->SetVector("_ScreenSize", Vec4(screen, 0.f, 0.f));
        }
        mesh.Apply();
    }
}

} // namespace velmora
