/*
 * Edits assets through their editors, saves them with ContentSave and compares the files on disk.
 * The fixture writes one level to be edited and one to be left alone, loads both, and puts the
 * cake editor and the saver on one scene object. An edit goes from a handle into the asset, which
 * makes HasUnsavedEdits() true, and from there into the JSON file when Save() runs.
 */
#include "authoring/host/ContentSave.h"
#include "authoring/editors/CakeEditorRoot.h"
#include "authoring/editors/CustomLineEditRoot.h"
#include "authoring/editors/LineEditorRoot.h"
#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/scene/Assets.h"

#include "support/EngineTest.h"
#include <fmt/format.h>

namespace velmora {
namespace {

constexpr std::string_view edited = R"({
  "cakeName": "Edited",
  "originShape": [[1.0, 0.9], [1.0, 0.0]],
  "targetShape": [[0.5, 0.9], [0.6, 0.0]],
  "cakeLayer": [0.45]
})";
// The double space and the bare 1 and 0 are deliberate: parsing and writing this text again would
// change its bytes, so a needless save shows up in the comparison.
constexpr std::string_view untouched = R"({"cakeName": "Untouched",  "originShape": [[1, 0.5], [1, 0]]})";

class ContentSaveTest : public EngineTest {
protected:
    ContentSaveTest() {
        WriteContent("Levels/Edited.json", edited);
        WriteContent("Levels/Untouched.json", untouched);
        SceneObject& scene = SceneObject::Create("Editor");
        editor = &scene.Add<CakeEditorRoot>();
        editor->cakeData = LevelDefineAsset::Load("Levels/Edited");
        saver = &scene.Add<ContentSave>();
        // The result is dropped, but the level has to be loaded, since the tests check that Save()
        // passes over a level that was loaded and not edited.
        LevelDefineAsset::Load("Levels/Untouched");
        editor->LoadControlPoint();
        Step();
    }

    // A missing file reads as empty text, so a comparison fails instead of the helper.
    std::string Text(std::string_view name) const {
        return ReadFile(folder / "content" / "Levels" / fmt::format("{}.json", name)).value_or("");
    }

    CakeEditorRoot* editor = nullptr;
    ContentSave* saver = nullptr;
};

TEST_F(ContentSaveTest, SavingWritesTheChangedOutlinesAndLeavesTheRestAlone) {
    EXPECT_FALSE(saver->HasUnsavedEdits());
    editor->targetControlPoints.back()->Object().SetLocalPosition({0.75f, 0.f, 0.f});
    // Copies the moved handle into the level: its last target point goes from (0.6, 0) to (0.75,
    // 0).
    editor->OnDrawOverlay();
    EXPECT_TRUE(saver->HasUnsavedEdits());
    ASSERT_TRUE(saver->Save());
    EXPECT_FALSE(saver->HasUnsavedEdits());

    const std::string saved = Text("Edited");
    EXPECT_NE(saved.find("0.75"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"cakeLayer\""), std::string::npos) << "the other fields stay";
    EXPECT_EQ(saved.find("0.7500000"), std::string::npos) << "as short as the number";
    EXPECT_EQ(Text("Untouched"), untouched) << "byte for byte";
    const Json reread = ParseJson(saved);
    EXPECT_EQ(reread["targetShape"][1][0].get<double>(), 0.75);
    // 0.9 has no exact float. Widened to double, the float is about 0.89999998, so this exact
    // comparison fails if such digits reach the file.
    EXPECT_EQ(reread["originShape"][0][1].get<double>(), 0.9);
}

TEST_F(ContentSaveTest, AFailedSaveIsReportedAndKeepsTheEditsToSaveAgain) {
    editor->targetControlPoints.back()->Object().SetLocalPosition({0.75f, 0.f, 0.f});
    editor->OnDrawOverlay();
    std::filesystem::remove(folder / "content" / "Levels" / "Edited.json");
    // Removing the file is not enough while its parsed JSON may still be held in memory; with both
    // gone the save has nothing to put the edit into.
    Content::ForgetJson();
    EXPECT_FALSE(saver->Save());
    EXPECT_TRUE(errors.Take("Levels/Edited"));
    EXPECT_TRUE(saver->HasUnsavedEdits());
}

TEST_F(ContentSaveTest, SectionsAndPathsAreSavedIntoTheirOwnFields) {
    WriteContent("DefineData/Sections/Round.json",
                 R"({"pointInfos": [{"position": [0.05, 0, 0], "normal": [1, 0, 0], "ambient": 0.5}]})");
    WriteContent("DefineData/CustomLines/Loop.json", R"({"position": [[1, 0.5, 0]]})");
    auto& lines = SceneObject::Create("Lines").Add<LineEditorRoot>();
    lines.sectionDefineAsset = Assets::Load<SectionDefineAsset>("DefineData/Sections/Round");
    auto& paths = SceneObject::Create("Paths").Add<CustomLineEditRoot>();
    paths.lineAssets = {Assets::Load<CustomLineDefineAsset>("DefineData/CustomLines/Loop")};
    Step();
    lines.sectionControlPoints.front()->Object().SetPosition({0.08f, 0.f, 0.f});
    // Carries the handle's move into the section. The path below is changed in its asset directly,
    // so it needs no step.
    Step();
    paths.lineAssets.front()->position.front() = {0.5f, 0.5f, 0.f};
    ASSERT_TRUE(saver->HasUnsavedEdits());
    ASSERT_TRUE(saver->Save());

    const auto read = [this](std::string_view resource) {
        return ParseJson(ReadFile(folder / "content" / fmt::format("{}.json", resource)).value_or("{}"));
    };
    const Json section = read("DefineData/Sections/Round");
    // 0.08 passes through a float and needs a tolerance; the 0.5 values below are exact in binary
    // and can be compared directly.
    EXPECT_NEAR(section["pointInfos"][0]["position"][0].get<double>(), 0.08, 1e-6);
    EXPECT_EQ(section["pointInfos"][0]["ambient"].get<double>(), 0.5) << "the shading stays";
    EXPECT_EQ(read("DefineData/CustomLines/Loop")["position"][0][0].get<double>(), 0.5);
    EXPECT_EQ(Text("Untouched"), untouched);
}

} // namespace
} // namespace velmora
