/*
 * Opens authoring scenes by name in a headless window and works them with injected mouse input.
 * AuthorHost::Find() turns a name into a scene, AuthorHost::Open() loads it, and a few steps let
 * it settle before a test looks for its camera and editors. Injected input is seen by the Step()
 * that follows it, so the order of injecting and stepping matters in the pointer tests.
 */
#include "authoring/host/AuthorHost.h"
#include "authoring/canvas/ADrawCanvas.h"
#include "authoring/drivers/MousePick.h"
#include "authoring/editors/CakeEditorRoot.h"
#include "authoring/host/AuthorPanel.h"
#include "authoring/host/HandleTool.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

constexpr Vec2i windowSize{720, 960};
/// Every scene that the content holds, as `--list` prints them.
const std::vector<std::string_view> listed{"cake",   "line",  "path",    "decal", "colour", "normal",
                                           "height", "fluid", "no-flip", "bake",  "layered"};

// Serves parameterised tests and a plain TEST_F alike. GetParam() has a value in the former alone,
// so the constructor and the helper must not call it.
class AuthorHostTest : public EngineTest, public testing::WithParamInterface<std::string_view> {
protected:
    AuthorHostTest() : EngineTest(WindowOptions{.size = windowSize, .headless = true}) {}

    /// The screen point of the middle of the scene's main camera's view, right of the panel.
    static Vec2 SceneMiddle() { return Vec2(Camera::Main()->WorldToScreenPoint({0.f, 0.45f, 0.f})); }
};

TEST_P(AuthorHostTest, TheSceneOpensAndItsToolsPaintUnderThePointerButNotThroughThePanel) {
    const AuthorScene* scene = AuthorHost::Find(GetParam());
    ASSERT_TRUE(scene);
    AuthorHost::Open(*scene);
    Step(5);
    EXPECT_EQ(World::SceneName(), scene->scene);
    // Has to stop the test on failure, because SceneMiddle() dereferences the main camera further
    // down.
    ASSERT_TRUE(Camera::Main());
    const std::vector<IDrawCanvas*> canvases = World::Stage().GetAllInChildren<IDrawCanvas>();
    ASSERT_FALSE(canvases.empty());

    Input::InjectMouseMove({AuthorPanel::panelWidth * 0.5f, static_cast<float>(windowSize.y) * 0.9f});
    Step();
    EXPECT_TRUE(MousePick::pointerTaken) << "the panel has the pointer";
    Input::InjectMouseMove(SceneMiddle());
    Step();
    EXPECT_FALSE(MousePick::pointerTaken);
    EXPECT_TRUE(MousePick::UnderMouse()) << "the cake is under the pointer";
}

INSTANTIATE_TEST_SUITE_P(Scenes, AuthorHostTest,
                         testing::Values("colour", "normal", "height", "fluid", "no-flip", "layered"),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in a parameter's
                             // name, so "no-flip" becomes "noflip".
                             std::string name(info.param);
                             std::erase(name, '-');
                             return name;
                         });

// A suite of its own, so that the full list runs through the opening test without also running the
// pointer test of the base fixture.
class AuthorSceneTest : public AuthorHostTest {};

TEST_P(AuthorSceneTest, EveryListedSceneOpensWithoutAnError) {
    AuthorHost::Open(*AuthorHost::Find(GetParam()));
    Step(5);
    EXPECT_EQ(World::SceneName(), AuthorHost::Find(GetParam())->scene);
    EXPECT_TRUE(Camera::Main());
    std::vector<std::string_view> present;
    for (const AuthorScene& scene : AuthorHost::Scenes())
        present.push_back(scene.name);
    // Compares the order as well as the names, so a scene that is added or moved in
    // AuthorHost::Scenes() needs the same change in the list above.
    EXPECT_EQ(present, listed);
}

INSTANTIATE_TEST_SUITE_P(Listed, AuthorSceneTest, testing::ValuesIn(listed), [](const auto& info) {
    std::string name(info.param);
    std::erase(name, '-');
    return name;
});

TEST_F(AuthorHostTest, TheCakeSceneLetsAHandleBeDraggedWithThePointer) {
    AuthorPanel& panel = AuthorHost::Open(*AuthorHost::Find("cake"));
    Step(3);
    auto* editor = World::FindComponent<CakeEditorRoot>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->layerHeight, 0.025f);
    editor->Refresh();
    editor->LoadControlPoint();
    Step();
    // Handle 4 stands for point 4 of targetShape, so the cake needs at least five target points;
    // at() throws if it has fewer.
    const Vec3 handle = editor->targetControlPoints.at(4)->Object().Position();
    const Vec2 from(Camera::Main()->WorldToScreenPoint(handle));
    const float before = editor->cakeData->targetShape.at(4).x;
    // The press lands about 3.6 pixels off the handle's centre, so picking has to allow some
    // distance. The button goes down in a step of its own, before the pointer moves, so that the
    // drag starts at the handle.
    Input::InjectMouseMove(from + Vec2(3.f, 2.f));
    Input::InjectMouseButton(0, true);
    Step();
    Input::InjectMouseMove(from + Vec2(30.f, 0.f));
    Step(2);
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(World::FindComponent<HandleTool>()->Selected(), editor->targetControlPoints.at(4).Get());
    EXPECT_GT(editor->cakeData->targetShape.at(4).x, before + 0.02f);
    EXPECT_FALSE(panel.ConfirmClose()) << "closing with unsaved edits asks first";
    Step();
    EXPECT_FALSE(Engine::Current().IsQuitting());

    HandleTool& handles = *World::FindComponent<HandleTool>();
    const size_t points = editor->cakeData->targetShape.size();
    // Add() and the first Delete() cancel out in the point count. That Delete() also leaves
    // nothing selected, which is why the second one has to report an error instead of removing
    // another point.
    handles.Add();
    Step();
    EXPECT_EQ(editor->cakeData->targetShape.size(), points + 1);
    handles.Delete();
    Step();
    EXPECT_EQ(editor->cakeData->targetShape.size(), points);
    handles.Delete();
    EXPECT_TRUE(errors.Take("no handle is chosen"));
}

TEST(AuthorHostListTest, EveryListedSceneCanBeFound) {
    // Looks names up without an engine fixture, so Find() must work before any engine or scene
    // exists.
    for (const std::string_view name : {"colour", "normal", "height", "fluid", "no-flip", "layered", "cake"})
        EXPECT_TRUE(AuthorHost::Find(name)) << name;
    EXPECT_FALSE(AuthorHost::Find("kitchen"));
}

} // namespace
} // namespace velmora
