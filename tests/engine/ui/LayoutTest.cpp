/*
 * Checks where layout groups, size fitters and the canvas put their rectangles, in numbers worked
 * out by hand. The group cases spawn the same children under different group components, rebuild
 * the layout directly and compare the children's boxes with the expected ones. The canvas test
 * goes on from units to screen pixels and back.
 */
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using LayoutTest = EngineTest;

/// Each child's rectangle in its parent's space.
std::vector<Box2> ChildBoxes(SceneObject& parent) {
    std::vector<Box2> boxes;
    for (const auto& child : parent.Children()) {
        const RectTransform& rect = *child->Get<RectTransform>();
        const Vec2 at = child->LocalPosition();
        boxes.push_back({rect.Rect().min + at, rect.Rect().max + at});
    }
    return boxes;
}

struct LayoutCase {
    // JSON members pasted into the root object, without a comma at the end, as the test adds it.
    const char* group;
    Vec2 fittedSize;
    std::vector<Box2> boxes;
};

TEST_F(LayoutTest, GroupsPlaceTheirChildrenAndFittersTakeTheirSize) {
    constexpr const char* children = R"("children": [
        {"name": "a", "RectTransform": {"sizeDelta": [100, 50]}},
        {"name": "b", "RectTransform": {"sizeDelta": [60, 80]}, "LayoutElement": {"preferredSize": [200, -1]}},
        {"name": "off", "active": false, "RectTransform": {}},
        {"name": "c", "RectTransform": {"sizeDelta": [40, 40]}, "LayoutElement": {"ignoreLayout": true}}])";
    // The parent's origin is its centre. In the first case the height is 167, so the top is at
    // 83.5 and the first child starts 20 lower, at 63.5. In the third, 380 units lie between the
    // paddings; the children prefer 0 and 200, and the remaining 180 are shared equally, which
    // makes them 90 and 290 wide.
    const LayoutCase cases[] = {
        {R"("VerticalLayoutGroup": {"spacing": 10, "padding": {"left": 5, "top": 20, "bottom": 7}},
            "ContentSizeFitter": {"verticalFit": "PreferredSize"})",
         {400, 20 + 50 + 10 + 80 + 7},
         {{{-195, 13.5f}, {-95, 63.5f}}, {{-195, -76.5f}, {-135, 3.5f}}}},
        {R"("HorizontalLayoutGroup": {"spacing": 10, "childAlignment": "MiddleCenter"},
            "ContentSizeFitter": {"horizontalFit": "PreferredSize"})",
         {100 + 10 + 60, 300},
         {{{-85, -25}, {15, 25}}, {{25, -40}, {85, 40}}}},
        {R"("HorizontalLayoutGroup": {"childControlWidth": true, "childControlHeight": true,
            "childForceExpandWidth": true, "childForceExpandHeight": true, "padding": {"left": 10, "right": 10}})",
         {400, 300},
         {{{-190, -150}, {-100, 150}}, {{-100, -150}, {190, 150}}}},
        {R"("GridLayoutGroup": {"cellSize": [150, 100], "spacing": [10, 20], "constraint": "FixedColumnCount",
            "constraintCount": 1, "childAlignment": "UpperRight"}, "ContentSizeFitter": {"verticalFit": "MinSize"})",
         {400, 220},
         {{{50, 10}, {200, 110}}, {{50, -110}, {200, -10}}}},
    };
    for (const LayoutCase& test : cases) {
        SceneObject& root = Spawn(std::string(R"({"name": "root", "RectTransform": {"sizeDelta": [400, 300]}, )") +
                                  test.group + ", " + children + "}");
        Layout::Rebuild(*root.Get<RectTransform>());
        EXPECT_EQ(root.Get<RectTransform>()->Size(), test.fittedSize) << test.group;
        const std::vector<Box2> boxes = ChildBoxes(root);
        // Just the first two children, a and b, have expected boxes. The inactive and the ignored
        // one take no place in the group, or the sizes above would come out larger.
        for (size_t index = 0; index < test.boxes.size(); ++index) {
            EXPECT_EQ(boxes[index].min, test.boxes[index].min) << test.group << " child " << index;
            EXPECT_EQ(boxes[index].max, test.boxes[index].max) << test.group << " child " << index;
        }
        EXPECT_EQ(root.Find("c")->Get<RectTransform>()->Size(), Vec2(40, 40)) << "an ignored child keeps its size";
        root.DestroyNow();
    }
}

TEST_F(LayoutTest, ACanvasCoversTheScreenAtItsAuthoredWidth) {
    SceneObject& canvas = Spawn(R"({"name": "canvas", "Canvas": {}, "children": [
        {"name": "bar", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "sizeDelta": [0, 200]}}]})");
    Canvas::UpdateAll();
    // The screen of 540 by 960 pixels is mapped to 1080 units of width, so the height follows as
    // 960 × 2.
    EXPECT_EQ(canvas.Get<RectTransform>()->Size(), Vec2(1080, 1920));
    const RectTransform& bar = *canvas.Find("bar")->Get<RectTransform>();
    // The bar hangs from the top edge, 200 units or 100 pixels high, so its lower left corner is
    // at 960 - 100 = 860.
    EXPECT_EQ(bar.WorldCorners()[0], Vec3(0, 860, 0)) << "the world of an overlay canvas is the screen's pixels";
    EXPECT_EQ(bar.WorldCorners()[2], Vec3(540, 960, 0));

    Vec2 local;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(bar, {270, 900}, local));
    // Local points count from the pivot, here the middle of the top edge at pixel (270, 960). The
    // point is 60 pixels below it, which makes -120 units.
    EXPECT_EQ(local, Vec2(0, -120));
}

} // namespace
} // namespace velmora
