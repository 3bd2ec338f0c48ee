/*
 * Helpers that build an inactive square ready for canvases, read one texel back from a render
 * texture, and fill a small texture with one colour.
 */
#include "authoring/canvas/CanvasTest.h"

#include "engine/physics/MeshCollider.h"

namespace velmora {

SceneObject& CanvasTest::PaintedSquare(std::string_view name) {
    SceneObject& object = SceneObject::Create(std::string(name));
    // Inactive before any component is added, so that a test can still set canvas fields before
    // `Activate`.
    object.SetActive(false);
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = Square(0.5f);
    renderer.materials = {Material::Create("Paint/Surface")};
    object.Add<MeshCollider>().mesh = renderer.mesh;
    return object;
}

Color CanvasTest::PixelAt(const AssetRef<RenderTexture>& texture, Vec2 uv) {
    // A coordinate of 1 would land one past the edge: with a width of 64 it gives 64, which is
    // held to 63.
    const int x = std::min(static_cast<int>(uv.x * static_cast<float>(texture->Width())), texture->Width() - 1);
    const int y = std::min(static_cast<int>(uv.y * static_cast<float>(texture->Height())), texture->Height() - 1);
    return Graphics::ReadPixels(texture, Box2i{x, y, 1, 1}).GetPixel(0, 0);
}

AssetRef<Texture> CanvasTest::Plain(Color color, int width, int height) {
    AssetRef<Texture> texture = Texture::Create(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, color);
    return texture;
}

} // namespace velmora
