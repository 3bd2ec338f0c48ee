/*
 * Scatters a thousand sprinkles over a small drum and checks their heights, radii, scales and
 * kinds, once with the outward offset and once without. The fixture prepares the profile and two
 * named templates, and each pass fills a new object so that child counts start at zero.
 */
#include "cake/lines/SprinkleGenerator.h"
#include "cake/body/CakeMeshGenerator.h"
#include "support/EngineTest.h"

#include <set>

namespace velmora {
namespace {

class SprinkleGeneratorTest : public EngineTest {
protected:
    SprinkleGeneratorTest() {
        const std::vector<Vec2> outline{{0.5f, 1.f}, {0.5f, 0.f}};
        profile = CakeMeshGenerator::Build(outline, {}, outline).controlPositions;
        pieces = {MakeAsset<ObjectTemplate>(std::make_unique<SceneObject>("Round")),
                  MakeAsset<ObjectTemplate>(std::make_unique<SceneObject>("Long"))};
    }

    std::vector<Vec3> profile;
    std::vector<AssetRef<ObjectTemplate>> pieces;
};

TEST_F(SprinkleGeneratorTest, SprinklesCoverTheSideAndTheTopInShareOfTheirRun) {
    for (const bool offset : {false, true}) {
        SceneObject& cake = SceneObject::Create("Cake");
        // Both ends of the scale range are 0.8, so the scale can be checked exactly.
        SprinkleGenerator::GenerateSprinkles(cake, profile, 1000, pieces, {0.8f, 0.8f}, offset);
        ASSERT_EQ(cake.ChildCount(), 1000);
        int onTop = 0;
        std::set<std::string> kinds;
        for (const auto& sprinkle : cake.Children()) {
            const Vec3 at = sprinkle->LocalPosition();
            const float radius = glm::length(Vec2(at.x, at.z));
            kinds.insert(sprinkle->name);
            EXPECT_FLOAT_EQ(sprinkle->LocalScale().y, 0.8f);
            // Top sprinkles float 0.1 above the surface with or without the offset, and none on
            // the side rises past 1, so height alone tells them apart.
            if (at.y > 1.f) {
                ++onTop;
                EXPECT_NEAR(at.y, 1.1f, 1e-5f);
                EXPECT_LE(radius, 0.5f + 1e-5f);
            } else {
                EXPECT_GE(at.y, 0.15f);
                EXPECT_NEAR(radius, offset ? 0.6f : 0.5f, 1e-4f);
            }
        }
        // The top's run is the radius, 0.5, and the side's is 0.85, from 0.15 up to 1, giving a
        // share of about 0.37. Independent draws would scatter by about 0.015, well within the
        // tolerance.
        EXPECT_NEAR(static_cast<float>(onTop) / 1000.f, 0.5f / 1.35f, 0.05f);
        EXPECT_EQ(kinds.size(), 2u);
    }
    SceneObject& empty = SceneObject::Create("Empty");
    SprinkleGenerator::GenerateSprinkles(empty, profile, -3, pieces, {1.f, 2.f}, false);
    SprinkleGenerator::GenerateSprinkles(empty, profile, 0, pieces, {1.f, 2.f}, false);
    EXPECT_EQ(empty.ChildCount(), 0);
}

} // namespace
} // namespace velmora
