/*
 * Covers the division of a line into slots, the rows of objects that fill them, and the fragments
 * that hold a stretch of line. LinePlacementInfo cuts the line by its placement spacing, and
 * PlacementGenerator then sizes one object per slot as GenerateTo moves the end. Most numbers come
 * from the default spacing of 0.25. The repaint switch and the paint colour hook are static, so
 * tests that set them must put them back.
 */
#include "TestLines.h"
#include "cake/lines/PlacementGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "flow/settings/GameConfig.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

constexpr float near = 1e-4f;

TEST(LinePlacementInfoTest, SlotsCoverTheLineAndFormARing) {
    struct Case {
        float length;
        bool closed;
        int slots;
        float lastStart;
    };
    // A length of 1.1 needs a fifth slot that starts at 1.0 and is just 0.1 long. A length equal
    // to the spacing gives one slot, not two.
    for (const Case& c : {Case{1.f, true, 4, 0.75f}, Case{1.1f, false, 5, 1.f}, Case{0.25f, false, 1, 0.f}}) {
        // Straight hands out a const line, so a copy is made to change its closed flag.
        auto line = std::make_shared<LineInfo>(*Straight(c.length));
        line->endEnd = c.closed;
        LinePlacementInfo slots(line);
        EXPECT_EQ(slots.maxIndex, c.slots - 1) << c.length;
        EXPECT_NEAR(slots.placementItems[slots.maxIndex].placeLength, c.lastStart, near);
    }
    LinePlacementInfo slots(Straight(1.1f));
    // Lengths outside the line go to the nearest slot: before the start to slot 0, past the end to
    // slot 4.
    EXPECT_EQ(slots.GetPlacementInfo(-0.1f).index, 0);
    EXPECT_EQ(slots.GetPlacementInfo(0.3f).index, 1);
    EXPECT_EQ(slots.GetPlacementInfo(9.f).index, 4);
    EXPECT_FLOAT_EQ(slots.GetPlacedLength(0.6f), 0.5f);
    // Stepping wraps in both directions even though this line is open, so a caller that must stop
    // at an end has to check for it.
    EXPECT_EQ(slots.GetNextPlacementInfo(slots.placementItems[4], false).index, 0);
    EXPECT_EQ(slots.GetNextPlacementInfo(slots.placementItems[0], true).index, 4);
    const auto& second = slots.placementItems[1];
    // Slot 1 runs from 0.25 to 0.5. At 0.3 a finger moving forward has covered 0.05 of 0.25, or
    // 0.2, and one moving backward has 0.8 behind it. Past the slot's end the results are held at
    // 1 and 0.
    EXPECT_NEAR(slots.GetProgress(second, 0.3f, false), 0.2f, near);
    EXPECT_NEAR(slots.GetProgress(second, 0.3f, true), 0.8f, near);
    EXPECT_EQ(slots.GetProgress(second, 0.6f, false), 1.f);
    EXPECT_EQ(slots.GetProgress(second, 0.6f, true), 0.f);
}

class PlacementGeneratorTest : public EngineTest {
protected:
    PlacementGeneratorTest() {
        auto piece = std::make_unique<SceneObject>("Rose");
        // The template needs a renderer because the tests read the material off each placed copy.
        piece->Add<MeshRenderer>();
        rose = MakeAsset<ObjectTemplate>(std::move(piece));
        material = Material::Create("Lit");
    }
    PlacementGenerator& Make(std::shared_ptr<const LineInfo> line, float start, float end, bool backward = false,
                             float scale = 1.f) {
        auto& generator = SceneObject::Create("Placement0").Add<PlacementGenerator>();
        generator.Init(std::move(line), start, end, rose, material, nullptr, scale, backward);
        return generator;
    }
    // Gives -1 for a slot without an object, a value no placed object has here. Ask only for slots
    // the line has.
    static float ScaleAt(PlacementGenerator& generator, int slot) {
        const auto& target = generator.placementInfo->placementItems[slot].target;
        return target ? target->LocalScale().x : -1.f;
    }

    AssetRef<ObjectTemplate> rose;
    AssetRef<Material> material;
};

TEST_F(PlacementGeneratorTest, SlotsFillAsTheFingerPassesThem) {
    PlacementGenerator& row = Make(Straight(1.1f), 0.1f, 0.1f);
    // A forward row starts at the next slot boundary, so slot 0, already partly passed at 0.1,
    // stays empty.
    EXPECT_FLOAT_EQ(row.startLength(), 0.25f);
    // The result counts the slots newly begun: slot 1 here, then slot 2 in the next call, which
    // also completes slot 1.
    EXPECT_EQ(row.GenerateTo(0.35f, material), 1);
    // 0.35 is 0.1 into a slot of 0.25.
    EXPECT_NEAR(ScaleAt(row, 1), 0.4f, near);
    EXPECT_NEAR(glm::distance(row.headPosition(), Vec3(0.f, 0.1f, 0.25f)), 0.f, near) << "risen 0.4 of 0.25";
    EXPECT_EQ(row.GenerateTo(0.6f, material), 1);
    EXPECT_FLOAT_EQ(ScaleAt(row, 1), 1.f);
    EXPECT_TRUE(row.placementInfo->placementItems[1].complete);
    EXPECT_NEAR(ScaleAt(row, 2), 0.4f, near);
    const auto& placed = row.placementInfo->placementItems[2];
    EXPECT_NEAR(glm::distance(placed.target->LocalPosition(), Vec3(0.f, 0.f, 0.5f)), 0.f, near);
    EXPECT_NEAR(glm::distance(placed.target->Forward(), axisZ), 0.f, near) << "facing along the line";
    EXPECT_EQ(placed.meshRenderer->materials.at(0), material);
    EXPECT_EQ(ScaleAt(row, 0), -1.f);

    PlacementGenerator& late = Make(Straight(1.1f), 1.05f, 1.05f);
    // No slot begins after 1.05, so the row falls back to the last one, at 1.0, and does not start
    // past the line.
    EXPECT_FLOAT_EQ(late.startLength(), 1.f);
    late.GenerateTo(5.f, material);
    EXPECT_FLOAT_EQ(late.endLength(), 1.1f) << "the last slot ends at the line's end";
}

TEST_F(PlacementGeneratorTest, BackwardRowsSnapUpAndRingsRunOnPastTheSeam) {
    PlacementGenerator& back = Make(Straight(1.1f), 0.6f, 0.6f, true);
    // A backward row rounds 0.6 up to the boundary at 0.75, and growth then runs down from there.
    EXPECT_FLOAT_EQ(back.startLength(), 0.75f);
    back.GenerateTo(0.6f, material);
    EXPECT_FLOAT_EQ(ScaleAt(back, 3), 1.f);
    EXPECT_NEAR(ScaleAt(back, 2), 0.6f, near) << "from 0.75 down to 0.6 is 0.6 of the slot";

    // The ring is 3 long and has 12 slots. Starting at 2.6 rounds up to 2.75, the start of slot
    // 11, and full size is 2 because of the scale passed in.
    PlacementGenerator& ring = Make(SquareRing(), 2.6f, 2.6f, false, 2.f);
    ring.GenerateTo(3.f, material);
    EXPECT_FLOAT_EQ(ring.endLength(), 3.f);
    EXPECT_FLOAT_EQ(ScaleAt(ring, 11), 2.f);
    ring.GenerateTo(3.1f, material);
    // 3.1 is 0.1 past the seam, so slot 0 is at 0.4 of the full size 2.
    EXPECT_NEAR(ScaleAt(ring, 0), 0.8f, near);
    ring.GenerateTo(3.3f, material);
    // The end is kept as 3.3 and is not wrapped to 0.3, which keeps it above the start.
    EXPECT_FLOAT_EQ(ring.endLength(), 3.3f);
    EXPECT_FLOAT_EQ(ScaleAt(ring, 0), 2.f);
}

TEST_F(PlacementGeneratorTest, AnOpenLineEndsWhereRoundingLeavesItsLastSlotShort) {
    auto line = std::make_shared<LineInfo>(*Straight(0.90000004f, 0.15f));
    // The line is cut down to two points so that its stored length is exactly this value. The
    // other lists must keep the same number of entries as the points.
    line->pointList = {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.90000004f}};
    line->passedLength = {0.f, 0.90000004f};
    line->normalList.resize(2);
    line->scaleList.resize(2);
    line->lineWidthList.resize(2);
    PlacementGenerator& row = Make(line, 0.f, 0.f);
    row.GenerateTo(1.f, material);
    EXPECT_FLOAT_EQ(row.endLength(), 0.90000004f);
    // The end asked for lies beyond the line, so each slot must finish, even one that rounding
    // made shorter than the spacing.
    for (const auto& [index, slot] : row.placementInfo->placementItems)
        EXPECT_TRUE(slot.complete) << index;
}

TEST_F(PlacementGeneratorTest, APatternScalesTheObjectsAndRepaintingFollowsTheSwitch) {
    auto line = std::make_shared<LineInfo>(*Straight(1.f));
    auto pattern = MakeAsset<SegmentDefineAsset>();
    pattern->pointInfos = {{{0.f, 0.f, 0.f}, Quat(), 0.f}, {{0.f, 0.f, 0.1f}, Quat(), 0.f}};
    line->segmentDefineAsset = pattern;
    line->scaleList.assign(line->pointList.size(), 1.2f);
    PlacementGenerator& row = Make(line, 0.f, 0.6f, false, 0.5f);
    // The point scale of 1.2 times the row's 0.5. Init has already filled the row up to 0.6.
    EXPECT_NEAR(ScaleAt(row, 0), 0.6f, near);

    const auto other = Material::Create("Lit");
    // The hook answers with an empty material, which is not the row's own.
    PlacementGenerator::currentPaintColor = [](const LineInfo&) { return AssetRef<Material>(); };
    EXPECT_FALSE(row.CheckCanRepaint(0.1f));
    GameConfig::enableRepaint = true;
    EXPECT_TRUE(row.CheckCanRepaint(0.1f));
    EXPECT_FALSE(row.CheckCanRepaint(0.7f)) << "beyond the row";
    // Slot 2 runs from 0.5 to 0.75 and was only partly grown, so growing it further gives it the
    // new material. Slot 0 was complete and keeps its old one.
    row.GenerateTo(0.7f, other);
    EXPECT_EQ(row.placementInfo->placementItems[2].meshRenderer->materials.at(0), other) << "regrown over";
    EXPECT_EQ(row.placementInfo->placementItems[0].meshRenderer->materials.at(0), material);
    row.RepaintColor(0.1f, other);
    EXPECT_EQ(row.placementInfo->placementItems[0].meshRenderer->materials.at(0), other);
    GameConfig::enableRepaint = false;
    PlacementGenerator::currentPaintColor = nullptr;
}

TEST_F(PlacementGeneratorTest, FragmentEdgesFollowTheirDirectionAndRingsFindFragmentsPastTheSeam) {
    LineFragment& fragment = SceneObject::Create("Fragment").Add<LineFragment>();
    // Without a line there is no position to work out, and the zero vector comes back.
    EXPECT_EQ(fragment.headPosition(), Vec3());
    fragment.negative = true;
    fragment.SetStartLength(1.f);
    fragment.SetEndLength(0.4f);
    // A negative fragment runs from 1 down to 0.4. The edges come back in ascending order, while
    // endLength still follows the direction of travel.
    EXPECT_FLOAT_EQ(fragment.edgeStartLength(), 0.4f);
    EXPECT_FLOAT_EQ(fragment.edgeEndLength(), 1.f);
    EXPECT_FLOAT_EQ(fragment.endLength(), 0.4f);
    fragment.lineInfo = SquareRing();
    fragment._startLength = 2.5f;
    fragment._endLength = 3.4f;
    EXPECT_FALSE(fragment.CheckCanRepaint(0.2f)) << "the switch is off";
    GameConfig::enableRepaint = true;
    // On a ring of length 3, 0.2 is also 3.2, which lies inside 2.5 to 3.4. 0.5 becomes 3.5 and
    // lies outside.
    EXPECT_TRUE(fragment.CheckCanRepaint(0.2f));
    EXPECT_FALSE(fragment.CheckCanRepaint(0.5f));
    GameConfig::enableRepaint = false;
}

} // namespace
} // namespace velmora
