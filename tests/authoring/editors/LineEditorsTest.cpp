/*
 * Drives the line editors through their scene handles and checks what reaches the assets. The line
 * editor cases share a fixture whose editor has already opened a section of three points; handles
 * are moved, added or removed there, and OnDrawOverlay(), Step() or RefreshScenePoint() carries
 * the change over. The custom path case sets up its own scene, because it needs a cake whose
 * target outline pulls the handles in, and its assets change on an explicit SaveLinePoint().
 */
#include "authoring/editors/CustomLineEditRoot.h"
#include "authoring/editors/LineEditorRoot.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

// Makes one point per ambient value. x grows by 0.01 before it is stored, so Section({1.f, 0.6f,
// 0.8f}) has points at x = 0.01, 0.02 and 0.03, which tests can tell apart by position as well as
// by shading.
AssetRef<SectionDefineAsset> Section(std::initializer_list<float> ambients) {
    AssetRef<SectionDefineAsset> section = MakeAsset<SectionDefineAsset>();
    float x = 0.f;
    for (const float ambient : ambients)
        section->pointInfos.push_back({Vec3(x += 0.01f, 0.02f, 0.f), Vec3(0.f, 1.f, 0.f), ambient});
    return section;
}

class LineEditorRootTest : public EngineTest {
protected:
    LineEditorRootTest() {
        section = Section({1.f, 0.6f, 0.8f});
        editor = &SceneObject::Create("LineEditor").Add<LineEditorRoot>();
        editor->sectionDefineAsset = section;
        // The handles are built from the asset in this step, so the asset has to be assigned
        // before it; tests can then index sectionControlPoints at once.
        Step();
    }

    AssetRef<SectionDefineAsset> section;
    LineEditorRoot* editor = nullptr;
};

TEST_F(LineEditorRootTest, OpeningWritesNothingAndPointsThatStayKeepTheirShading) {
    ASSERT_EQ(editor->sectionControlPoints.size(), 3u);
    EXPECT_EQ(editor->sectionControlPoints[1]->Object().name, "Section1");
    editor->OnDrawOverlay();
    EXPECT_EQ(section->pointInfos[1].ambient, 0.6f) << "opening leaves the shading alone";

    // Handle 2 takes its 0.8 with it, which leaves 1 and 0.6. The point added below gets the free
    // index 2 and must read 1, not the 0.8 that stood there before.
    editor->sectionControlPoints[2]->Object().DestroyNow();
    editor->OnDrawOverlay();
    ASSERT_EQ(section->pointInfos.size(), 2u);
    EXPECT_EQ(section->pointInfos[1].ambient, 0.6f);

    SceneObject& added = SceneObject::Create("Section9", &editor->Object());
    added.Add<ControlPoint>();
    editor->OnDrawOverlay();
    ASSERT_EQ(section->pointInfos.size(), 3u);
    EXPECT_EQ(section->pointInfos[1].ambient, 0.6f);
    EXPECT_EQ(section->pointInfos[2].ambient, 1.f) << "a new point starts fully lit";
}

TEST_F(LineEditorRootTest, HandlesWriteOnlyIntoTheAssetThatTheyCameFrom) {
    const AssetRef<SectionDefineAsset> shorter = Section({0.5f});
    // The asset is swapped while the three handles of the old section still stand, and handle 2
    // has no counterpart in the one-point asset. Its move has to land in point 2 of the old
    // section.
    editor->sectionDefineAsset = shorter;
    editor->sectionControlPoints[2]->Object().SetPosition({0.3f, 0.3f, 0.f});
    Step();
    editor->OnDrawOverlay();
    ASSERT_EQ(shorter->pointInfos.size(), 1u) << "not even past its end";
    EXPECT_EQ(shorter->pointInfos[0].position, Vec3(0.01f, 0.02f, 0.f));
    EXPECT_EQ(section->pointInfos[2].position, Vec3(0.3f, 0.3f, 0.f));

    editor->autoRefreshAssetData = false;
    editor->sectionControlPoints[0]->Object().DestroyNow();
    editor->OnDrawOverlay();
    EXPECT_EQ(section->pointInfos.size(), 3u) << "without automatic writes only a forced refresh writes";
    editor->RefreshScenePoint(true);
    EXPECT_EQ(section->pointInfos.size(), 2u);
}

TEST_F(LineEditorRootTest, LoftingWithoutItsAssetsSaysSoAndBuildsNothing) {
    editor->Lofting();
    editor->LoftingNormal();
    EXPECT_TRUE(errors.Take("Lofting"));
    EXPECT_FALSE(editor->generatedObject);
}

class CustomLineEditRootTest : public EngineTest {};

TEST_F(CustomLineEditRootTest, HandlesFollowTheTargetCakeAndSaveIntoTheirPathsOnly) {
    auto level = MakeAsset<LevelDefineAsset>();
    level->targetShape = {{0.5f, 1.f}, {0.8f, 0.f}};
    SceneObject::Create("Cake").Add<CakeEditorRoot>().cakeData = level;
    auto& paths = SceneObject::Create("Paths").Add<CustomLineEditRoot>();
    auto kept = MakeAsset<CustomLineDefineAsset>();
    kept->name = "Kept";
    kept->position = {{1.f, 0.5f, 0.f}, {0.f, 2.f, 2.f}, {0.f, 0.3f, 0.f}};
    auto dropped = MakeAsset<CustomLineDefineAsset>();
    dropped->name = "Dropped";
    dropped->position = {{0.1f, 0.1f, 0.1f}};
    paths.lineAssets = {kept, dropped};
    paths.LoadLineAsset();
    ASSERT_EQ(paths.Object().ChildCount(), 2);
    // The asset stays in lineAssets, so SaveLinePoint() meets an entry that has no group to read
    // from.
    paths.GetChid("Dropped")->DestroyNow();
    SceneObject& group = *paths.GetChid("Kept");
    Step();
    group.Child(0).SetPosition({2.f, 0.5f, 0.f});
    Step(2);

    // The target outline runs from radius 0.5 at height 1 to 0.8 at height 0. Handle 0 at height
    // 0.5 lands halfway, at 0.65, whatever its x was. Handle 1 at height 2 is above the outline
    // and takes the top radius, 0.5, along z. Handle 2 sits on the axis, where there is no
    // direction to push it in, and stays.
    const struct {
        int handle;
        Vec3 projected;
    } cases[] = {{0, {0.65f, 0.5f, 0.f}}, {1, {0.f, 2.f, 0.5f}}, {2, {0.f, 0.3f, 0.f}}};
    for (const auto& example : cases) {
        const Vec3 at = group.Child(example.handle).Position();
        EXPECT_NEAR(glm::distance(at, example.projected), 0.f, 1e-5f) << example.handle;
    }
    EXPECT_EQ(kept->position[0], Vec3(1.f, 0.5f, 0.f)) << "paths change only when saved";
    paths.SaveLinePoint();
    EXPECT_NEAR(kept->position[0].x, 0.65f, 1e-5f);
    EXPECT_EQ(dropped->position, std::vector<Vec3>{Vec3(0.1f)}) << "a path without its group stays";
}

} // namespace
} // namespace velmora
