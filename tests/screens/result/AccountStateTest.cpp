/*
 * Plays a level on the cake scene up to its account state, the result, and checks the star count,
 * the reuse of the effects, the single level end and the rating request. The fixture puts a
 * recording library in place of the native one for the length of a test and moves the game from
 * the level browser to the result and back. Tests that play a result call StepIntoBrowser once,
 * then PlayToResult, with BackToBrowser before the next level. The star test asks the state
 * directly and plays nothing.
 */
#include "engine/net/Reachability.h"
#include "engine/platform/Preferences.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ObjectTemplate.h"
#include "flow/game/CakeSceneTest.h"
#include "flow/progress/PlayerManager.h"
#include "framework/native/NativeLibrary.h"
#include "framework/native/QVUtils.h"
#include "services/tracking/BKBrokenNetworkLog.h"
#include "services/tracking/BrightcaskHelper.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

/// Notes the actions that reach the companion library.
class NotingLibrary : public NativeLibrary {
public:
    void CallVoid(int action, const std::string& /*param*/) override { actions.push_back(action); }
    // These queries are answered with no value and are not noted, so Count cannot see them.
    std::optional<std::string> CallReturningString(int /*action*/, const std::string& /*param*/) override {
        return std::nullopt;
    }
    // Noted in the same list as CallVoid, so Count covers both. The callback tag is dropped and
    // nothing is reported back.
    void CallVoidWithCallback(int action, int /*callbackTag*/, const std::string& /*param*/) override {
        actions.push_back(action);
    }
    int Count(int action) const { return static_cast<int>(std::ranges::count(actions, action)); }

    std::vector<int> actions;
};

class AccountStateTest : public CakeSceneTest {
protected:
    AccountStateTest() {
        NativeLibrary::Install(&library);
        account->game = browser->Object().Parent();
    }
    // The destructor's body runs before the members are destroyed, so the pointer is withdrawn
    // while library still exists.
    ~AccountStateTest() override { NativeLibrary::Install(nullptr); }

    /// From the level browser through both steps to the result, and on for a while.
    void PlayToResult(float seconds = 2.5f) {
        // levelKey is read on each call, so a test picks the level by changing it before it plays.
        GlobalManager::Instance().GetManager<DataManager>().SetCurrentLevelKey(levelKey);
        ASSERT_TRUE(StepUntil([this] { return browser->StartGame(); }, 5.f));
        // Forces at most three steps, so a flow that never reaches the result ends in the failed
        // wait below instead of looping forever.
        for (int step = 0; step < 3 && !dynamic_cast<AccountState*>(Game::GetCurrentState()); ++step) {
            StepSeconds(0.5f);
            EnterGameState::NextStepForce();
        }
        ASSERT_TRUE(StepUntil([] { return dynamic_cast<AccountState*>(Game::GetCurrentState()) != nullptr; }, 2.f));
        StepSeconds(seconds);
    }
    void BackToBrowser() {
        Game::SwitchState<LevelBrowserState>();
        ASSERT_TRUE(StepUntil([] { return dynamic_cast<LevelBrowserState*>(Game::GetCurrentState()) != nullptr; }));
    }
    // Listed in child order, so index 0 is the first effect made. The pointers do not own the
    // objects and hold only while account keeps its children.
    std::vector<SceneObject*> Effects() const {
        std::vector<SceneObject*> copies;
        for (const auto& child : account->Object().Children())
            copies.push_back(child.get());
        return copies;
    }

    NotingLibrary library;
};

TEST_F(AccountStateTest, StarsCountTheStepsDoneWell) {
    struct Case {
        int steps;
        int done;
        int stars;
    };
    // Half of the steps done gives 2 stars. A level without steps gives 1, not 3, although 0 of 0
    // are done.
    const std::vector<Case> cases{{2, 2, 3}, {2, 1, 2}, {2, 0, 1}, {1, 1, 3}, {0, 0, 1}};
    for (const Case& c : cases) {
        // The catalogue keeps the level it loaded, so the case changes that one.
        level->steps.assign(static_cast<size_t>(c.steps), StepDefine{});
        for (int step = 0; step < c.done; ++step)
            menu->CompleteStateStep(&level->steps[static_cast<size_t>(step)]);
        EXPECT_EQ(account->GetStar(), c.stars) << c.done << " of " << c.steps;
        EXPECT_EQ(account->GetStar(), c.stars) << "the same when asked again";
        // The next case's assign replaces the elements these pointers refer to, so each step is
        // withdrawn from the menu first, done or not.
        for (const StepDefine& step : level->steps)
            menu->RemoveStateStepList(&step);
    }
}

// Each result shows the next effect of each list, made from its template the first time round and reused after.
TEST_F(AccountStateTest, EffectsAreMadeOncePerTemplateAndUsedInTurn) {
    account->accountSceneParticles = {ObjectTemplate::Import("Rewards/EffectA"),
                                      ObjectTemplate::Import("Rewards/EffectB")};
    StepIntoBrowser();
    PlayToResult();
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0]->name, "EffectA");
    EXPECT_FALSE(Effects()[0]->IsActiveSelf()) << "closed before the photo";
    BackToBrowser();
    PlayToResult();
    ASSERT_EQ(Effects().size(), 2u);
    EXPECT_EQ(Effects()[1]->name, "EffectB");
    BackToBrowser();
    const Ref<SceneObject> first = Effects()[0];
    // One second instead of the default 2.5, because after the longer wait the effect is already
    // closed, as the first result shows.
    PlayToResult(1.f);
    EXPECT_EQ(Effects().size(), 2u) << "no third copy";
    EXPECT_TRUE(first && first->IsActiveSelf()) << "the first is shown again";
    // Three results leave the counter at 2, as a count that gives the first one 0 would.
    EXPECT_EQ(account->accountCount, 2);
}

// The result closes its level once, even when a second switch into it comes while it shows.
TEST_F(AccountStateTest, AResultClosesItsLevelOnce) {
    Network::SetMode(Network::Mode::Offline);
    Preferences::SetInt("rmtcfg_inited", 1);
    BrightcaskHelper::Configure("https://127.0.0.1:9", "", {}, "", "");
    BrightcaskHelper::Init("1234", "0123456789abcdef");
    StepIntoBrowser();
    PlayToResult();
    Game::SwitchState<AccountState>();
    StepSeconds(3.f);
    // The name is matched with its quotes in the raw JSON, so a longer name that merely contains
    // it does not count.
    const auto levelEnds = std::ranges::count_if(BKBrokenNetworkLog::jsonList, [](const std::string& event) {
        return event.find("\"levelEnd\"") != std::string::npos;
    });
    EXPECT_EQ(levelEnds, 1);
}

// The rating prompt is asked for while the next level of the first pass is 1003.
TEST_F(AccountStateTest, TheFirstPassAsksForARatingBefore1003) {
    struct Case {
        int level;
        int completeCount;
        int requests;
    };
    const std::vector<Case> cases{{1002, 0, 1}, {1002, 1, 0}, {1003, 0, 0}};
    StepIntoBrowser();
    for (const Case& c : cases) {
        levelKey = c.level;
        GlobalManager::Instance().GetManager<PlayerManager>().playerData()->completeCount = c.completeCount;
        // The notes pile up over the whole test. Without this, the request of the first case would
        // be counted again in the second, which expects 0.
        library.actions.clear();
        PlayToResult();
        EXPECT_EQ(library.Count(QVUtils::_ACTION_VOID_FIRST_TIME_RATE), c.requests) << c.level;
        BackToBrowser();
    }
}

} // namespace
} // namespace velmora
