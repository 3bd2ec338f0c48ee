#pragma once

#include "authoring/canvas/ADrawCanvas.h"
#include "support/DrawingTest.h"

namespace velmora {

/// Canvases on small squares, set up as a scene would set them up: their fields are in place before they are created.
class CanvasTest : public DrawingTest {
protected:
    static constexpr int size = 64;

    /// A switched-off square with a painted-surface material of its own, which `Activate` brings to life.
    SceneObject& PaintedSquare(std::string_view name = "Square");
    template <class T>
    T& AddCanvas(SceneObject& object) {
        T& canvas = object.Add<T>();
        canvas.defaultRenderTextureSize_Width = size;
        canvas.defaultRenderTextureSize_Height = size;
        return canvas;
    }
    static void Activate(SceneObject& object) { object.SetActive(true); }

    static Color PixelAt(const AssetRef<RenderTexture>& texture, Vec2 uv);
    /// A readable picture of one colour.
    static AssetRef<Texture> Plain(Color color, int width = 8, int height = 8);
};

} // namespace velmora
