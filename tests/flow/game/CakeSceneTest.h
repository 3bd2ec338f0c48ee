/*
 * Builds in code a small scene in which the game flow can run without authored content. The
 * constructor first makes the level and routes level loading and shape steps to test doubles, then
 * creates the camera, viewpoints, menu and turntables, and last the root with its states and the
 * Game component. From then on, tests step the engine and read two records: `changes`, the pairs
 * of old and new state that the flow reports, and the log inside the noting state.
 * StepIntoBrowser() is the usual start, as it waits for the first of those changes.
 */
#pragma once

#include "cake/body/DishRoot.h"
#include "engine/render/Material.h"
#include "flow/game/CameraController.h"
#include "flow/game/EnterGameState.h"
#include "flow/game/Game.h"
#include "flow/game/LevelBrowserState.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "screens/menu/GameMenuViewModel.h"
#include "screens/result/AccountState.h"
#include "steps/IRestartState.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace velmora {

/// A decorating state that only notes what the flow does to it, and can be restarted as most steps can.
class NotingState : public BaseGameState, public IRestartState {
public:
    void RestartState() override { log.push_back("restart"); }
    Routine EnterState() override {
        log.push_back("enter " + std::to_string(setupStep));
        co_await NextFrame();
    }
    // Leaving spans a frame on purpose: "leave" is noted at once and "left" a frame later, so the
    // log shows what the flow does in between.
    Routine LeaveState() override {
        log.push_back("leave");
        co_await NextFrame();
        log.push_back("left");
    }
    void SetupStep(int step) {
        setupStep = step;
        log.push_back("setup " + std::to_string(step));
    }

    std::vector<std::string> log;
    // -1 until SetupStep() is called; real steps count from 0.
    int setupStep = -1;
};

/// The cake scene as the game flow needs it: the root with one state of each kind, two turntables, a camera with its
/// viewpoints and the in-game menu; shape steps go to a noting state. The level is built in code.
class CakeSceneTest : public EngineTest {
protected:
    // The level and its key are static because the loader is a plain function that captures
    // nothing. They outlive a test: each constructor replaces `level`, but a changed `levelKey`
    // carries over to later tests in the same process.
    static inline int levelKey = 1001;
    static inline AssetRef<LevelDefineAsset> level;

    static AssetRef<LevelDefineAsset> MakeLevel(std::vector<StepType> types) {
        auto made = MakeAsset<LevelDefineAsset>();
        made->name = "Level_Test";
        // The cake is named after the key, as a decimal string such as "1001".
        made->cakeName = std::to_string(levelKey);
        made->originShape = {{1.f, 0.8f}, {1.f, 0.f}};
        made->targetShape = {{0.7f, 0.8f}, {0.7f, 0.f}};
        made->cakeLayer = {0.4f};
        made->cakeMateial = Material::Create("Shader Graphs/Cake");
        // One step for each type given, so the position in `types` is the step index that the
        // noting state receives.
        made->steps.resize(types.size());
        for (size_t i = 0; i < types.size(); ++i)
            made->steps[i].stepType = types[i];
        return made;
    }
    // Gives the same level whatever path is asked for, so no level file is needed.
    static AssetRef<LevelDefineAsset> LoadLevel(std::string_view /*resource*/) { return level; }

    /// A window, such as an offscreen one, for states that draw into textures.
    explicit CakeSceneTest(std::vector<StepType> steps = {StepType::Shape, StepType::Shape},
                           std::optional<WindowOptions> window = std::nullopt)
        : EngineTest(std::move(window)) {
        // The level comes first, then the loader that returns it, then the key, so that a load set
        // off by the key already finds this level.
        level = MakeLevel(std::move(steps));
        DataManager::SetLevelDefineLoader(&LoadLevel);
        GlobalManager::Instance().GetManager<DataManager>(true).SetCurrentLevelKey(levelKey);
        EnterGameState::RegisterStep(
            StepType::Shape, [](const AssetRef<LevelDefineAsset>&, const Ref<DishRoot>&, int step) -> BaseGameState* {
                NotingState* state = Game::SwitchState<NotingState>();
                // The switch returns the state before it has been entered, which lets SetupStep()
                // store the step number that EnterState() then logs.
                state->SetupStep(step);
                return state;
            });
        camera = &SceneObject::Create("Main Camera");
        camera->Add<CameraController>();
        browserView = &Viewpoint("BrowserView", {0.f, 1.f, -4.f});
        levelView = &Viewpoint("LevelView", {0.f, 1.5f, -3.f});
        resultView = &Viewpoint("ResultView", {0.f, 2.f, -5.f});
        menu = &SceneObject::Create("Menu").Add<GameMenuViewModel>();
        dishA = &Dish("DishA", {0.f, 0.f, 0.f});
        // The spare turntable stands 20 units away along z, apart from the one in use.
        dishB = &Dish("DishB", {0.f, 0.f, 20.f});
        SceneObject& root = SceneObject::Create("Game");
        browser = &SceneObject::Create("Browser", &root).Add<LevelBrowserState>();
        browser->useDish = dishA;
        browser->nextDish = dishB;
        browser->viewPos = browserView;
        enter = &SceneObject::Create("Enter", &root).Add<EnterGameState>();
        enter->viewPos = levelView;
        account = &SceneObject::Create("Account", &root).Add<AccountState>();
        account->viewPos = resultView;
        step = &SceneObject::Create("Step", &root).Add<NotingState>();
        // Added once the states hang below the root, so that they exist for whatever the component
        // looks up there.
        root.Add<Game>();
        // Subscribed before the first step, so the opening change, from null to the browser, is
        // recorded too.
        Game::OnStateChangeCallBack.Add(
            &root, [this](BaseGameState* from, BaseGameState* to) { changes.emplace_back(from, to); });
    }

    SceneObject& Viewpoint(std::string name, Vec3 position) {
        SceneObject& point = SceneObject::Create(std::move(name));
        point.SetPosition(position);
        return point;
    }
    DishRoot& Dish(std::string name, Vec3 position) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetPosition(position);
        DishRoot& dish = object.Add<DishRoot>();
        dish.cakeRoot = &SceneObject::Create("Cake", &object).Add<CakeRoot>();
        return dish;
    }
    /// Until the first cake stands and the browser has entered.
    void StepIntoBrowser() {
        // A fatal assertion in a helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(StepUntil([this] { return !changes.empty(); }, 5.f));
    }

    // None of these pointers is owned here. They refer to objects of the scene and dangle once
    // those are destroyed.
    SceneObject* camera = nullptr;
    SceneObject* browserView = nullptr;
    SceneObject* levelView = nullptr;
    SceneObject* resultView = nullptr;
    GameMenuViewModel* menu = nullptr;
    DishRoot* dishA = nullptr;
    DishRoot* dishB = nullptr;
    LevelBrowserState* browser = nullptr;
    EnterGameState* enter = nullptr;
    AccountState* account = nullptr;
    NotingState* step = nullptr;
    // Old state first, new state second. The old one is null for the first entry.
    std::vector<std::pair<BaseGameState*, BaseGameState*>> changes;
};

} // namespace velmora
