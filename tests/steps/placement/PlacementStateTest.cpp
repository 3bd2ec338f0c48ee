/*
 * Plays a placement step in a small built scene: a turning cake, a bag on its rest, a camera and a
 * flat collider that carries the drag. The fixture builds all of it; a test enters the step and
 * then either holds the bag at a ring's height while frames run or calls the state directly.
 * Results are read from the rows and flowers under the generated cake body and from the menu's
 * list of completed steps. Changes to the level's lines or to the static settings are made before
 * the step is entered.
 */
#include "steps/placement/PlacementState.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "flow/game/CakeSceneTest.h"
#include "flow/progress/PlayerManager.h"
#include "flow/settings/GameConfig.h"
#include "framework/screens/ScreenManager.h"
#include "screens/tutorial/FingerTutorialGuide.h"

namespace velmora {
namespace {

// StageDetail has to exist here as a screen of its own, because EnterPlacementStep waits until it
// is no longer the top menu.
constexpr const char* screens = R"({"name": "UI", "ScreenManager": {"startState": "", "screenStates": [
        {"name": "MainMenu", "isFullPanel": true, "panels": ["MainMenu"]},
        {"name": "GameMenu", "isFullPanel": true, "panels": ["GameMenu"]},
        {"name": "StageDetail", "tag": "Temporary", "panels": ["StageDetail"]}]},
    "children": [{"name": "MainMenu", "Canvas": {}}, {"name": "GameMenu", "Canvas": {}},
                 {"name": "StageDetail", "Canvas": {}}]})";

// The two paths in FingerTutorialGuide start at the root's name, so renaming Tutorial, Finger or
// Arrow means changing the paths as well.
constexpr const char* tutorial = R"({"name": "Tutorial", "Canvas": {},
    "FingerTutorialGuide": {"fingerSkeleton": "Tutorial/Finger", "arrow": "Tutorial/Arrow"},
    "children": [{"name": "Finger", "UiAnimator": {"animations": "UI/Animations/Finger"}},
                 {"name": "Arrow", "UiImage": {}, "CanvasGroup": {}}]})";
constexpr const char* upwardGuide = R"({"name": "ShuxiangGuide", "children": [
    {"name": "StartPos", "position": [0, 0.1, -1]}, {"name": "EndPos", "position": [0, 0.9, -1]}]})";

// The rings lie 0.3 apart, so the tolerance of 0.05 used when a flower's height is matched to a
// ring cannot confuse the two.
constexpr float lowRing = 0.3f;
constexpr float highRing = 0.6f;
// The uncut cake has radius 1, so its front is at z = -1. The drag plane stands 0.2 before that,
// on the side of the camera at z = -4.
constexpr float surfaceZ = -1.2f;
constexpr float spacing = 0.16f;

/// A level of two rings of flowers with two flowers to choose from (the second preferred), then a noted step; the
/// bag beside the cake.
class PlacementStateTest : public CakeSceneTest {
protected:
    PlacementStateTest() : CakeSceneTest({StepType::Placement, StepType::Shape}) {
        StepDefine& rows = level->steps[0];
        rows.placements = {Assets::Load<PlacementDefineAsset>("DefineData/Placement/Flower_Gray_01"),
                           Assets::Load<PlacementDefineAsset>("DefineData/Placement/Flower_Purple_01")};
        // On entry the state selects the first flower, not the preferred one. A test that wants
        // the step to count as completed must therefore pick the second flower itself.
        rows.preferredIndex = 1;
        rows.objectPrefabs = {Assets::Load<ObjectTemplate>("Models/Cake/Flower")};
        rows.placementScale = 0.9f;
        rows.lines.resize(2);
        for (const auto& [line, height] : {std::pair{&rows.lines[0], lowRing}, std::pair{&rows.lines[1], highRing}}) {
            line->startPos = {0.f, height, 1.f};
            line->height = 0.05f;
            line->layerHeight = 0.1f;
            line->placementSpacing = spacing;
            line->surfaceOffset = 0.04f;
        }
        // With the target equal to the starting shape, the radii checked below are those of the
        // uncut cake.
        level->targetShape = level->originShape;
        // The level table's extra items for this level are creams, which a placement bar cannot offer.
        GameConfig::enableAdditionSelect = false;
        Spawn(screens);
        finger = Spawn(tutorial).Get<FingerTutorialGuide>();
        Spawn(upwardGuide);
        camera->tag = "MainCamera";
        camera->Add<Camera>();
        camera->SetPosition({0.f, 0.6f, -4.f});
        SceneObject& surface = SceneObject::Create("MoveSurface");
        surface.SetPosition({0.f, 0.5f, surfaceZ});
        surface.Add<BoxCollider>().size = Vec3(8.f, 8.f, 0.02f);
        SceneObject& rest = SceneObject::Create("BagRest");
        rest.SetPosition({1.2f, 0.6f, -1.5f});
        // The bag is a child of its rest, so its local position tells how far it is from the
        // resting place.
        SceneObject& bagObject = SceneObject::Create("Bag", &rest);
        bag = &bagObject.Add<SqueezeTool>();
        bag->triggerPos = &SceneObject::Create("Nozzle", &bagObject);
        bag->moveSurface = surface.Get<BoxCollider>();
        placement = &SceneObject::Create("Placement", &Game::instance->Object()).Add<PlacementState>();
        placement->squeezeTool = bag;
    }
    // The setting is static and outlives the test. Resetting it in the destructor also covers a
    // test that stops at a failed assertion, so repainting cannot leak into the next one.
    ~PlacementStateTest() override { GameConfig::enableRepaint = false; }

    void EnterPlacementStep() {
        // Being the current state is not enough: the bag must also accept drags, and the
        // StageDetail screen must have left the top. A press made earlier would not start a row.
        ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == placement && bag->dragEnable(); }, 10.f));
        ASSERT_TRUE(StepUntil([] { return !ScreenManager::Instance()->IsTopMenu("StageDetail"); }));
    }
    PointerEventData PointerAt(Vec3 world) const {
        // Taking the drag offset off the projected point makes the bag, rather than the finger,
        // end up over the given world position.
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(world);
        return PointerEventData{.position = Vec2(screen) - bag->dragOffest};
    }
    /// Presses at the ring's height in front of the axis and holds still for that long, or until the step is left.
    void HoldOnRing(float height, float seconds, bool lift = true) {
        ASSERT_TRUE(StepUntil([this] { return bag->dragEnable(); }));
        pointer = PointerAt({0.f, height, surfaceZ});
        bag->OnBeginDrag(pointer);
        // The time is an upper limit. Covering the last ring leaves the step, and the loop then
        // stops at once, so a hold of 20 seconds usually costs far less and sends no drags to a
        // state that is gone.
        const float end = Time::Now() + seconds;
        while (Time::Now() < end && Game::GetCurrentState() == placement) {
            bag->OnDrag(pointer);
            Step();
        }
        // Without the lift the drag stays open, which lets a test look at the bag and the row
        // while the finger is still down. Such a test may call Lift later, using the same stored
        // pointer.
        if (lift)
            Lift();
    }
    void Lift() {
        bag->OnEndDrag(pointer);
        Step();
    }
    std::vector<PlacementGenerator*> Rows() const {
        // The rows are searched anew on each call, so after a restart the result holds no pointers
        // to rows that were removed.
        return dishA->cakeRoot->GeneratedObject()->GetAllInChildren<PlacementGenerator>();
    }
    /// The placed decorations, row by row.
    std::vector<SceneObject*> Placed() const {
        std::vector<SceneObject*> placed;
        for (PlacementGenerator* row : Rows())
            for (const auto& child : row->Object().Children())
                placed.push_back(child.get());
        return placed;
    }
    const LineInfo& Ring(int index) const { return *placement->LineInfos()[static_cast<size_t>(index)]; }

    static PlayerDataAsset& Record() { return *GlobalManager::Instance().GetManager<PlayerManager>(true).playerData(); }

    FingerTutorialGuide* finger = nullptr;
    SqueezeTool* bag = nullptr;
    PlacementState* placement = nullptr;
    PointerEventData pointer;
};

TEST_F(PlacementStateTest, HoldingTheBagOnBothRingsLaysEvenRowsOnTheSurfaceAndEndsTheStep) {
    EnterPlacementStep();
    EXPECT_EQ(menu->CurColorToolState(), placement) << "the bar offers the step's decorations";
    EXPECT_EQ(placement->SelectedItem(), level->steps[0].placements[0]);
    placement->OnSelectSelectableItem(level->steps[0].placements[1]);
    ASSERT_TRUE(StepUntil([this] { return bag->dragEnable(); }));
    // Two holds with a lift between them leave the first row unfinished, so the second hold has to
    // lay a row that runs into it. This is where a flower could be placed twice.
    HoldOnRing(lowRing, 2.f);
    HoldOnRing(lowRing, 20.f);
    ASSERT_EQ(Game::GetCurrentState(), placement) << "one ring is not the step";
    EXPECT_GE(placement->LineFragments().size(), 2u) << "the lift left a row to meet";
    HoldOnRing(highRing, 20.f);
    EXPECT_EQ(Game::GetCurrentState(), step) << "the next step follows once both rings are covered";
    EXPECT_EQ(menu->CurColorToolState(), nullptr) << "leaving hides the bar";
    ASSERT_EQ(menu->CompletedStepList().size(), 1u) << "placed with the preferred flower";

    SceneObject& body = *dishA->cakeRoot->GeneratedObject();
    size_t expected = 0;
    // Slots are numbered from zero, so a ring whose maxIndex is 37 has 38 of them. The sum over
    // both rings is the exact number of flowers expected.
    for (int ring = 0; ring < 2; ++ring)
        expected +=
            static_cast<size_t>(LinePlacementInfo(placement->LineInfos()[static_cast<size_t>(ring)]).maxIndex + 1);
    const std::vector<SceneObject*> placed = Placed();
    EXPECT_EQ(placed.size(), expected) << "one flower a slot, none twice, though rows meet";
    for (SceneObject* flower : placed) {
        // Measured in the body's own space, the result does not depend on how far the cake has
        // turned. The expected radius is the cake's 1 plus the line's surfaceOffset of 0.04.
        const Vec3 at = body.PointToLocal(flower->Position());
        const float radius = glm::length(Vec2(at.x, at.z));
        EXPECT_NEAR(radius, 1.04f, 0.03f) << "on the surface, lifted by its offset";
        EXPECT_TRUE(std::abs(at.y - lowRing) < 0.05f || std::abs(at.y - highRing) < 0.05f) << at.y;
        EXPECT_NEAR(flower->LocalScale().x, 0.9f, 0.05f) << "grown to full size";
        const MeshRenderer* renderer = flower->GetInChildren<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->materials.front(), level->steps[0].placements[1]->GetMaterial(0));
    }
}

TEST_F(PlacementStateTest, RestartStopsTheRowLetsGoOfTheBagAndClearsTheSlots) {
    EnterPlacementStep();
    // The finger stays down here, because the restart has to break off a row that is still growing
    // and a bag that is still attached to it.
    HoldOnRing(lowRing, 2.f, false);
    ASSERT_TRUE(placement->IsGenerating());
    ASSERT_TRUE(bag->IsAttached());
    ASSERT_FALSE(Placed().empty());
    placement->RestartState();
    EXPECT_FALSE(placement->IsGenerating());
    EXPECT_FALSE(bag->IsAttached());
    EXPECT_EQ(placement->GetDrawRatio(), 0.f);
    // The drag ends only after the restart, as it would with a finger still on the screen, and
    // must not bring the old row back. Lift also steps a frame, and the rows are counted after it.
    Lift();
    EXPECT_TRUE(Rows().empty());
    HoldOnRing(lowRing, 0.5f);
    EXPECT_FALSE(Placed().empty()) << "the slots of the removed rows are free again";
}

TEST_F(PlacementStateTest, PickingAnotherFlowerSwapsTheBagAndLeavingMeanwhileKeepsItStill) {
    EnterPlacementStep();
    placement->OnSelectSelectableItem(level->steps[0].placements[1]);
    EXPECT_FALSE(bag->dragEnable()) << "no drag while the bag is away";
    // Going home while the swap is under way leaves its remaining part pending. The second stepped
    // afterwards gives that part time to run, and it must not switch the bag on again.
    menu->BackHome();
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == browser; }));
    StepSeconds(1.f);
    EXPECT_FALSE(bag->dragEnable()) << "the departed bag takes no input";
    EXPECT_FALSE(bag->Object().IsActiveSelf());
}

TEST_F(PlacementStateTest, AWrongFlowerCoversTheRingsWithoutEarningTheStep) {
    // No flower is picked, so the first one stays selected although preferredIndex is 1. The step
    // still ends once both rings are covered, but the completed list stays empty.
    EnterPlacementStep();
    HoldOnRing(lowRing, 20.f);
    HoldOnRing(highRing, 20.f);
    EXPECT_EQ(Game::GetCurrentState(), step);
    EXPECT_TRUE(menu->CompletedStepList().empty());
}

// On a ring that is covered already, taking up an unfinished row ends its run at once: the bag must stay free.
TEST_F(PlacementStateTest, TouchingAnUnfinishedRowOnACoveredRingLeavesTheBagFree) {
    EnterPlacementStep();
    HoldOnRing(lowRing, 1.f);
    // With the dish stopped, a fixed world point keeps meeting the same place on the ring, so the
    // length computed below is still under the bag at the next touch.
    dishA->orginSpeed = 0.f;
    dishA->ResetSpeed();
    ASSERT_EQ(placement->LineFragments().size(), 1u);
    PlacementGenerator& row = *placement->LineFragments().front();
    ASSERT_FALSE(row.finished);
    Vec3 front = dishA->cakeRoot->GeneratedObject()->PointToLocal({0.f, lowRing, surfaceZ});
    // The row is stretched by hand to cover the whole ring: it starts at the length nearest the
    // bag and ends one full totalLength further on. With a length of 6 and a start at 1.5 it would
    // end at 7.5. It is still marked unfinished, which is the state under test.
    row._startLength = Ring(0).SnapToLine(front);
    row._endLength = row._startLength + Ring(0).totalLength;
    // The finger is not lifted, since lifting would free the bag anyway and hide a bag that is
    // stuck to no run.
    HoldOnRing(lowRing, 0.2f, false);
    EXPECT_TRUE(row.finished);
    EXPECT_FALSE(placement->IsGenerating());
    EXPECT_FALSE(bag->IsAttached()) << "a bag attached to no run would stick until the finger lifts";
}

TEST_F(PlacementStateTest, RepaintingGivesPlacedFlowersTheSelectedOneAndThenGoesOn) {
    GameConfig::enableRepaint = true;
    EnterPlacementStep();
    HoldOnRing(lowRing, 3.f);
    // These pointers are kept from before the second hold. Asking Placed again later would mix in
    // new purple flowers, and the count could then not tell repainted ones from new ones.
    const std::vector<SceneObject*> gray = Placed();
    ASSERT_GE(gray.size(), 3u);
    const AssetRef<Material> purple = level->steps[0].placements[1]->GetMaterial(0);
    placement->OnSelectSelectableItem(level->steps[0].placements[1]);
    ASSERT_TRUE(StepUntil([this] { return bag->dragEnable(); }));
    // The cake has turned meanwhile: the gray row has gone round, and comes back under the still bag.
    HoldOnRing(lowRing, 8.f);
    int repainted = 0;
    for (SceneObject* flower : gray)
        repainted += flower->GetInChildren<MeshRenderer>()->materials.front() == purple;
    EXPECT_GT(repainted, 0);
    EXPECT_GT(placement->GetDrawRatio(), 0.f) << "new rows still count for the selected flower";
}

TEST_F(PlacementStateTest, RotatingToTheNextRowBringsItsStartUnderTheBagAndGrowsIt) {
    EnterPlacementStep();
    dishA->orginSpeed = 0.f;
    dishA->ResetSpeed();
    // Half the line's length is well away from its start, so the check on the row's first edge
    // fails if the chosen length is ignored.
    const float start = Ring(1).totalLength * 0.5f;
    const float begun = Time::Now();
    const RoutineHandle turning = placement->StartRoutine(placement->RotateToNextGeneration(1, start, nullptr));
    ASSERT_TRUE(StepUntil([&turning] { return !turning.IsRunning(); }, 3.f));
    EXPECT_GE(Time::Now() - begun, 1.95f) << "approach, turn and landing take their time";
    ASSERT_EQ(placement->LineFragments().size(), 1u);
    const PlacementGenerator& row = *placement->LineFragments().front();
    EXPECT_EQ(row.lineInfo.get(), &Ring(1));
    EXPECT_NEAR(row.edgeStartLength(), start, Ring(1).placementSpacing) << "from the chosen length on";
    EXPECT_TRUE(placement->IsGenerating());
    // Column 3 of the matrix is its translation, so this is the line's point in the body's space.
    // It is brought into the world only after the turn, since the cake has moved meanwhile.
    const Vec3 point =
        dishA->cakeRoot->GeneratedObject()->PointToWorld(Vec3(Ring(1).GetLerpTransformIncludeSegment(start)[3]));
    EXPECT_LT(glm::distance(point, bag->Object().Position()), 0.02f) << "the bag sits on the line's point";
    EXPECT_LT(point.z, -0.5f) << "on the side toward the camera, where the bag waits";
}

// A row growing down meets only a row below it, when its head reaches that row's upper edge; a row above its far end
// is no meeting.
TEST_F(PlacementStateTest, ARowGrowingDownMeetsOnlyTheRowBelowItAndStopsAtItsEdge) {
    Record().isGuide = false;
    LineDefine& upward = level->steps[0].lines[1];
    upward.lineTpye = LineTpye::Vertical;
    upward.startPos = {0.f, 0.05f, 1.f};
    upward.height = 0.7f;
    upward.placementSpacing = 0.05f;
    EnterPlacementStep();
    dishA->orginSpeed = 0.f;
    dishA->ResetSpeed();
    const LineInfo& line = Ring(1);
    SceneObject& body = *dishA->cakeRoot->GeneratedObject();
    const Vec3 foot = body.PointToWorld(line.pointList.front());
    // The line is turned to face the camera side. The height of its foot is dropped so that the
    // angle is purely one about the vertical axis, and that angle is added to the cake's present
    // rotation.
    SceneObject& cake = dishA->cakeRoot->Object();
    const float turn = SignedAngle({foot.x, 0.f, foot.z}, {0.f, 0.f, -1.f}, axisY);
    cake.SetLocalEuler(cake.LocalEuler() + Vec3(0.f, turn, 0.f));
    const float total = line.totalLength;
    // Calls FindLine directly, without a drag, at the world position of a length on the line. The
    // position is computed at the moment of the call, and the result tells whether a line was
    // taken up there.
    const auto touch = [&](float length) {
        return placement->FindLine(body.PointToWorld(Vec3(line.GetLerpTransform(length)[3])));
    };
    const auto grow = [&](float length, float seconds) {
        ASSERT_TRUE(touch(length));
        StepSeconds(seconds);
        placement->StopGeneration();
    };
    // Three separate rows are laid on one line, at 2, 95 and 42 percent of its length. The
    // fragments keep the order of the touches, not of the heights, so index 0 is the lowest, 1 the
    // highest and 2 the middle row. The middle one is held longer and grows to more than 0.2.
    grow(0.02f * total, 0.05f);
    grow(0.95f * total, 0.05f);
    grow(0.42f * total, 0.25f);
    ASSERT_EQ(placement->LineFragments().size(), 3u);
    const PlacementGenerator& below = *placement->LineFragments()[0];
    const PlacementGenerator& above = *placement->LineFragments()[1];
    const PlacementGenerator& middle = *placement->LineFragments()[2];
    // The rows are held by reference and would show any later change, so the edge is copied now
    // for the comparison at the end.
    const float aboveStart = above.edgeStartLength();
    // Only the middle row's lower edge is within reach of the touch there.
    ASSERT_LT(below.edgeEndLength(), middle.edgeStartLength() - 0.2f);
    ASSERT_GT(middle.edgeEndLength(), middle.edgeStartLength() + 0.2f);
    ASSERT_GT(aboveStart, middle.edgeStartLength() + 0.2f);

    ASSERT_TRUE(touch(middle.edgeStartLength())) << "taken up again at its lower edge, growing down";
    EXPECT_TRUE(middle.negative);
    ASSERT_TRUE(StepUntil([this] { return !placement->IsGenerating(); }, 2.f));
    EXPECT_TRUE(middle.finished);
    EXPECT_NEAR(middle.edgeStartLength(), below.edgeEndLength(), 1e-4f) << "down to the edge of the row below";
    EXPECT_EQ(above.edgeStartLength(), aboveStart) << "the row above is left alone";
    EXPECT_FALSE(above.finished);
    EXPECT_FALSE(below.finished);
}

TEST_F(PlacementStateTest, TheFirstTimeHandShowsUntilTheFirstDragAndOnlyUntilAStepIsDone) {
    ASSERT_TRUE(Record().isGuide) << "a new player";
    EnterPlacementStep();
    StepSeconds(0.1f);
    EXPECT_TRUE(finger->FingerVisible()) << "the hand shows the drag onto the cake";
    EXPECT_FALSE(finger->ArrowVisible()) << "no line runs up the side";
    HoldOnRing(lowRing, 0.2f);
    EXPECT_FALSE(finger->FingerVisible()) << "the first drag closes it";
    EXPECT_TRUE(Record().isGuide) << "until a step is left";
    // The earlier drag has only hidden the hand. The player's record changes when the step is left
    // by covering both rings, so the whole step has to be played here.
    HoldOnRing(lowRing, 20.f);
    HoldOnRing(highRing, 20.f);
    ASSERT_EQ(Game::GetCurrentState(), step);
    EXPECT_FALSE(Record().isGuide);
}

TEST_F(PlacementStateTest, LeavingByBackHomeKeepsTheFirstTimeHand) {
    EnterPlacementStep();
    // Going home leaves the step without completing it, so the record must still call for the hand
    // next time, while the hand itself must be gone from the screen.
    menu->BackHome();
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == browser; }));
    EXPECT_TRUE(Record().isGuide);
    EXPECT_FALSE(finger->FingerVisible());
}

TEST_F(PlacementStateTest, AStepWithALineUpTheSideShowsTheUpwardDragEveryTime) {
    // With the first-time flag off, only the vertical line can be the reason for the hand and the
    // arrow to appear.
    Record().isGuide = false;
    LineDefine& upward = level->steps[0].lines[1];
    upward.lineTpye = LineTpye::Vertical;
    upward.startPos = {0.f, 0.1f, 1.f};
    upward.height = 0.6f;
    upward.placementSpacing = 0.35f;
    EnterPlacementStep();
    StepSeconds(0.1f);
    EXPECT_TRUE(finger->FingerVisible());
    EXPECT_TRUE(finger->ArrowVisible());
    HoldOnRing(lowRing, 0.2f);
    EXPECT_FALSE(finger->FingerVisible());
    EXPECT_FALSE(finger->ArrowVisible());
}

} // namespace
} // namespace velmora
