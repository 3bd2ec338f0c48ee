/*
 * Checks how anchors, pivot and size delta turn into a place in the parent, and how a root canvas
 * picks its size from the screen. The tests spawn small scenes from JSON, change one thing and
 * read the result back. A child's Rect is measured from its own pivot while LocalPosition puts
 * that pivot in the parent, so both are needed to know where the child lies.
 */
#include "engine/ui/layout/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/layout/Canvas.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using RectTransformTest = EngineTest;

struct Placement {
    const char* child;
    Box2 rect;    ///< In the child's own space.
    Vec2 pivotAt; ///< In the parent's space.
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheChildInItsParent) {
    // The size is the span of the anchors in the parent plus sizeDelta, and the pivot sits at its
    // own fraction of that span, moved by anchoredPosition. In the fourth case both anchors are at
    // (-200, 100), so the pivot lands on (-190, 95).
    const Placement placements[] = {
        {R"("anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [100, 50])", {{-50, -25}, {50, 25}}, {0, 0}},
        {R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])", {{-200, -100}, {200, 100}}, {0, 0}},
        {R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -40], "pivot": [0, 0])",
         {{0, 0}, {380, 160}},
         {-200, -100}},
        {R"("anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [60, 30], "pivot": [0, 1],
            "anchoredPosition": [10, -5])",
         {{0, -30}, {60, 0}},
         {-190, 95}},
        {R"("anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 120], "pivot": [0.5, 0])",
         {{-200, 0}, {200, 120}},
         {0, -100}},
    };
    for (const Placement& placement : placements) {
        SceneObject& parent =
            Spawn(std::string(R"({"name": "p", "RectTransform": {"sizeDelta": [400, 200], "pivot": [0.5, 0.5]},
                                  "children": [{"name": "c", "RectTransform": {)") +
                  placement.child + "}}]}");
        SceneObject& child = *parent.Find("c");
        EXPECT_EQ(child.Get<RectTransform>()->Rect(), placement.rect) << placement.child;
        EXPECT_EQ(Vec2(child.LocalPosition()), placement.pivotAt) << placement.child;
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSizeAndTheSettersKeepTheRectangleConsistent) {
    SceneObject& parent = Spawn(R"({"name": "p", "RectTransform": {"sizeDelta": [400, 200]}, "children": [
        {"name": "c", "RectTransform": {"anchorMin": [1, 0], "anchorMax": [1, 1], "sizeDelta": [50, 0],
                                        "pivot": [1, 0.5]}}]})");
    RectTransform& outer = *parent.Get<RectTransform>();
    RectTransform& inner = *parent.Find("c")->Get<RectTransform>();
    // The parent's right edge moves to x 300 and the child hangs on it over the full height, so
    // its height follows to 300 while its width stays 50.
    outer.SetSizeDelta({600, 300});
    EXPECT_EQ(inner.Size(), Vec2(50, 300));
    EXPECT_EQ(Vec2(inner.Object().LocalPosition()), Vec2(300, 0));

    // The rectangle spans x 250 to 300 and y -150 to 150, so its lower left corner becomes the
    // position.
    inner.SetPivot({0, 0});
    EXPECT_EQ(Vec2(inner.Object().LocalPosition()), Vec2(250, -150)) << "changing the pivot keeps the rectangle";

    // The anchors still span 300 in height, so a height of 100 amounts to a size delta of -200
    // there.
    inner.SetSize({80, 100});
    EXPECT_EQ(inner.Size(), Vec2(80, 100));

    const Box2 wanted{{-100, -40}, {20, 60}};
    inner.SetRectInParent(wanted);
    const Vec2 at = inner.Object().LocalPosition();
    EXPECT_EQ((Box2{inner.Rect().min + at, inner.Rect().max + at}), wanted);

    // The scale applies before the shift: the corner at (-100, -40) doubles to (-200, -80) and
    // then moves to x -190.
    parent.SetLocalScale(2.f);
    parent.SetLocalPosition({10, 0, 0});
    EXPECT_EQ(inner.WorldCorners()[0], Vec3(-190, -80, 0));
    EXPECT_EQ(inner.WorldCorners()[2], Vec3(50, 120, 0));
}

// Authored 1080 wide, a root canvas keeps the width and grows tall on a narrow screen; one that asks for a minimum
// height keeps that much on a wide one, and gains width instead.
TEST_F(RectTransformTest, ARootCanvasTakesTheScreensWidthUnlessThatLeavesItBelowItsMinimumHeight) {
    struct Case {
        Vec2i screen;
        float minimumHeight;
        Vec2 size;
    };
    // At 720 by 960 the full width would give a height of 1440. Reaching 1800 takes a scale of
    // 1800 / 960 = 1.875, which widens the canvas to 1350.
    for (const Case& shape : {Case{{540, 960}, 1800.f, {1080.f, 1920.f}}, Case{{432, 960}, 1800.f, {1080.f, 2400.f}},
                              Case{{720, 960}, 1800.f, {1350.f, 1800.f}}, Case{{720, 960}, 0.f, {1080.f, 1440.f}}}) {
        Screen::SetWindowSize(shape.screen, Screen::defaultDpi);
        SceneObject& canvas = Spawn(std::string(R"({"name": "canvas", "Canvas": {"minimumHeight": )") +
                                    std::to_string(shape.minimumHeight) + "}}");
        Step();
        const Vec2 size = canvas.Get<RectTransform>()->Rect().Size();
        EXPECT_NEAR(size.x, shape.size.x, 0.01f) << shape.screen.x << " " << shape.minimumHeight;
        EXPECT_NEAR(size.y, shape.size.y, 0.01f) << shape.screen.x << " " << shape.minimumHeight;
        canvas.DestroyNow();
    }
}

} // namespace
} // namespace velmora
