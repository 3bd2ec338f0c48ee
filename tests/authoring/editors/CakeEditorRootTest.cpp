/*
 * Tests the round trip between a level's outlines and the scene handles that edit them. Loading
 * makes one handle per outline point; an engine step notices moved handles, and the overlay pass
 * writes the outlines back to the level. Tests that move a handle therefore depend on the order
 * load, move, step or overlay pass, then check. The last tests build the preview body and run the
 * commands with no level set.
 */
#include "authoring/editors/CakeEditorRoot.h"
#include "authoring/host/Overlay.h"
#include "cake/body/CakeMeshGenerator.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

constexpr std::string_view level = "Levels/Showcase";

class CakeEditorRootTest : public EngineTest {
protected:
    CakeEditorRootTest() {
        showcase = LevelDefineAsset::Load(level);
        other = MakeAsset<LevelDefineAsset>();
        // A two-point outline that the handles of the showcase level could not produce by chance,
        // so a write into the wrong level would show.
        other->originShape = {{0.5f, 0.6f}, {0.5f, 0.f}};
        other->targetShape = {{0.4f, 0.6f}, {0.4f, 0.f}};
        editor = &SceneObject::Create("Editor").Add<CakeEditorRoot>();
        // Off the origin on each axis, so that mixing up world and local positions changes the
        // numbers.
        editor->Object().SetPosition({2.f, 1.f, -3.f});
        editor->layerHeight = 0.025f;
        editor->cakeData = showcase;
    }

    void OverlayPass() {
        // Cleared first, so that what the overlay holds afterwards comes from this pass.
        Overlay::Clear();
        editor->OnDrawOverlay();
    }
    // `at` throws if the handle is missing, where plain indexing would read past the end.
    ControlPoint& TargetHandle(int index) const { return *editor->targetControlPoints.at(static_cast<size_t>(index)); }

    AssetRef<LevelDefineAsset> showcase;
    AssetRef<LevelDefineAsset> other;
    CakeEditorRoot* editor = nullptr;
};

TEST_F(CakeEditorRootTest, HandlesThatStayPutWriteBackExactlyWhatTheyWereMadeFrom) {
    const std::vector<Vec2> origin = showcase->originShape;
    const std::vector<Vec2> target = showcase->targetShape;
    editor->LoadControlPoint();
    ASSERT_EQ(editor->targetControlPoints.size(), target.size());
    EXPECT_EQ(editor->originalPointContent->name, "OriginalPoints");
    EXPECT_EQ(TargetHandle(2).Object().name, "2");
    Step();
    OverlayPass();
    // Compared exactly, not nearly. Adding the editor's position and taking it off again loses
    // bits: in floats 0.4 + 2 − 2 is not quite 0.4. Handles that have not moved must give back the
    // stored values.
    EXPECT_EQ(showcase->originShape, origin);
    EXPECT_EQ(showcase->targetShape, target);
    EXPECT_FALSE(editor->targetDirtyFlag);
}

TEST_F(CakeEditorRootTest, MovingAddingAndDeletingHandlesReshapeTheOutline) {
    const std::vector<Vec2> target = showcase->targetShape;
    editor->LoadControlPoint();
    Step();
    const Vec3 editorAt = editor->Object().Position();

    // A handle stands at the editor's position plus its outline point, so this one asks for the
    // point (0.7, 0.2).
    TargetHandle(1).Object().SetPosition(editorAt + Vec3(0.7f, 0.2f, 0.f));
    Step();
    // The step notices the move and sets the flag; the outline itself is checked after the overlay
    // pass.
    EXPECT_TRUE(editor->targetDirtyFlag);
    OverlayPass();
    ASSERT_EQ(showcase->targetShape.size(), target.size());
    EXPECT_NEAR(showcase->targetShape[5].x, 0.7f, 1e-5f) << "sorted by height, highest first";
    EXPECT_NEAR(showcase->targetShape[5].y, 0.2f, 1e-5f);
    // Point 1 has sunk to place 5, so the former point 2 moves up into its place.
    EXPECT_EQ(showcase->targetShape[1], target[2]);

    // Added as a child of the handle container and not to the list, as happens when an object is
    // created by hand. The overlay pass has to pick it up.
    SceneObject& added = SceneObject::Create("added", editor->targetPointContent.Get());
    added.Add<ControlPoint>();
    added.SetPosition(editorAt + Vec3(0.3f, 0.95f, 0.f));
    OverlayPass();
    ASSERT_EQ(showcase->targetShape.size(), target.size() + 1);
    EXPECT_NEAR(showcase->targetShape.back().y, 0.95f, 1e-5f) << "the new point comes last";
    // Sorting takes a second pass: the first appends the point at 0.95, and this one brings it to
    // the front as the highest.
    OverlayPass();
    EXPECT_NEAR(showcase->targetShape.front().y, 0.95f, 1e-5f) << "then it is sorted into place";

    // Destroyed at once, so that the pass right after it already finds one handle fewer.
    TargetHandle(4).Object().DestroyNow();
    OverlayPass();
    EXPECT_EQ(showcase->targetShape.size(), target.size());
}

TEST_F(CakeEditorRootTest, HandlesWriteOnlyIntoTheLevelThatTheyCameFrom) {
    const std::vector<Vec2> origin = showcase->originShape;
    const std::vector<Vec2> target = showcase->targetShape;
    editor->cakeData = nullptr;
    // These handles are made with no level set, so they belong to none, even after a level is
    // assigned below.
    editor->LoadControlPoint();
    EXPECT_TRUE(errors.Take("cakeData is null"));
    editor->cakeData = showcase;
    OverlayPass();
    EXPECT_EQ(showcase->originShape, origin) << "handles made without a level write nothing";
    EXPECT_EQ(showcase->targetShape, target);

    editor->LoadControlPoint();
    const std::vector<Vec2> otherTarget = other->targetShape;
    // The level is switched without loading again, so the handles still belong to the showcase and
    // the move must be written there.
    editor->cakeData = other;
    TargetHandle(0).Object().SetPosition(editor->Object().Position() + Vec3(0.2f, 2.f, 0.f));
    OverlayPass();
    EXPECT_EQ(other->targetShape, otherTarget) << "another level is left alone";
    EXPECT_NEAR(showcase->targetShape.front().y, 2.f, 1e-5f);

    for (const Ref<ControlPoint>& handle : editor->targetControlPoints)
        handle->Object().DestroyNow();
    // With every target handle gone, the pass would have an empty outline to write, and must keep
    // the old one.
    OverlayPass();
    EXPECT_FALSE(showcase->targetShape.empty()) << "an outline is never emptied";
}

TEST_F(CakeEditorRootTest, RefreshBuildsTheBodyAndWithTheTargetItsLines) {
    editor->Refresh();
    ASSERT_TRUE(editor->generatedObject);
    EXPECT_EQ(editor->generatedObject->name, showcase->name);
    // Without `showTarget` the body is built alone, with no line objects beneath it.
    EXPECT_EQ(editor->generatedObject->ChildCount(), 0);
    EXPECT_TRUE(editor->lineInfos.empty());
    // The editor's layer height is passed on through a static field of the generator, which is
    // shared by whatever else builds a cake.
    EXPECT_EQ(CakeMeshGenerator::layerHeight, 0.025f);

    editor->showTarget = true;
    editor->Refresh();
    ASSERT_FALSE(editor->lineInfos.empty());
    const LineInfo* first = editor->lineInfos.front().get();
    // The trailing space belongs to the name, and the lookup by name below needs it as well.
    EXPECT_EQ(editor->lineNameDic.at(first), "step1, element0, line0, index0 ");
    EXPECT_NE(editor->generatedObject->Find("step1, element0, line0, index0 "), nullptr);
    OverlayPass();
    EXPECT_FALSE(Overlay::Points().empty());

    // Must drop the reference too, not just destroy the object.
    editor->ClearGeneratedObject();
    EXPECT_FALSE(editor->generatedObject);
}

TEST_F(CakeEditorRootTest, CommandsWithoutALevelSaySoAndDoNothing) {
    editor->cakeData = nullptr;
    editor->Refresh();
    // Both commands run before the error is claimed. Neither may leave a trace: no body from the
    // first, no switched flag from the second.
    editor->LoadCakeMultipleLayer();
    EXPECT_TRUE(errors.Take("cakeData is null"));
    EXPECT_FALSE(editor->generatedObject);
    EXPECT_FALSE(editor->showMultipleLayer);
}

} // namespace
} // namespace velmora
