/*
 * Starts the cake scene's levels, decides when the in-game buttons may show, and passes button
 * presses on to whichever game state can handle them. The view reaches the fields and commands by
 * the names given in Publish, so a press runs a command made in CreateCommands, which ends in a
 * handler such as BackHome or NextStep. Visibility flows the other way: a state change or a busy
 * phase calls a setter, the setter checks the open panel and the current state, and the view is
 * told by name. OnCreate has to build the commands before Publish can list them, and the state
 * callback added in OnStart is removed in OnDestroy.
 */
#include "screens/menu/GameMenuViewModel.h"

#include "cake/body/CakeRoot.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/binding/PropertyTable.h"
#include "engine/ui/graphics/Graphic.h"
#include "flow/game/EnterGameState.h"
#include "flow/game/Game.h"
#include "flow/game/LevelBrowserState.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/settings/GameConfig.h"
#include "framework/input/InputGetter.h"
#include "framework/screens/ScreenManager.h"
#include "framework/sound/Voice.h"
#include "framework/text/Common.h"
#include "framework/ui/BubbleImageGet.h"
#include "screens/menu/MenuButtonStates.h"
#include "screens/result/AccountState.h"
#include "screens/tutorial/FingerTutorialGuide.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FacebookEventHelper.h"
#include "services/consent/TopGdprTips.h"
#include "services/tracking/BrightcaskHelper.h"
#include "steps/IRestartState.h"
#include "steps/shape/ShapeState.h"
#include "tables/CharactersTemplate.h"

namespace velmora {
namespace {

// Without a screen manager the panel counts as closed, which also keeps Back-home and Restart from
// being shown.
bool IsPanelOpened(const std::string& name) {
    ScreenManager* screens = ScreenManager::Instance();
    return screens && screens->IsPanelOpened(name);
}

void PushScreen(const std::string& name) {
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->PushState(name);
}

void PopScreen(const std::string& name) {
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->PopState(name);
}

DataManager& Data() {
    return GlobalManager::Instance().GetManager<DataManager>(true);
}

} // namespace

// The scene is searched when the reference is empty, that is before OnCreate has run or after
// OnDisable has cleared it; a hit is kept for the next call.
GameMenuViewModel* GameMenuViewModel::Instance() {
    if (!instance)
        instance = World::FindComponent<GameMenuViewModel>();
    if (!instance)
        Log::Warning("Can not find GameMenuViewModel instance");
    return instance.Get();
}

void GameMenuViewModel::Describe(Fields& fields) {
    fields("raycaster", raycaster);
    fields("bubbleCakeRoot", bubbleCakeRoot);
    fields("bubbleGet", bubbleGet);
    fields("bgMeshRenderer", bgMeshRenderer);
    fields("screenToolInput", screenToolInput);
}

// The strings are the contract with the view: Set and Announce use the same names, so a rename has
// to be made in both places. Properties with a rule attached are written through their setter,
// because a plain field binding would let the view show Restart in a state that refuses it.
void GameMenuViewModel::Publish(PropertyTable& properties) {
    properties.ReadWrite(
        "ShowBackHomeButton", [this] { return showBackHomeButton; },
        [this](bool show) { SetShowBackHomeButton(show); });
    properties.ReadWrite(
        "ShowRestartButton", [this] { return showRestartButton; }, [this](bool show) { SetShowRestartButton(show); });
    properties.Field("ShowNextButton", showNextButton);
    properties.Field("ShowCoverUpButton", showCoverUpButton);
    properties.Field("ShowSprinkleButton", showSprinkleButton);
    properties.Field("ShowSprinkleButtonText", showSprinkleButtonText);
    properties.ReadWrite("InState", [this] { return inState; }, [this](bool busy) { SetInState(busy); });
    properties.Field("SettingPanelOpend", settingPanelOpend);
    properties.Field("PlayerCoins", playerCoins);
    properties.ReadWrite(
        "EnableAutoShape", [] { return GameConfig::enableAutoShape; },
        [](bool enable) { GameConfig::enableAutoShape = enable; });
    properties.Read("EnableAdditionSelect", [] { return GameConfig::enableAdditionSelect; });
    properties.Read("StageLevelHeadIcon", [] { return StageLevelHeadIcon(); });
    properties.Write("ScreenToolInput", [this](Component* element) { screenToolInput = element; });
    properties.Read("ScreenToolInputGetter", [this] { return ScreenToolInputGetter(); });
    // An element without a Graphic, or a null one, leaves the earlier image in place, so
    // RestartEffect keeps what it had.
    properties.Write("SplashImage", [this](Component* element) {
        if (Graphic* image = element ? element->Object().Get<Graphic>() : nullptr)
            splashImage = image;
    });
    properties.Read("EmojiParticle", [this] { return emojiParticle; });
    properties.Read("GameProcessParticle", [this] { return gameProcessParticle; });
    properties.Read("OrderTarget", [this] { return orderTarget; });
    properties.ReadWrite(
        "ShowOrderBubble", [this] { return showOrderBubble; }, [this](bool show) { SetShowOrderBubble(show); });
    properties.ReadWrite(
        "ShowBubbleImage", [this] { return showBubbleImage; }, [this](bool show) { SetShowBubbleImage(show); });
    properties.Read("ShowBubbleImageTrigger", [this] { return showBubbleImageTrigger.get(); });
    properties.Read("CompleteEffectTrigger", [this] { return completeEffectTrigger.get(); });
    properties.Read("ShowSelectsTrigger", [this] { return showSelectsTrigger.get(); });
    properties.Read("CakeToolList", [this] { return static_cast<Tracked*>(&cakeToolList); });
    properties.Write("CakeToolCollectionView", [this](CollectionView* view) { SetCakeToolCollectionView(view); });
    properties.Read("ShowCakeTool", [this] { return ShowCakeTool(); });
    properties.ReadWrite(
        "FocusToSelectIndex", [this] { return focusToSelectIndex; },
        [this](int index) { SetFocusToSelectIndex(index); });
    properties.Read("SprinkleInput", [this] { return static_cast<Tracked*>(sprinkleInput.get()); });
    // Takes the commands as they stand at this moment; one added afterwards is not published by
    // this call.
    for (const auto& [name, command] : commandByName)
        properties.Read(name, [command] { return command; });
}

void GameMenuViewModel::OnCreate() {
    instance = this;
    CreateCommands();
}

// `commands` owns the objects and `commandByName` holds plain pointers to them. Each command sits
// in its own allocation, so the pointers stay valid when the vector grows. Removing an entry from
// `commands` would leave a dangling pointer in the map.
void GameMenuViewModel::CreateCommands() {
    const auto add = [this](std::string name, std::function<void()> execute) {
        commands.push_back(std::make_unique<Command>(std::move(execute)));
        commandByName[std::move(name)] = commands.back().get();
    };
    add("BackHomeButton", [this] { BackHome(); });
    add("StartGameButton", [this] { StartGameByHand(); });
    add("NextStepButton", [this] { NextStep(); });
    add("RestartButton", [this] { RestartClick(); });
    // The state is looked up at the moment of the press, so the button does nothing when no state
    // offers a cover.
    add("CoverUpButton", [] {
        if (ICoverUpState* stencil = Game::GetState<ICoverUpState>())
            stencil->CoverUp();
    });
    // Opening and closing mirror each other: the small bubble picture goes away while the detail
    // screen is up and is asked for again afterwards. Both pass the same check, so a refused press
    // changes neither the screen nor the picture.
    add("OpenBubbleDetailCommand", [this] {
        if (!CanOpenBubbleDetail())
            return;
        PushScreen("StageDetail");
        SetShowBubbleImage(false);
    });
    add("CloseBubbleDetailCommand", [this] {
        if (!CanOpenBubbleDetail())
            return;
        PopScreen("StageDetail");
        SetShowBubbleImage(true);
    });
}

void GameMenuViewModel::OnStart() {
    // An exit through the consent tips still has to close the tracking records: first the step, if
    // one was recorded, then the level around it. AccountState replaces this callback once the
    // level is finished.
    TopGdprTips::SetOutGameLevelEnd([] {
        if (!BrightcaskHelper::lastStepID.empty())
            BrightcaskHelper::LevelStepEnd(BrightcaskHelper::lastStepID, BrightcaskHelper::LevelStepEndType::GDPR);
        BrightcaskHelper::LevelEnd(BrightcaskHelper::LevelEndType::ExitGamrByGDPR);
    });
    Input::SetMultiTouchEnabled(false);
    Voice::PlayBgMusic();
    Common::PlayBackground("BGM:001");
    PushScreen("MainMenu");
    Announce("CakeToolList");
    CreateSprinkleInput();
    SetShowSprinkleButton(false);
    Game::OnStateChangeCallBack.Add(this, &GameMenuViewModel::OnGameStateChanged);
    HideTutorialDuringOrderDetail();
    RegisterSource();
}

// From the moment the order detail is pushed until its panel has finished closing.
void GameMenuViewModel::HideTutorialDuringOrderDetail() {
    ScreenManager* screens = ScreenManager::Instance();
    if (!screens)
        return;
    // Captures nothing and is copied into both callbacks, since they run long after this method
    // has returned. Hiding and showing pass the same key.
    const auto hide = [](bool hidden) {
        if (FingerTutorialGuide* guide = FingerTutorialGuide::Instance()) {
            guide->ForceHideFinger(hidden, "StageDetail");
            guide->ForceHideArrow(hidden, "StageDetail");
        }
    };
    screens->RegisterStateEvent("StageDetail", [hide] { hide(true); }, nullptr);
    screens->RegisterPanelEvent("StageDetail", nullptr, [hide] { hide(false); }, this);
}

// The pouring state is looked up anew for the press and for the release, so no pointer to a state
// is kept between them. If the state is gone by the release, nothing is called.
void GameMenuViewModel::CreateSprinkleInput() {
    sprinkleInput->PointDown.Add(this, [](SceneObject&, PointerEventData&) {
        if (IPourButtonState* sprinkle = Game::GetState<IPourButtonState>())
            sprinkle->SprinkleClick();
    });
    sprinkleInput->PointUp.Add(this, [](SceneObject&, PointerEventData&) {
        if (IPourButtonState* sprinkle = Game::GetState<IPourButtonState>())
            sprinkle->SprinkleClickUp();
    });
    Announce("SprinkleInput");
}

void GameMenuViewModel::OnDisable() {
    // Another menu may have registered itself in the meantime; its reference must survive this one
    // being disabled.
    if (instance == this)
        instance = nullptr;
}

void GameMenuViewModel::OnDestroy() {
    // Has to name the same object and method as the Add in OnStart, or the callback would stay
    // registered for a destroyed menu.
    Game::OnStateChangeCallBack.Remove(this, &GameMenuViewModel::OnGameStateChanged);
    ViewModel::OnDestroy();
}

// Having no current state counts as allowed here, because the cast of a null pointer gives null;
// SetShowRestartButton is stricter and refuses in that case.
bool GameMenuViewModel::ButtonsAllowed() const {
    return IsPanelOpened("GameMenu") && !dynamic_cast<AccountState*>(Game::GetCurrentState());
}

// Over the result the two buttons would lead out of a level that is already over.
void GameMenuViewModel::SetShowBackHomeButton(bool show) {
    // Only showing is checked; hiding goes through in any state. A refused request leaves the flag
    // as it was and does not turn it to false.
    if (show && !ButtonsAllowed())
        return;
    Set(showBackHomeButton, show, "ShowBackHomeButton");
}

// A state that cannot be restarted, such as the stencil, shows no Restart that would do nothing.
void GameMenuViewModel::SetShowRestartButton(bool show) {
    if (show && (!ButtonsAllowed() || !dynamic_cast<IRestartState*>(Game::GetCurrentState())))
        return;
    Set(showRestartButton, show, "ShowRestartButton");
}

// ShowCakeTool is computed and has no setter to report it, so it is announced by hand, after
// `inState` has its new value. Leaving the busy phase merely asks for the two buttons: over the
// result, for example, both setters still refuse.
void GameMenuViewModel::SetInState(bool busy) {
    inState = busy;
    Announce("ShowCakeTool");
    SetShowBackHomeButton(!busy);
    SetShowRestartButton(!busy);
}

bool GameMenuViewModel::EnableAutoShape() const {
    return GameConfig::enableAutoShape;
}

void GameMenuViewModel::SetEnableAutoShape(bool enable) {
    GameConfig::enableAutoShape = enable;
}

InputGetter* GameMenuViewModel::ScreenToolInputGetter() const {
    return screenToolInput ? screenToolInput->Object().Get<InputGetter>() : nullptr;
}

// A character key without a row in the table gives an empty path.
std::string GameMenuViewModel::StageLevelHeadIcon() {
    const CharactersTemplate* row = CharactersTemplate::Tem(Data().CurrentCharacterKey());
    return row ? row->HeadIconPath : std::string();
}

// False means either that no browser state was found or that it declined to start; callers then
// leave the menu untouched and may try again.
bool GameMenuViewModel::TryStartLevel() {
    LevelBrowserState* browser = Game::GetState<LevelBrowserState>();
    return browser && browser->StartGame();
}

// Asks again in each frame until a level starts, then `enteredGame` ends the attempts. Nothing in
// this class resets the flag, so after a return to the browser the next level comes from
// StartGameByHand.
void GameMenuViewModel::OnUpdate() {
    if (enteredGame || !TryStartLevel())
        return;
    enteredGame = true;
    OnLevelStarted();
    BrightcaskHelper::LevelStart(BrightcaskHelper::startType);
    StartRoutine(ShowOrderDetail());
}

// Shared by both ways of starting. The "GameMenu" panel is what ButtonsAllowed looks for, so
// without this push Back-home and Restart would stay hidden. LevelOpen is reported here, before
// the callers report LevelStart.
void GameMenuViewModel::OnLevelStarted() {
    isBack = false;
    PushScreen("GameMenu");
    BrightcaskHelper::LevelOpen();
}

// Differs from the start in OnUpdate by its reporting: the start type is fixed to MainMenuEnter
// and the level key is sent to the analytics as well.
void GameMenuViewModel::StartGameByHand() {
    if (!TryStartLevel())
        return;
    OnLevelStarted();
    BrightcaskHelper::LevelStart(BrightcaskHelper::LevelStartType::MainMenuEnter);
    FacebookEventHelper::TrackLevelStart(Data().CurrentLevelKey(), -1);
    StartRoutine(ShowOrderDetail());
}

// The flag is the guard against a double press: it is cleared before the state switch, so a second
// call returns at once and the level end is not reported twice.
void GameMenuViewModel::BackHome() {
    if (!showBackHomeButton)
        return;
    isBack = true;
    SetShowBackHomeButton(false);
    Game::SwitchState<LevelBrowserState>();
    if (LevelBrowserState* browser = Game::GetState<LevelBrowserState>())
        browser->RestartLevel();
    PopScreen("GameMenu");
    BrightcaskHelper::LevelEnd(BrightcaskHelper::LevelEndType::ExitGame);
    BrightcaskHelper::LevelClose();
}

// Works once per showing of the button, since it hides Next at the end. In the shape step with
// automatic cutting on and a tool present, the press starts the drag and the step is not left from
// here; otherwise the next step is forced. The shape step also takes Back-home and Restart away.
void GameMenuViewModel::NextStep() {
    if (!showNextButton)
        return;
    if (auto* shape = dynamic_cast<ShapeState*>(Game::GetCurrentState())) {
        if (GameConfig::enableAutoShape && shape->shapeTool)
            shape->shapeTool->AutoDrag();
        else
            EnterGameState::NextStepForce();
        SetShowBackHomeButton(false);
        SetShowRestartButton(false);
    } else {
        EnterGameState::NextStepForce();
    }
    SetShowNextButton(false);
}

// The flag and the state are both checked, as the state may have changed since the button was
// shown. The state is restarted before the flash begins.
void GameMenuViewModel::RestartClick() {
    auto* restartable = dynamic_cast<IRestartState*>(Game::GetCurrentState());
    if (!showRestartButton || !restartable)
        return;
    restartable->RestartState();
    RestartEffect();
}

// The interstitial follows the flash: 0.1 s in, 0.2 s hold and 0.1 s out put it at 0.4 s.
void GameMenuViewModel::RestartEffect() {
    const auto interstitial = [] {
        AdsManager::ShowChartBoost(AdsManager::EInterstitialType::RestartState, nullptr, nullptr);
    };
    // Without an image the same 0.4 s pass before the ad, so its timing does not depend on the
    // view.
    if (!splashImage) {
        Tweens::After(*this, flashInTime + flashHoldTime + flashOutTime, interstitial);
        return;
    }
    Graphic& image = *splashImage;
    const auto alpha = [&image](float value) { image.SetColor(Color::white.WithAlpha(value)); };
    // The rise begins at the alpha the image has now. If that is 0.5, it goes from 0.5 to 1 in 0.1
    // s and does not jump back to 0 first.
    Tweens::Chain(*this)
        .Then(Tweens::Value(image, image.Alpha(), 1.f, flashInTime, alpha))
        .ThenWait(flashHoldTime)
        .Then(Tweens::Value(image, 1.f, 0.f, flashOutTime, alpha))
        .ThenCall(interstitial);
}

// The setters judge by Game::GetCurrentState(), not by `newState`, so the two requests for
// EnterGameState can still be refused. A null `newState` fails the casts and gets just the common
// clean-up at the end.
void GameMenuViewModel::OnGameStateChanged(BaseGameState* /*oldState*/, BaseGameState* newState) {
    if (dynamic_cast<EnterGameState*>(newState)) {
        SetShowBackHomeButton(true);
        SetShowRestartButton(true);
    }
    // The list is emptied on the way to the browser and not on entering the result, because
    // AccountState::GetStar still counts it there.
    if (dynamic_cast<LevelBrowserState*>(newState))
        completedStepList.clear();
    if (dynamic_cast<AccountState*>(newState))
        SetShowOrderBubble(false);
    // Next never carries over into another state; the new one has to ask for it again.
    SetShowNextButton(false);
    ClearReactions();
}

// The player's current level is refreshed before the browser restarts, and the routine ends a
// frame later. The star count has no influence here.
Routine GameMenuViewModel::FinishLevel(int /*star*/) {
    GlobalManager::Instance().GetManager<PlayerManager>(true).RefreshCurrentLevel();
    if (LevelBrowserState* browser = Game::GetState<LevelBrowserState>())
        browser->RestartLevel();
    co_await NextFrame();
}

VELMORA_COMPONENT(GameMenuViewModel);

} // namespace velmora
