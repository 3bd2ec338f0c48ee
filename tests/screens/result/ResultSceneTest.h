#pragma once

#include "engine/core/Files.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "flow/game/EnterGameState.h"
#include "flow/game/Game.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "framework/screens/ScreenManager.h"
#include "screens/menu/GameMenuViewModel.h"
#include "screens/result/AccountState.h"
#include "screens/result/AccountView.h"
#include "screens/result/AccountViewModel.h"
#include "services/tracking/BKBrokenNetworkLog.h"
#include "services/tracking/BrightcaskHelper.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

namespace velmora {

/// The authored cake scene drawn offscreen at a phone's size, played from a level's first step straight to its
/// result: the steps are marked as done well as the case needs, then left by the menu's own dispatcher.
class ResultSceneTest : public EngineTest {
protected:
    ResultSceneTest() : EngineTest(WindowOptions{.size = {540, 960}, .headless = true}) {}

    static void Keep(std::string_view name) {
        if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
            Graphics::Screenshot().SavePng(Path(folder) / (std::string(name) + ".png"));
    }
    static PlayerManager& Player() { return GlobalManager::Instance().GetManager<PlayerManager>(); }
    static DataManager& Data() { return GlobalManager::Instance().GetManager<DataManager>(true); }

    /// Loads the scene at the level and waits until its first step runs.
    void StartLevel(int level) {
        Data().SetCurrentLevelKey(level);
        World::LoadScene("GameScene");
        ASSERT_TRUE(StepUntil(
            [] { return GameMenuViewModel::Instance() && GameMenuViewModel::Instance()->ShowBackHomeButton(); }, 20.f));
    }
    /// Marks the first `done` steps as done well and leaves every step, so that the result begins.
    void FinishLevel(int done) {
        const AssetRef<LevelDefineAsset> level = Data().GetLevel(Data().CurrentLevelKey());
        ASSERT_TRUE(level);
        for (int step = 0; step < done; ++step)
            GameMenuViewModel::Instance()->CompleteStateStep(&level->steps[static_cast<size_t>(step)]);
        for (size_t step = 0; step <= level->steps.size() && !InResult(); ++step) {
            const BaseGameState* before = Game::GetCurrentState();
            EnterGameState::NextStepForce();
            ASSERT_TRUE(StepUntil([before] { return Game::GetCurrentState() != before; }, 5.f));
            StepSeconds(0.5f);
        }
        ASSERT_TRUE(StepUntil([] { return InResult(); }, 5.f));
    }
    static bool InResult() { return dynamic_cast<AccountState*>(Game::GetCurrentState()) != nullptr; }
    static AccountViewModel& Model() { return *AccountViewModel::Instance(); }
    static AccountView& View() { return *Model().accoutView; }
    /// Until the result panel offers Next.
    bool StepUntilNext() {
        return StepUntil(
            [] {
                const AccountView* view =
                    AccountViewModel::Instance() ? AccountViewModel::Instance()->accoutView.Get() : nullptr;
                return view && view->accountNextRoot && view->accountNextRoot->IsActive();
            },
            15.f);
    }
    /// Tracking without a network, so that every event waits in the offline queue where a test can read it.
    static void StartTracking() {
        Network::SetMode(Network::Mode::Offline);
        Preferences::SetInt("rmtcfg_inited", 1);
        BrightcaskHelper::Configure("https://127.0.0.1:9", "", {}, "", "");
        BrightcaskHelper::Init("1234", "0123456789abcdef");
        BKBrokenNetworkLog::jsonList.clear();
    }
    /// The queued events with the given name, each as its parameters joined by blanks.
    static std::vector<std::string> Tracked(std::string_view name) {
        std::vector<std::string> events;
        for (const std::string& item : BKBrokenNetworkLog::jsonList) {
            const nlohmann::json event = nlohmann::json::parse(item);
            if (event["$action"] != name)
                continue;
            std::string text;
            for (int v = 1; event.contains("v" + std::to_string(v)); ++v)
                text += (v > 1 ? " " : "") + event["v" + std::to_string(v)].get<std::string>();
            events.push_back(text);
        }
        return events;
    }
    static void Press(const std::string& command) {
        Command* found = Model().CommandNamed(command);
        ASSERT_NE(found, nullptr) << command;
        found->TryExecute();
    }
};

} // namespace velmora
