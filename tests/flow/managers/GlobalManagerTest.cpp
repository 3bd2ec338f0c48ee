/*
 * Checks the registry that creates managers on request and initialises them in order. Small
 * managers note their names in a shared list when they are initialised, and the tests read the
 * order from it: requirements come first, then the manager asked for. A manager that cannot
 * initialise yet holds back those queued behind it, and later steps carry on once it succeeds. The
 * last test covers the life of the registry itself, across scenes, after its destruction and when
 * a scene object brings one along.
 */
#include "flow/managers/GlobalManager.h"
#include "support/EngineTest.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

// Shared by the whole file and not reset by the fixture, so a test clears it before the part that
// it wants to read.
std::vector<std::string> initialised;
bool ovenReady = false;

class Flour : public BaseManager {
protected:
    bool InitManager(GlobalManager&, bool) override {
        initialised.emplace_back("Flour");
        return true;
    }
};

// Naming Flour in Requirements is enough for the registry to create and initialise it first;
// nothing in InitManager() asks for it.
class Dough : public BaseManager {
public:
    using Requirements = ManagerRequirementAttribute<Flour>;

protected:
    bool InitManager(GlobalManager&, bool) override {
        initialised.emplace_back("Dough");
        return true;
    }
};

class Sprinkles : public BaseManager {
protected:
    bool InitManager(GlobalManager&, bool) override {
        initialised.emplace_back("Sprinkles");
        return true;
    }
};

/// Asks for another manager while it initialises.
class Decorator : public BaseManager {
protected:
    bool InitManager(GlobalManager& registry, bool initAutomatically) override {
        // Asked for before this manager notes its own name. If the request were merely queued,
        // "Decorator" would stand ahead of "Sprinkles" in the list.
        registry.GetManager<Sprinkles>(initAutomatically);
        initialised.emplace_back("Decorator");
        return true;
    }
};

/// Fails until it is ready.
class Oven : public BaseManager {
protected:
    // Leaves no entry in the list, so a test with an oven sees just the names of the others.
    bool InitManager(GlobalManager&, bool) override { return ovenReady; }
};

class GlobalManagerTest : public EngineTest {
protected:
    GlobalManagerTest() {
        Log::OnMessage().Add(&errors, [this](Log::Level level, std::string_view text) {
            if (level == Log::Level::Info)
                infos.emplace_back(text);
        });
    }

    std::vector<std::string> infos;
};

TEST_F(GlobalManagerTest, RequirementsAreMadeAndInitialisedFirstWhicheverIsAskedFor) {
    for (const bool flourFirst : {false, true}) {
        // Destroying the registry gives the second round a new one, without the managers of the
        // first.
        GlobalManager::Instance().Object().DestroyNow();
        initialised.clear();
        // In the second round Flour is already initialised when Dough is asked for. The expected
        // list is the same both times, so Flour must not be initialised again as a requirement.
        if (flourFirst)
            GlobalManager::Instance().GetManager<Flour>(false);
        Dough& dough = GlobalManager::Instance().GetManager<Dough>(false);
        EXPECT_THAT(initialised, ElementsAre("Flour", "Dough"));
        EXPECT_TRUE(dough.IsInit());
        EXPECT_TRUE(GlobalManager::Instance().GetManager<Flour>().IsInit());
        EXPECT_TRUE(GlobalManager::Instance().AllInit());
        ASSERT_NE(GlobalManager::Instance().BlockersOf(ManagerType::Of<Dough>()), nullptr);
        // Types are compared by address, so ManagerType::Of has to return the same object for the
        // same type.
        EXPECT_THAT(*GlobalManager::Instance().BlockersOf(ManagerType::Of<Dough>()),
                    ElementsAre(&ManagerType::Of<Flour>()));
    }
    EXPECT_TRUE(infos.empty());
}

TEST_F(GlobalManagerTest, AnAutomaticInitialisationIsLoggedOnceAndALaterRequestChangesNothing) {
    Dough& dough = GlobalManager::Instance().GetManager<Dough>(true);
    // The automatic flag is passed on to the requirement, which is logged too although nobody
    // asked for it directly.
    EXPECT_THAT(infos, ElementsAre("Flour initialized automatically.", "Dough initialized automatically."));
    infos.clear();
    initialised.clear();
    for (const bool automatically : {true, false})
        EXPECT_EQ(&GlobalManager::Instance().GetManager<Dough>(automatically), &dough);
    EXPECT_TRUE(infos.empty());
    EXPECT_TRUE(initialised.empty());
}

TEST_F(GlobalManagerTest, AManagerAskedForDuringAnInitialisationIsInitialisedBeforeIt) {
    initialised.clear();
    GlobalManager::Instance().GetManager<Decorator>();
    EXPECT_THAT(initialised, ElementsAre("Sprinkles", "Decorator"));
    EXPECT_TRUE(GlobalManager::Instance().AllInit());
}

TEST_F(GlobalManagerTest, AFailedInitialisationHoldsTheQueueUntilItSucceeds) {
    ovenReady = false;
    initialised.clear();
    // The manager is returned even though its initialisation failed; a caller who needs it ready
    // has to look at IsInit().
    Oven& oven = GlobalManager::Instance().GetManager<Oven>();
    EXPECT_TRUE(errors.Take("Oven's initialization is not completed when get directly."));
    EXPECT_FALSE(oven.IsInit());
    // Flour has no requirement and could succeed at once, but the queue is worked through in
    // order.
    Flour& flour = GlobalManager::Instance().GetManager<Flour>();
    EXPECT_TRUE(errors.Take("Flour's initialization is not completed when get directly."));
    EXPECT_FALSE(flour.IsInit()) << "it waits behind the oven";
    Step(3);
    EXPECT_FALSE(flour.IsInit());

    ovenReady = true;
    // Initialising the oven directly clears the head of the queue, and after the next step Flour
    // has had its turn.
    EXPECT_TRUE(oven.Init(GlobalManager::Instance(), false));
    Step();
    EXPECT_TRUE(flour.IsInit());
    EXPECT_THAT(initialised, ElementsAre("Flour"));
    EXPECT_TRUE(GlobalManager::Instance().AllInit());
}

TEST_F(GlobalManagerTest, ANewRegistryIsMadeWhenTheOldOneIsGoneAndAnAuthoredOneIsTakenAsItIs) {
    GlobalManager& first = GlobalManager::Instance();
    Flour& flour = first.GetManager<Flour>();
    EXPECT_EQ(first.Object().name, "GlobalManager");
    World::LoadScene("Nothing");
    Step();
    EXPECT_TRUE(errors.Take("there is no scene"));
    EXPECT_EQ(&GlobalManager::Instance(), &first) << "it is kept across scenes";

    first.Object().DestroyNow();
    initialised.clear();
    EXPECT_NE(&GlobalManager::Instance().GetManager<Flour>(), &flour);
    EXPECT_THAT(initialised, ElementsAre("Flour"));

    // The current registry has to go first, or Instance() would go on returning it instead of
    // looking at the spawned ones.
    GlobalManager::Instance().Object().DestroyNow();
    SceneObject& authored = Spawn(R"({"name": "Registry", "GlobalManager": {}})");
    SceneObject& spare = Spawn(R"({"name": "Spare", "GlobalManager": {}})");
    EXPECT_EQ(&GlobalManager::Instance().Object(), &authored);
    // Reads the stored instance directly, so the check cannot itself choose or create a registry.
    EXPECT_NE(spare.Get<GlobalManager>(), GlobalManager::instance.Get());
}

} // namespace
} // namespace velmora
