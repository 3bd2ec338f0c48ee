/*
 * Draws canvases together with meshes and reads single pixels back to see which picture ended up
 * on top. Test scenes are laid out so that the pictures overlap in steps along the screen's middle
 * row, and sampling that row at a few world positions tells the drawing order. One test
 * interleaves a camera canvas with a mesh by sorting order, the other lays an overlay canvas over
 * the scene.
 */
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/layout/Canvas.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

class CanvasDrawingTest : public DrawingTest {
protected:
    // Converts a world x to a column through the orthographic view: half the view's width is
    // aspect times size, so 0 lands in the middle and plus or minus that half width on the
    // screen's edges. The row is fixed at half height.
    Color Pixel(const Image& image, float worldX) const {
        const float viewport = worldX / (camera.Aspect() * camera.orthographicSize) * 0.5f + 0.5f;
        return image.GetPixel(FloorToInt(viewport * static_cast<float>(screenSize.x)), screenSize.y / 2);
    }

    Camera& camera = AddCamera();
};

TEST_F(CanvasDrawingTest, MeshesComeBetweenNestedCanvasesBySortingOrder) {
    // Red and blue overlap in the middle, the green square covers both there; red alone at the far left.
    SceneObject& canvas = Spawn(R"({"name": "canvas", "Canvas": {"renderMode": "Camera", "planeDistance": 10},
        "children": [
            {"name": "red", "RectTransform": {"anchoredPosition": [-200, 0], "sizeDelta": [600, 600]},
             "UiImage": {"color": "#FF0000"}},
            {"name": "nested", "Canvas": {"overrideSorting": true, "sortingOrder": 10}, "children": [
                {"name": "blue", "RectTransform": {"anchoredPosition": [200, 0], "sizeDelta": [600, 600]},
                 "UiImage": {"color": "#0000FF"}}]}]})");
    // In canvas units red spans -500 to 100 and blue -100 to 500, so they share -100 to 100 around
    // the middle.
    canvas.Get<Canvas>()->worldCamera = camera;
    MeshRenderer& green = Show(Square(0.3f), Unlit(*Color::FromHex("#00FF00"), true), {0, 0, 5});
    green.sortingOrder = 5;

    Image frame = DrawFrame();
    Keep(frame, "canvas-interleaved");
    EXPECT_TRUE(NearColor(Pixel(frame, 0.f), *Color::FromHex("#0000FF"))) << "the nested canvas is over the mesh";
    EXPECT_TRUE(NearColor(Pixel(frame, -0.2f), *Color::FromHex("#00FF00"))) << "the mesh is over the canvas";
    EXPECT_TRUE(NearColor(Pixel(frame, -0.45f), *Color::FromHex("#FF0000")));
    EXPECT_TRUE(NearColor(Pixel(frame, 0.55f), Color::black)) << "nothing beyond the pictures";

    // Now above the nested canvas's 10, so the middle turns from blue to green. The group's alpha
    // is read at the far left, where red has just the black background behind it: 0.5 × 1 + 0.5 ×
    // 0 gives 0.5 red.
    green.sortingOrder = 20;
    canvas.Find("red")->Add<CanvasGroup>().alpha = 0.5f;
    frame = DrawFrame();
    EXPECT_TRUE(NearColor(Pixel(frame, 0.f), *Color::FromHex("#00FF00")));
    EXPECT_TRUE(NearColor(Pixel(frame, -0.45f), Color{0.5f, 0.f, 0.f, 1.f}, 3.f / 255.f)) << "the group's opacity";
}

TEST_F(CanvasDrawingTest, OverlaysDrawOverTheSceneWithTheirNestedCanvases) {
    Show(Square(2.f), Unlit(*Color::FromHex("#00FF00")), {0, 0, 5});
    Spawn(R"({"name": "overlay", "Canvas": {}, "children": [
        {"name": "red", "RectTransform": {"sizeDelta": [600, 400]}, "UiImage": {"color": "#FF0000"}},
        {"name": "nested", "Canvas": {"overrideSorting": true, "sortingOrder": 3}, "children": [
            {"name": "blue", "RectTransform": {"sizeDelta": [200, 200]}, "UiImage": {"color": "#0000FF"}}]}]})");
    // Blue reaches 100 units from the middle and red 300, so the three samples step outwards from
    // blue to red to the green mesh.
    const Image frame = DrawFrame();
    Keep(frame, "canvas-overlay");
    EXPECT_TRUE(NearColor(Pixel(frame, 0.f), *Color::FromHex("#0000FF")));
    EXPECT_TRUE(NearColor(Pixel(frame, -0.2f), *Color::FromHex("#FF0000")));
    EXPECT_TRUE(NearColor(Pixel(frame, -0.5f), *Color::FromHex("#00FF00"))) << "the scene around the overlay";
}

} // namespace
} // namespace velmora
