/*
 * Drives one cake order to its end by polling the game's current state frame by frame. PlayUntil
 * is the central loop: it waits for the scene, hands each playable state to PlayStep, and presses
 * Start again after a Back-home. PlayStep lets the player from PlayerFor act once a frame until
 * the state or the step index changes, or until TakeDetour cuts it short. TakeDetour tells
 * PlayUntil about a Back-home through leftHome. LeaveResult then taps through the result, so it
 * has to come after the steps.
 */
#include "playtest/LevelPlayer.h"

#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/Button.h"
#include "flow/game/EnterGameState.h"
#include "flow/game/Game.h"
#include "flow/game/LevelBrowserState.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "framework/screens/ScreenManager.h"
#include "playtest/Driver.h"
#include "playtest/steps/CreamPlayer.h"
#include "playtest/steps/PaintPlayer.h"
#include "playtest/steps/PlacementPlayer.h"
#include "playtest/steps/ShapePlayer.h"
#include "playtest/steps/SprinklePlayer.h"
#include "playtest/steps/StencilPlayer.h"
#include "screens/result/AccountState.h"
#include "screens/result/AccountViewModel.h"
#include "steps/paint/ProjectorPaintState.h"
#include "steps/placement/PlacementState.h"
#include "steps/shape/ShapeState.h"
#include "steps/sprinkle/SprinkleState.h"
#include "steps/squeeze/SqueezeState.h"
#include "steps/stencil/MaskDecalState.h"

#include <fmt/core.h>

#include <set>

namespace velmora::playtest {
namespace {

/// The order card shows for a few seconds at a level's start.
constexpr float orderCardSeconds = 5.f;
/// From the last step to the room, the result and its popups included.
constexpr float resultSeconds = 90.f;
constexpr float panelSettleSeconds = 1.f;

/// The panels of the result and its popups, the picture taken of each, and the buttons that move them on, by name.
struct LeavingPanel {
    const char* panel;
    const char* moment;
    std::array<const char*, 2> buttons;
};
// A panel with one button name repeats it to fill the pair. Both orders count: LeavingButton
// returns the first press it finds, so the popups go before Canvas/Account, and NextVIP is used
// only when Next takes no press.
constexpr std::array leavingPanels{
    LeavingPanel{"Canvas/DecoratePanel", "decoration", {"Next", "Next"}},
    LeavingPanel{"RewardPop", "reward", {"Next", "Next"}},
    LeavingPanel{"Canvas/Account", "result", {"Next", "NextVIP"}},
};

int StepIndex() {
    const EnterGameState* enter = Game::GetState<EnterGameState>();
    return enter ? enter->recourdStep : -1;
}

/// Past the last step, the level's end is on its way while the last step's state is still being left.
bool IsLevelStep(int step) {
    const EnterGameState* enter = Game::GetState<EnterGameState>();
    return enter && enter->levelDefine && step >= 0 && step < static_cast<int>(enter->levelDefine->steps.size());
}

SceneObject* Find(std::string_view path) {
    return World::Find(path);
}

/// A button of the result or of one of its popups that would take a press now, and the moment that it ends.
std::optional<std::pair<Vec2, std::string_view>> LeavingButton() {
    for (const LeavingPanel& leaving : leavingPanels) {
        SceneObject* panel = World::Find(leaving.panel);
        if (!panel || !panel->IsActive())
            continue;
        for (const char* name : leaving.buttons) {
            std::optional<Vec2> point;
            panel->Walk(
                [&](SceneObject& object) {
                    if (!point && object.name == name && object.Get<Button>())
                        point = Driver::PressPoint(object);
                },
                Inactive::Skip);
            if (point)
                return std::pair{*point, std::string_view(leaving.moment)};
        }
    }
    return std::nullopt;
}

} // namespace

// PlayUntil also calls this just to test for null and throws the player away, after which PlayStep
// creates another, so one step may see several players created.
std::unique_ptr<StepPlayer> PlayerFor(BaseGameState& state, PlayStyle style) {
    if (auto* shape = dynamic_cast<ShapeState*>(&state))
        return std::make_unique<ShapePlayer>(*shape);
    if (auto* cream = dynamic_cast<SqueezeState*>(&state))
        return std::make_unique<CreamPlayer>(*cream, style);
    if (auto* placement = dynamic_cast<PlacementState*>(&state))
        return std::make_unique<PlacementPlayer>(*placement, style);
    if (auto* sprinkle = dynamic_cast<SprinkleState*>(&state))
        return std::make_unique<SprinklePlayer>(*sprinkle, style);
    if (auto* paint = dynamic_cast<ProjectorPaintState*>(&state))
        return std::make_unique<PaintPlayer>(*paint, style);
    if (auto* stencil = dynamic_cast<MaskDecalState*>(&state))
        return std::make_unique<StencilPlayer>(*stencil);
    return nullptr;
}

LevelPlayer::LevelPlayer(Driver& driver, LevelRecord& record) : driver(driver), record(record) {}

void LevelPlayer::Play() {
    PlayToResult();
    LeaveResult();
    driver.SetLevel(nullptr);
}

void LevelPlayer::PlayToResult() {
    PlayUntil([] { return dynamic_cast<AccountState*>(Game::GetCurrentState()) != nullptr; });
}

void LevelPlayer::PlayToStep(int step) {
    PlayUntil([this, step] {
        // Both must hold: the index names the step, and a player for the current state shows that
        // it is a decorating state rather than one passed through on the way.
        BaseGameState* state = Game::GetCurrentState();
        return state && StepIndex() == step && PlayerFor(*state, driver.Options().style);
    });
}

void LevelPlayer::PlayUntil(const std::function<bool()>& reached) {
    driver.SetLevel(&record);
    WaitForCakeScene();
    // Counts only frames in which nothing could be played, since a played step sets it back to 0.
    // The condition is tested before each pass, so no step is played if it already holds.
    for (float waited = 0.f; !reached();) {
        BaseGameState* state = Game::GetCurrentState();
        // Start is pressed only after a Back-home; in a browser entered any other way, the loop
        // just steps on. Clearing the flag gives one press for each Back-home.
        if (dynamic_cast<LevelBrowserState*>(state) && leftHome) {
            StartFromBrowser();
            leftHome = false;
            continue;
        }
        if (state && IsLevelStep(StepIndex()) && PlayerFor(*state, driver.Options().style)) {
            PlayStep(*state);
            waited = 0.f;
            continue;
        }
        if (waited > sceneSeconds)
            driver.Fail("no decorating step began");
        driver.Step();
        waited += Application::fixedStep;
    }
}

void LevelPlayer::WaitForCakeScene() {
    driver.WaitUntil([] { return World::SceneName() == Driver::cakeScene; }, sceneSeconds, "the cake scene");
    record.id = GlobalManager::Instance().GetManager<DataManager>(true).CurrentLevelKey();
    const auto cardShows = [] {
        const ScreenManager* screens = ScreenManager::Instance();
        return screens && screens->IsTopMenu("StageDetail");
    };
    // Reaching the limit is no failure: without a card the play goes on, and the picture is taken
    // anyway.
    for (float waited = 0.f; !cardShows() && waited < orderCardSeconds; waited += Application::fixedStep)
        driver.Step();
    driver.StepSeconds(0.5f);
    driver.Shot("order");
}

void LevelPlayer::PlayStep(BaseGameState& entered) {
    Ref<BaseGameState> state = &entered;
    // Index and name are read on entry because StepIndex may already name the next step when the
    // end picture is taken.
    const int step = StepIndex();
    const std::string name = StepName();
    std::unique_ptr<StepPlayer> player = PlayerFor(entered, driver.Options().style);
    Hand& hand = driver.GetHand();
    bool middleShot = false;
    float elapsed = 0.f;
    float working = 0.f;
    // Two steps of one kind in a row share their state, so the step's index tells when the next one has begun.
    while (state && Game::GetCurrentState() == state.Get() && StepIndex() == step) {
        if (elapsed > stepSeconds)
            driver.Fail(fmt::format("{} did not end the step in {:.0f} s", player->Doing(), stepSeconds));
        // A detour leaves without an end picture; PlayUntil then looks at the current state afresh
        // and calls PlayStep again with both clocks at 0.
        if (TakeDetour(step, working))
            return;
        player->Act(driver);
        if (!middleShot && player->Progress() >= 0.5f) {
            driver.Shot(fmt::format("{}-middle", name));
            middleShot = true;
        }
        driver.Step();
        elapsed += Application::fixedStep;
        // Only frames with the finger down count here, while elapsed counts them all: 1 s of
        // waiting and 1.5 s of pressing give 2.5 s elapsed, and only then is a detour with after =
        // 1.5 due.
        working += hand.IsDown() ? Application::fixedStep : 0.f;
    }
    hand.Up();
    driver.Shot(fmt::format("{}-end", name));
}

bool LevelPlayer::TakeDetour(int step, float working) {
    const auto due = std::find_if(detours.begin(), detours.end(),
                                  [&](const Detour& detour) { return detour.step == step && working >= detour.after; });
    if (due == detours.end())
        return false;
    // Copied first, as erasing invalidates the iterator. Erasing before the press keeps the detour
    // from being taken again when the step restarts; several with the same step and time go one
    // per attempt, in list order.
    const Detour::Press press = due->press;
    detours.erase(due);
    driver.GetHand().Up();
    driver.Step();
    if (press == Detour::Press::Restart) {
        driver.TapElement([] { return Find("GameMenu/Restart"); }, "Restart");
        return true;
    }
    driver.TapElement([] { return Find("GameMenu/BackHome"); }, "Back-home");
    leftHome = true;
    driver.WaitUntil([] { return dynamic_cast<LevelBrowserState*>(Game::GetCurrentState()) != nullptr; }, sceneSeconds,
                     "the level browser after Back-home");
    return true;
}

void LevelPlayer::StartFromBrowser() {
    driver.TapElement([] { return Find("MainMenu/Start"); }, "the level browser's Start", sceneSeconds);
}

void LevelPlayer::LeaveResult() {
    std::set<std::string_view> pictured;
    driver.WaitUntil(
        [&] {
            if (World::SceneName() == Driver::roomScene)
                return true;
            const auto button = Hand::GameListens() ? LeavingButton() : std::nullopt;
            if (!button)
                return false;
            // Stars are read on each pass that finds a button, and the highest reading is kept, so
            // a later, lower one does not replace it.
            if (const AccountViewModel* result = AccountViewModel::instance.Get())
                record.stars = std::max(record.stars, result->GetStars());
            // insert yields true only the first time a moment turns up. That pass takes the
            // picture and returns false, so a later pass finds the button's point anew, as the
            // animation may have moved it.
            if (pictured.insert(button->second).second) {
                // Panels open with an animation; the picture and the press wait until it has played.
                driver.StepSeconds(panelSettleSeconds);
                driver.Shot(button->second);
                return false;
            }
            driver.Tap(button->first);
            return false;
        },
        resultSeconds, "the result to lead back to the room");
}

std::string LevelPlayer::StepName() const {
    constexpr std::array kinds{"shape", "placement", "cream", "sprinkle", "paint", "stencil", "peel"};
    const EnterGameState* enter = Game::GetState<EnterGameState>();
    const int step = StepIndex();
    const auto& steps = enter && enter->levelDefine ? enter->levelDefine->steps : std::vector<StepDefine>{};
    // kinds.size() stands for no known kind and gives the plain word. Index 2 with type 1 becomes
    // step3-placement; without an EnterGameState the result is step0-step.
    const auto type = step >= 0 && step < static_cast<int>(steps.size())
                          ? static_cast<size_t>(steps[static_cast<size_t>(step)].stepType)
                          : kinds.size();
    return fmt::format("step{}-{}", step + 1, type < kinds.size() ? kinds[type] : "step");
}

} // namespace velmora::playtest
