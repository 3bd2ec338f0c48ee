#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/binding/BindingFixtures.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace velmora {
namespace {

constexpr Vec2i phone{540, 960};

/// Saves the screen where VELMORA_TEST_SHOTS points, for a person to look at.
void KeepScreen(std::string_view name) {
    if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
        Graphics::Screenshot().SavePng(Path(folder) / (std::string(name) + ".png"));
}

/// Every part of the engine in one scene read from a file: a lit model, falling boxes, a walking agent, particles,
/// a bound scrolling list, text in two scripts and a tune. Set VELMORA_SHOWCASE_WINDOW to watch it in a real window.
class ShowcaseTest : public EngineTest {
protected:
    ShowcaseTest()
        : EngineTest(WindowOptions{.title = "Velmora showcase",
                                   .size = phone,
                                   .headless = std::getenv("VELMORA_SHOWCASE_WINDOW") == nullptr}) {
        World::LoadScene("EngineShowcase");
        Step(2);
        ShopModel* shop = World::FindComponent<ShopModel>();
        if (!shop)
            throw std::runtime_error("the showcase did not load");
        for (const char* name : {"Strawberry 草莓", "Chocolate 巧克力", "Lemon 柠檬", "Matcha 抹茶", "Vanilla 香草",
                                 "Blueberry 蓝莓", "Caramel 焦糖"})
            shop->pastries.Emplace(name, static_cast<int>(shop->pastries.Count()));
    }
};

TEST_F(ShowcaseTest, EverythingInOneSceneMovesAndDraws) {
    NavMeshAgent& walker = *World::Find("Walker")->Get<NavMeshAgent>();
    const Vec3 goal{1.45f, -0.56f, 0.2f};
    ASSERT_TRUE(walker.SetDestination(goal));
    const AudioSource& music = *World::Find("Music")->Get<AudioSource>();
    EXPECT_TRUE(music.IsPlaying());

    StepSeconds(1.2f);
    KeepScreen("showcase-falling");
    EXPECT_TRUE(World::Find("Sparkles")->Get<ParticleSystem>()->IsPlaying());
    StepSeconds(6.f);
    KeepScreen("showcase-settled");

    for (const char* name : {"Box1", "Box2", "Box3", "Box4"}) {
        const SceneObject& box = *World::Find(name);
        EXPECT_GT(box.Position().y, -0.5f) << name << " rests on the stand or on another box";
        EXPECT_LT(glm::length(box.Get<Rigidbody>()->Velocity()), 0.05f) << name;
    }
    EXPECT_LT(glm::distance(walker.Object().Position(), goal), 0.1f + walker.stoppingDistance);
    EXPECT_EQ(World::Find("content")->ChildCount(), 7);
    EXPECT_GT(music.Time(), 6.f);
}

} // namespace
} // namespace velmora
