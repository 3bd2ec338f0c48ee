/*
 * Cuts a cake with a knife dragged over a flat collider and checks the cut by measuring radii
 * around the vertical axis: 1 for the uncut body, 0.7 for the target. The fixture registers how
 * the two kinds of step are entered, so the real shape state runs first and a noting state records
 * what follows it. Tests cut by hand, let the next button run the automatic cut, or restart the
 * step.
 */
#include "steps/shape/ShapeState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "flow/game/CakeSceneTest.h"
#include "flow/settings/GameConfig.h"
#include "framework/screens/ScreenManager.h"

namespace velmora {
namespace {

constexpr const char* screens = R"({"name": "UI", "ScreenManager": {"startState": "", "screenStates": [
        {"name": "MainMenu", "isFullPanel": true, "panels": ["MainMenu"]},
        {"name": "GameMenu", "isFullPanel": true, "panels": ["GameMenu"]},
        {"name": "StageDetail", "tag": "Temporary", "panels": ["StageDetail"]}]},
    "children": [{"name": "MainMenu", "Canvas": {}}, {"name": "GameMenu", "Canvas": {}},
                 {"name": "StageDetail", "Canvas": {}}]})";

/// A level of a shape step and a noted one after it, with the knife beside the cake and a camera in front.
class ShapeStateTest : public CakeSceneTest {
protected:
    ShapeStateTest() : CakeSceneTest({StepType::Shape, StepType::Squeeze}) {
        Spawn(screens);
        // Each registered function switches the state first and sets it up afterwards, as the
        // setup needs the state object that the switch returns. The second one only passes on the
        // index, which later shows that the level moved to step 1.
        EnterGameState::RegisterStep(
            StepType::Shape,
            [](const AssetRef<LevelDefineAsset>& level, const Ref<DishRoot>& dish, int index) -> BaseGameState* {
                ShapeState* state = Game::SwitchState<ShapeState>();
                state->SetupStep(level, dish, index);
                return state;
            });
        EnterGameState::RegisterStep(
            StepType::Squeeze,
            [](const AssetRef<LevelDefineAsset>&, const Ref<DishRoot>&, int index) -> BaseGameState* {
                NotingState* state = Game::SwitchState<NotingState>();
                state->SetupStep(index);
                return state;
            });
        camera->tag = "MainCamera";
        camera->Add<Camera>();
        camera->SetPosition({0.f, 0.6f, -4.f});
        SceneObject& surface = SceneObject::Create("MoveSurface");
        // This plane lies inside the cake, whose front is at z = -1. A dragged knife is thus
        // always asked to go deeper than the surface, and the state has to hold it back.
        surface.SetPosition({0.f, 0.5f, -0.3f});
        surface.Add<BoxCollider>().size = Vec3(8.f, 8.f, 0.02f);
        SceneObject& rest = SceneObject::Create("KnifeRest");
        rest.SetPosition({1.2f, 0.5f, -1.f});
        SceneObject& knifeObject = SceneObject::Create("Knife", &rest);
        knife = &knifeObject.Add<ShapeTool>();
        knife->triggerPos = &SceneObject::Create("Trigger", &knifeObject);
        knife->dragNode = &SceneObject::Create("DragNode", &knifeObject);
        knife->moveSurface = surface.Get<BoxCollider>();
        shape = &SceneObject::Create("Shape", &Game::instance->Object()).Add<ShapeState>();
        shape->shapeTool = knife;
    }

    void EnterShapeStep() {
        // The back button is part of the condition because the state becomes current before the
        // step is ready for input.
        ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == shape && menu->ShowBackHomeButton(); }, 10.f));
        ASSERT_TRUE(StepUntil([] { return !ScreenManager::Instance()->IsTopMenu("StageDetail"); }));
    }
    PointerEventData PointerAt(Vec3 world) const {
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(world);
        return PointerEventData{.position = Vec2(screen) - knife->dragOffest};
    }
    float TriggerRadius() const {
        // Height is left out, so this is the blade's distance from the cake's axis, comparable
        // with the radii 1 and 0.7.
        const Vec3 trigger = knife->triggerPos->Position();
        return glm::length(Vec2(trigger.x, trigger.z));
    }

    ShapeTool* knife = nullptr;
    ShapeState* shape = nullptr;
};

TEST_F(ShapeStateTest, TheKnifeStaysOnTheSurfaceAndSinksAtItsSpeed) {
    EnterShapeStep();
    EXPECT_LT(glm::length(knife->Object().LocalPosition()), 1e-4f) << "flown in";
    PointerEventData pointer = PointerAt({0.1f, 0.4f, -0.3f});
    knife->OnBeginDrag(pointer);
    knife->OnDrag(pointer);
    const Vec3 trigger0{0.f, 0.4f, -0.3f};
    float previous = TriggerRadius();
    EXPECT_NEAR(previous, 1.f, 0.02f) << "held at the uncut surface";
    int cuts = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        knife->OnDrag(pointer);
        const float radius = TriggerRadius();
        // One frame is a sixtieth of a second, so at a speed of 0.5 the knife may sink 0.0083 a
        // frame, plus 0.001 of slack. Going from 1 to 0.7 takes 0.3 / 0.5 = 0.6 seconds, or 36
        // frames, which is why more than 30 of the 60 frames are expected to cut.
        EXPECT_LE(previous - radius, 0.5f / 60.f + 1e-3f) << "frame " << frame;
        const Vec3 surface = dishA->cakeRoot->GetSurfacePos(trigger0 + Vec3(0.f, 0.f, 0.1f));
        EXPECT_GE(glm::length(Vec2(surface.x, surface.z)), 0.7f - 1e-3f) << "never cut inside the target";
        previous = radius;
        cuts += knife->EnableDragParticle() ? 1 : 0;
    }
    EXPECT_GT(cuts, 30);
    knife->OnEndDrag(pointer);
    EXPECT_FALSE(knife->EnableDragParticle());
    StepSeconds(0.6f);
    EXPECT_LT(glm::length(knife->Object().LocalPosition()), 1e-4f) << "back at rest";
}

TEST_F(ShapeStateTest, NextStartsTheAutomaticCutWhichAlwaysCompletesTheStep) {
    ASSERT_TRUE(GameConfig::enableAutoShape);
    EnterShapeStep();
    // The button is switched on by hand, so the automatic cut starts from a body that no drag has
    // touched and has to do all the work itself.
    menu->SetShowNextButton(true);
    menu->NextStep();
    EXPECT_FALSE(menu->ShowBackHomeButton());
    EXPECT_FALSE(menu->ShowRestartButton());
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == step; }, 10.f));
    EXPECT_EQ(step->setupStep, 1);
    EXPECT_FALSE(knife->Object().IsActiveSelf());
    for (const float height : {0.1f, 0.4f, 0.7f}) {
        const Vec3 surface = dishA->cakeRoot->GetSurfacePos({0.f, height, -0.3f});
        EXPECT_NEAR(glm::length(Vec2(surface.x, surface.z)), 0.7f, 0.02f) << "cut down to the target at " << height;
    }
}

TEST_F(ShapeStateTest, RestartBuildsTheBodyAgainAndKeepsTheKnifeReady) {
    EnterShapeStep();
    PointerEventData pointer = PointerAt({0.1f, 0.4f, -0.3f});
    knife->OnBeginDrag(pointer);
    for (int frame = 0; frame < 30; ++frame) {
        knife->OnDrag(pointer);
        Step();
    }
    knife->OnEndDrag(pointer);
    const auto radiusAt = [this](float height) {
        // The probe starts close to the axis, well within the target radius, so it finds the outer
        // surface both before and after a cut.
        const Vec3 surface = dishA->cakeRoot->GetSurfacePos({0.f, height, -0.05f});
        return glm::length(Vec2(surface.x, surface.z));
    };
    // Makes sure that the drag has really cut something; otherwise the check after the restart
    // would pass on a body that never changed.
    ASSERT_LT(radiusAt(0.4f), 0.99f);
    menu->SetShowNextButton(true);
    menu->RestartClick();
    EXPECT_FALSE(menu->ShowNextButton());
    // The body is rebuilt over several frames. Measuring before that has ended, and before the two
    // further frames, could still meet the old surface.
    ASSERT_TRUE(StepUntil([] { return !CakeRoot::InGenerateState(); }));
    Step(2);
    EXPECT_NEAR(radiusAt(0.4f), 1.f, 0.01f) << "back to the uncut body";
    EXPECT_EQ(Game::GetCurrentState(), shape);
    StepSeconds(0.6f);
    EXPECT_TRUE(knife->dragEnable());
}

} // namespace
} // namespace velmora
