/*
 * Grows a tube along a line and inspects the meshes it leaves on its child objects. Make supplies
 * the pattern and section, creates the object and calls Init, which already builds the tube up to
 * the given length; GenerateTo then extends it. MeshOf looks a piece up by name, so the tests
 * depend on how the children are named and numbered.
 */
#include "cake/lines/LoftingGenerator.h"
#include "TestLines.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class LoftingGeneratorTest : public EngineTest {
protected:
    // The line is taken by value because the pattern must be set on it before it is moved into a
    // shared const object.
    LoftingGenerator& Make(LineInfo line, float length) {
        auto pattern = MakeAsset<SegmentDefineAsset>();
        for (const float z : {0.f, 0.05f, 0.1f})
            pattern->pointInfos.push_back({{0.f, 0.f, z}, Quat(), 0.f});
        line.segmentDefineAsset = pattern;
        auto section = MakeAsset<SectionDefineAsset>();
        // The section is an open arch of three points: right, top, left. The ring test counts on
        // there being three.
        section->pointInfos = {
            {{0.04f, 0.f, 0.f}, {}, 1.f}, {{0.f, 0.04f, 0.f}, {}, 1.f}, {{-0.04f, 0.f, 0.f}, {}, 1.f}};
        auto& tube = SceneObject::Create("Loft").Add<LoftingGenerator>();
        tube.Init(std::make_shared<const LineInfo>(std::move(line)), section, length, Material::Create("Lit"),
                  Color::white);
        return tube;
    }
    // The child must exist, since the result of Find is used unchecked.
    static const Mesh& MeshOf(LoftingGenerator& tube, std::string_view child) {
        return *tube.Object().Find(child)->Get<MeshRenderer>()->mesh;
    }
};

TEST_F(LoftingGeneratorTest, AShortTubeIsAllCapsAndALongOneComesInPiecesOfAUnit) {
    LoftingGenerator& tube = Make(*Straight(3.f), 0.2f);
    EXPECT_FLOAT_EQ(tube.startLength, 0.15f) << "the first pattern point past the start cap";
    EXPECT_EQ(tube.Object().ChildCount(), 2);
    EXPECT_NEAR(MeshOf(tube, "SegmentEnd").Bounds().max.z, 0.2f, 1e-3f);

    tube.SetColor(Color::black);
    tube.GenerateTo(2.5f);
    // Pieces are numbered among all the objects made, the two caps first.
    for (const char* piece : {"SegmentStart", "SegmentEnd", "Segment2", "Segment3", "Segment4"})
        EXPECT_TRUE(tube.Object().Find(piece)) << piece;
    EXPECT_FALSE(tube.Object().Find("Segment5"));
    EXPECT_NEAR(MeshOf(tube, "SegmentEnd").Bounds().max.z, 2.5f, 1e-3f) << "the end cap moves with the head";
    // The last body piece stops at generatedLength, short of the head at 2.5, and the end cap
    // covers the rest.
    EXPECT_NEAR(MeshOf(tube, "Segment4").Bounds().max.z, tube.generatedLength, 1e-3f);
    EXPECT_NEAR(tube.GetHeadPosition(2.5f).z, 2.5f, 1e-4f);
    EXPECT_EQ(MeshOf(tube, "Segment4").colors.back(), Color::black) << "the new colour came through the end cap";
}

TEST_F(LoftingGeneratorTest, ARingClosesItsCapsOverTheStart) {
    auto ring = *SquareRing();
    LoftingGenerator& tube = Make(ring, 3.f);
    const Mesh& end = MeshOf(tube, "SegmentEnd");
    // The last three positions are the last section ring, so the second from the end is the arch's
    // top, 0.04 above the line.
    const Vec3 tip = end.positions[end.positions.size() - 2];
    EXPECT_NEAR(glm::distance(tip, Vec3(0.f, 0.04f, 0.f)), 0.f, 1e-3f) << "its last ring lies on the start";
}

} // namespace
} // namespace velmora
