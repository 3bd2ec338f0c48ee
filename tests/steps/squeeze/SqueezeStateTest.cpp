/*
 * Plays a cream step through the game's own flow: a bag is held against a turning cake, and the
 * tests check what it pipes, when the step ends and whether the step is earned. The fixture builds
 * the level, the camera, the drag surface and the bag. A test that needs another level edits it
 * before EnterCreamStep, and afterwards drives the bag with pointer events while stepping the
 * engine. Results are read from the squeeze state, the tubes on the cake, the menu's list of
 * completed steps and the outlines on the stage.
 */
#include "steps/squeeze/SqueezeState.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "flow/game/CakeSceneTest.h"
#include "framework/screens/ScreenManager.h"

namespace velmora {
namespace {

constexpr const char* screens = R"({"name": "UI", "ScreenManager": {"startState": "", "screenStates": [
        {"name": "MainMenu", "isFullPanel": true, "panels": ["MainMenu"]},
        {"name": "GameMenu", "isFullPanel": true, "panels": ["GameMenu"]},
        {"name": "StageDetail", "tag": "Temporary", "panels": ["StageDetail"]}]},
    "children": [{"name": "MainMenu", "Canvas": {}}, {"name": "GameMenu", "Canvas": {}},
                 {"name": "StageDetail", "Canvas": {}}]})";

constexpr float ringHeight = 0.4f;
// Depth of the plane the bag is dragged on, between the camera at -4 and the front of the paint
// outline at -1.1.
constexpr float surfaceZ = -1.2f;

/// A level of one ring of cream with two creams to choose from, then a noted step; the bag beside the cake.
class SqueezeStateTest : public CakeSceneTest {
protected:
    SqueezeStateTest() : CakeSceneTest({StepType::Squeeze, StepType::Shape}) {
        StepDefine& cream = level->steps[0];
        cream.squeezes = {Assets::Load<SqueezeDefineAsset>("DefineData/Squeeze/S5_Cream_Vanilla"),
                          Assets::Load<SqueezeDefineAsset>("DefineData/Squeeze/S5_Cream_Strawberry")};
        cream.sectionDefineAsset = Assets::Load<SectionDefineAsset>("DefineData/Sections/StarNozzle");
        cream.lines.resize(1);
        cream.lines[0].startPos = {0.f, ringHeight, 1.f};
        cream.lines[0].height = 0.1f;
        level->targetShape = level->originShape;
        Spawn(screens);
        camera->tag = "MainCamera";
        camera->Add<Camera>();
        camera->SetPosition({0.f, 0.6f, -4.f});
        SceneObject& surface = SceneObject::Create("MoveSurface");
        surface.SetPosition({0.f, 0.5f, surfaceZ});
        // A slab only 0.02 deep, which serves as an upright plane for the bag to move on.
        surface.Add<BoxCollider>().size = Vec3(8.f, 8.f, 0.02f);
        SceneObject& rest = SceneObject::Create("BagRest");
        rest.SetPosition({1.2f, 0.6f, -1.5f});
        SceneObject& bagObject = SceneObject::Create("Bag", &rest);
        bag = &bagObject.Add<SqueezeTool>();
        bag->triggerPos = &SceneObject::Create("Nozzle", &bagObject);
        bag->moveSurface = surface.Get<BoxCollider>();
        squeeze = &SceneObject::Create("Squeeze", &Game::instance->Object()).Add<SqueezeState>();
        squeeze->squeezeTool = bag;
    }

    void EnterCreamStep() {
        // A failed ASSERT leaves this helper but not the calling test, which then runs on.
        ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == squeeze && bag->dragEnable(); }, 10.f));
        ASSERT_TRUE(StepUntil([] { return !ScreenManager::Instance()->IsTopMenu("StageDetail"); }));
    }
    PointerEventData PointerAt(Vec3 world) const {
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(world);
        // The drag offset is taken off here, so that pointer plus offset falls on the wanted
        // point.
        return PointerEventData{.position = Vec2(screen) - bag->dragOffest};
    }
    /// Holds the bag still on the ring's height, in front of the axis, for that long.
    void HoldOnRing(float seconds) {
        // The pointer stays where it is, and the turning dish carries the ring past the bag. The
        // drag is not ended here, so a test that wants the bag released sends OnEndDrag itself.
        PointerEventData pointer = PointerAt({0.f, ringHeight, surfaceZ});
        bag->OnBeginDrag(pointer);
        const float end = Time::Now() + seconds;
        // Stops early once the game leaves the squeeze state, so the given time is an upper limit.
        while (Time::Now() < end && Game::GetCurrentState() == squeeze) {
            bag->OnDrag(pointer);
            Step();
        }
    }
    /// A ring of the same kind at another height, as a definition of its own.
    void AddRingAt(float height) {
        // A copy, so the first ring keeps its height. push_back can move the elements, so a
        // reference to a line taken before this call must not be used after it.
        LineDefine ring = level->steps[0].lines[0];
        ring.startPos.y = height;
        level->steps[0].lines.push_back(ring);
    }
    static std::vector<const LineRenderer*> Outlines() {
        std::vector<const LineRenderer*> found;
        for (const auto& object : World::Stage().Children())
            if (object->name == "HintOutline")
                found.push_back(object->Get<LineRenderer>());
        return found;
    }
    static Vec2 HeightSpan(const std::vector<const LineRenderer*>& lines) {
        // Starts inside out so that the first point sets both ends; with no points it stays (1e9,
        // -1e9).
        Vec2 span{1e9f, -1e9f};
        for (const LineRenderer* line : lines)
            for (const Vec3& point : line->positions)
                span = {std::min(span.x, point.y), std::max(span.y, point.y)};
        return span;
    }
    int Tubes() const {
        return static_cast<int>(dishA->cakeRoot->GeneratedObject()->GetAllInChildren<FreeLoftingGenerator>().size());
    }

    SqueezeTool* bag = nullptr;
    SqueezeState* squeeze = nullptr;
};

TEST_F(SqueezeStateTest, HoldingTheBagOnARingPipesItWholeAndTheStepEndsByItself) {
    EnterCreamStep();
    ASSERT_EQ(squeeze->LineInfos().size(), 1u);
    HoldOnRing(20.f);
    EXPECT_EQ(Game::GetCurrentState(), step) << "the next step follows once the ring is covered";
    EXPECT_EQ(Tubes(), 1);
    ASSERT_EQ(menu->CompletedStepList().size(), 1u) << "piped with the preferred cream";
    EXPECT_EQ(menu->CompletedStepList().front(), &level->steps[0]);
}

// The step counts a stripe as covered a little short of its top, so the finger can let go in the frame between the
// cream reaching that and the run reaching the top; the step must end all the same.
TEST_F(SqueezeStateTest, LettingGoJustAsTheLastStripeIsCoveredStillEndsTheStep) {
    LineDefine& stripe = level->steps[0].lines[0];
    stripe.lineTpye = LineTpye::Vertical;
    stripe.startPos = {0.f, 0.1f, 1.f};
    stripe.height = 0.6f;
    stripe.placementSpacing = 0.f;
    EnterCreamStep();
    ASSERT_EQ(squeeze->LineInfos().size(), 1u);
    // With the dish stopped, the foot that is turned to the front below stays in front of the bag.
    dishA->orginSpeed = 0.f;
    dishA->ResetSpeed();
    const LineInfo& line = *squeeze->LineInfos().front();
    SceneObject& cake = dishA->cakeRoot->Object();
    // pointList is in the space of the generated object, so the point is converted before it is
    // compared with world directions.
    const Vec3 foot = dishA->cakeRoot->GeneratedObject()->PointToWorld(line.pointList.front());
    // Turns the cake about its upright axis until the foot faces -z, the camera's side; a foot at
    // +z, on the far side, needs half a turn.
    cake.SetLocalEuler(cake.LocalEuler() + Vec3(0.f, SignedAngle({foot.x, 0.f, foot.z}, {0.f, 0.f, -1.f}, axisY), 0.f));
    PointerEventData pointer = PointerAt({0.f, foot.y + 0.05f, surfaceZ});
    bag->OnBeginDrag(pointer);
    bag->OnDrag(pointer);
    ASSERT_TRUE(StepUntil([this] { return squeeze->IsGenerating(); }, 1.f));
    const float top = line.totalLength;
    const auto head = [this] { return squeeze->LineFragments().front()->edgeEndLength(); };
    // Normal steps stop less than 0.05 short of the top, and one step covers the rest: from 0.03
    // short it lasts 0.025 seconds and ends 0.005 short.
    ASSERT_TRUE(StepUntil([&] { return head() > top - 0.05f; }, 2.f));
    // One short frame takes the cream, at a length unit a second, to within the step's tolerance of the top.
    engine->Step(top - 0.005f - head());
    ASSERT_GT(head(), top - 0.01f);
    ASSERT_TRUE(squeeze->IsGenerating()) << "the run has not reached the top yet";
    bag->OnEndDrag(pointer);
    EXPECT_TRUE(StepUntil([this] { return Game::GetCurrentState() == step; }, 2.f));
}

TEST_F(SqueezeStateTest, RestartStopsTheGrowthLetsGoOfTheBagAndForgetsTheCream) {
    EnterCreamStep();
    HoldOnRing(2.f);
    ASSERT_TRUE(squeeze->IsGenerating());
    ASSERT_TRUE(bag->IsAttached());
    squeeze->RestartState();
    EXPECT_FALSE(squeeze->IsGenerating());
    EXPECT_FALSE(bag->IsAttached());
    EXPECT_EQ(squeeze->GetDrawRatio(), 0.f);
    EXPECT_TRUE(squeeze->LineFragments().empty());
    // The finger comes up after the restart, and this late release must not bring any cream back.
    PointerEventData lift;
    bag->OnEndDrag(lift);
    Step();
    EXPECT_EQ(Tubes(), 0);
    EXPECT_TRUE(menu->CompletedStepList().empty());
}

TEST_F(SqueezeStateTest, PickingAnotherCreamSwapsTheBagAndLeavingMeanwhileKeepsItStill) {
    EnterCreamStep();
    // Starts the swap, which is still running when BackHome leaves the step.
    squeeze->OnSelectSelectableItem(level->steps[0].squeezes[1]);
    EXPECT_EQ(squeeze->SelectedItem(), level->steps[0].squeezes[1]);
    EXPECT_FALSE(bag->dragEnable()) << "no drag while the bag is away";
    menu->BackHome();
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == browser; }));
    // Gives a swap that went on after leaving time to show its bag again and accept drags.
    StepSeconds(1.f);
    EXPECT_FALSE(bag->dragEnable()) << "the departed bag takes no input";
    EXPECT_FALSE(bag->Object().IsActiveSelf());
}

TEST_F(SqueezeStateTest, CreamOfAnotherColourCoversTheRingWithoutEarningTheStep) {
    EnterCreamStep();
    squeeze->OnSelectSelectableItem(level->steps[0].squeezes[1]);
    ASSERT_TRUE(StepUntil([this] { return bag->dragEnable(); }));
    HoldOnRing(20.f);
    // Ending the step and earning it are separate: covering the ring moves the game on, while the
    // completed list also asks for the preferred cream.
    EXPECT_EQ(Game::GetCurrentState(), step);
    EXPECT_TRUE(menu->CompletedStepList().empty());
}

// The finished cake colours each line by its place among the step's lines, so piping must do the same, also when the
// lines come from different definitions and each is the first of its own.
TEST_F(SqueezeStateTest, EachLineOfTheStepPipesInTheColourStepOfItsOwnPlace) {
    StepDefine& cream = level->steps[0];
    LineDefine low = cream.lines[0];
    low.startPos.y = 0.05f;
    // Put in front, so the ring under the bag becomes the step's second line while staying the
    // first of its own definition.
    cream.lines.insert(cream.lines.begin(), low);
    const Color red = *Color::FromHex("#FF7FA5");
    const Color blue = *Color::FromHex("#8ECDF5");
    SqueezeDefineAsset& vanilla = *cream.squeezes[0];
    vanilla.vertextColors.assign(2, Gradient{});
    // A single key gives a gradient of one flat colour, so the piped colour can be compared
    // exactly.
    vanilla.vertextColors[0].colorKeys = {{0.f, red}};
    vanilla.vertextColors[1].colorKeys = {{0.f, blue}};
    EnterCreamStep();
    ASSERT_EQ(squeeze->LineInfos().size(), 2u);
    ASSERT_EQ(squeeze->LineInfos()[1]->lineIndex, 0) << "the ring is the first of its own definition";
    HoldOnRing(1.f);
    const auto tubes = dishA->cakeRoot->GeneratedObject()->GetAllInChildren<FreeLoftingGenerator>();
    ASSERT_EQ(tubes.size(), 1u);
    // The 1 is the ring's place among all lines of the step, counted from zero.
    EXPECT_EQ(tubes[0]->Object().name, "Lofting1");
    ASSERT_FALSE(tubes[0]->currentColors.empty());
    EXPECT_EQ(tubes[0]->currentColors.back(), blue);
    EXPECT_EQ(squeeze->GetCurrentPaintColor(*squeeze->LineInfos()[1]), &vanilla.vertextColors[0])
        << "the asked-for colours of a line go by its place in its definition";
}

// Half a decoration beyond each line, never above the target's top (0.8) or below the base.
TEST_F(SqueezeStateTest, OutlinesMarkEachLinesBandCutToTheCakeUntilTheStepIsLeft) {
    // With a decoration height of 0.2 a band reaches 0.1 beyond its line: below the ring at 0.05
    // that would be -0.05, which is cut to 0, and the ring at 0.7 takes its band to the top at
    // 0.8.
    AddRingAt(0.05f);
    AddRingAt(0.7f);
    StepDefine& cream = level->steps[0];
    cream.needShowPaintArea = true;
    for (LineDefine& line : cream.lines)
        line.objectHeight = 0.2f;
    EnterCreamStep();
    const auto outlines = Outlines();
    ASSERT_EQ(outlines.size(), 12u) << "two sides and two half rings for each definition";
    const Vec2 span = HeightSpan(outlines);
    EXPECT_FLOAT_EQ(span.x, 0.f);
    EXPECT_FLOAT_EQ(span.y, 0.8f);
    // Index 2 is the first half ring, after the two sides. Its 9 points lie 22.5 degrees apart, so
    // point 4 is a quarter turn from the end at -x and faces the camera.
    const std::vector<Vec3>& bottomRing = outlines[2]->positions;
    ASSERT_EQ(bottomRing.size(), 9u);
    EXPECT_NEAR(bottomRing.front().x, -1.1f, 1e-4f) << "the target's radius and the line's offset";
    EXPECT_NEAR(bottomRing[4].z, -1.1f, 1e-4f) << "the half facing the camera";
    menu->BackHome();
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == browser; }));
    Step();
    EXPECT_TRUE(Outlines().empty());
}

TEST_F(SqueezeStateTest, OneOutlineBandCanSpanAllTheLines) {
    AddRingAt(0.05f);
    AddRingAt(0.7f);
    StepDefine& cream = level->steps[0];
    cream.needShowPaintArea = true;
    // One band for all three rings gives four lines instead of twelve, over the same span of
    // heights.
    cream.isPainAreaOverAll = true;
    for (LineDefine& line : cream.lines)
        line.objectHeight = 0.2f;
    EnterCreamStep();
    const auto outlines = Outlines();
    ASSERT_EQ(outlines.size(), 4u);
    const Vec2 span = HeightSpan(outlines);
    EXPECT_FLOAT_EQ(span.x, 0.f);
    EXPECT_FLOAT_EQ(span.y, 0.8f);
}

// Only cream of the line's own preferred item counts, as a share of every line of the step.
TEST_F(SqueezeStateTest, AccuracyCountsALineOnlyWithTheItemThatLinePrefers) {
    // Added before the preference is set, so the copied ring has none and keeps to the step's own
    // item.
    AddRingAt(0.05f);
    level->steps[0].lines[0].linePreferredIndex = {{.preferredIndex = 1, .lineIndexes = {0, 7}}};
    EnterCreamStep();
    HoldOnRing(1.f);
    // Cream has to be there, or a ratio of zero would prove nothing.
    ASSERT_GT(Tubes(), 0);
    EXPECT_EQ(squeeze->GetDrawRatio(), 0.f) << "the step's own item, but this ring prefers the second";
    PointerEventData lift;
    bag->OnEndDrag(lift);
    squeeze->RestartState();
    squeeze->OnSelectSelectableItem(level->steps[0].squeezes[1]);
    ASSERT_TRUE(StepUntil([this] { return bag->dragEnable(); }));
    HoldOnRing(20.f);
    EXPECT_EQ(Game::GetCurrentState(), squeeze) << "the other ring is still bare";
    EXPECT_NEAR(squeeze->GetDrawRatio(), 0.5f, 0.03f) << "one of two rings of one length";
}

TEST_F(SqueezeStateTest, ACreamStepWithoutACrossSectionSaysSoAndPipesNothing) {
    level->steps[0].sectionDefineAsset = nullptr;
    EnterCreamStep();
    EXPECT_TRUE(errors.Take("Level_Test: a cream step has no sectionDefineAsset"));
    HoldOnRing(2.f);
    EXPECT_EQ(Tubes(), 0);
    EXPECT_EQ(Game::GetCurrentState(), squeeze);
    // Piping cannot finish this step, so the test leaves it by way of the menu.
    menu->BackHome();
    EXPECT_TRUE(StepUntil([this] { return Game::GetCurrentState() == browser; }));
}

} // namespace
} // namespace velmora
