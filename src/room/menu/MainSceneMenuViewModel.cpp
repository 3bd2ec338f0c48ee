/*
 * Directs the room from scene start to the next level load. OnStart furnishes and opens the room,
 * then StartGuestTimeLine picks build mode after a just finished day level, or else the guest
 * queue. EnterBuild and EnterGuest switch menu, camera setting and nav items together and block
 * input while the camera moves. The level keys are read once, on the first entry, and enteredMain
 * tells that entry from later returns. Views reach the state and the buttons through the published
 * properties.
 */
#include "room/menu/MainSceneMenuViewModel.h"

#include "cake/body/CakeRoot.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/binding/PropertyTable.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/Canvas.h"
#include "flow/items/UnlockManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/scenes/LevelLoaderManager.h"
#include "flow/settings/GameConfig.h"
#include "framework/helpers/GameUtil.h"
#include "framework/input/InputBloker.h"
#include "framework/screens/ScreenManager.h"
#include "framework/text/Common.h"
#include "framework/ui/BubbleImageGet.h"
#include "room/camera/CameraControl.h"
#include "room/decoration/BuildingManager.h"
#include "room/guests/GuestManager.h"
#include "room/hub/P000_MainScene.h"
#include "room/wanderers/NavMoveItemManager.h"
#include "services/ads/AdsManager.h"
#include "services/consent/TopGdprTips.h"
#include "services/tracking/BrightcaskHelper.h"
#include "tables/LevelTemplate.h"

#include <charconv>

namespace velmora {
namespace {

constexpr const char* buildSystemKey = "_BuildSystem";
constexpr const char* cakeScene = "GameScene";
constexpr const char* music = "BGM:009";
/// "GuestToBuild" from its middle puts the camera at the build view at once.
constexpr float buildViewAtOnce = 0.5f;

int LevelId(const std::string& key) {
    int id = 0;
    // Only digits at the start count: "12" gives 12, and a key that does not begin with a number
    // leaves 0, the value that vipLevelKey uses for no VIP level.
    std::from_chars(key.data(), key.data() + key.size(), id);
    return id;
}

template <class T>
T* SceneComponent(const char* objectName) {
    SceneObject* object = World::Find(objectName);
    return object ? object->Get<T>() : nullptr;
}

} // namespace

void MainSceneMenuViewModel::Describe(Fields& fields) {
    fields("guestToBuildAnimLength", guestToBuildAnimLength);
    fields("navItemManager", navItemManager);
    fields("buildManager", buildManager);
    fields("guestViewModel", guestViewModel);
    fields("cameraControl", cameraControl);
    fields("cameraAnimator", cameraAnimator);
    fields("bubbleCakeRoot", bubbleCakeRoot);
    fields("bubbleGet", bubbleGet);
}

// The names must match those passed to Set and Announce, which report a change by name. The four
// buttons read as null until OnStart has made the commands.
void MainSceneMenuViewModel::Publish(PropertyTable& properties) {
    properties.Read("NormalLevelBubbleImage", [this] { return AssetRef<Asset>(normalLevelBubbleImage); });
    properties.Write("NormalLevelBubbleImage",
                     [this](AssetRef<Texture> picture) { SetBubbleImage(std::move(picture)); });
    properties.Read("ShowBubbleImage", [this] { return showBubbleImage; });
    properties.Write("ShowBubbleImage", [this](bool show) { SetShowBubbleImage(show); });
    properties.Read("ShowBubbleImageTrigger", [this] { return static_cast<Tracked*>(&showBubbleImageTrigger); });
    properties.Read("NextLevelKey", [this] { return nextLevelKey; });
    properties.Read("ShowStartButton", [this] { return showStartButton; });
    properties.Write("ShowStartButton", [this](bool show) { SetShowStartButton(show); });
    properties.Read("ShowBuildButton", [this] { return ShowBuildButton(); });
    properties.Read("IsUnlockBuild", [] { return IsUnlockBuild(); });
    properties.Field("ShowVIP", showVIP);
    properties.Write("JX", [this](Component* marker) { SetMarker(marker); });
    properties.Read("BuildButton", [this] { return static_cast<Tracked*>(buildButton.get()); });
    properties.Read("StartButton", [this] { return static_cast<Tracked*>(startButton.get()); });
    properties.Read("GetVIPLevelButton", [this] { return static_cast<Tracked*>(getVIPLevelButton.get()); });
    properties.Read("SkipVIPButton", [this] { return static_cast<Tracked*>(skipVIPButton.get()); });
}

MainSceneMenuViewModel* MainSceneMenuViewModel::Instance() {
    if (!instance)
        instance = World::FindComponent<MainSceneMenuViewModel>();
    if (!instance)
        Log::Error("Can not find MainSceneMenuViewModel instance");
    return instance.Get();
}

bool MainSceneMenuViewModel::IsUnlockBuild() {
    return GameConfig::enableBuildSystem && UnlockManager::Instance().IsUnlock(buildSystemKey);
}

void MainSceneMenuViewModel::OnCreate() {
    instance = this;
}

void MainSceneMenuViewModel::OnStart() {
    BrightcaskHelper::startType = BrightcaskHelper::LevelStartType::MainMenuEnter;
    AdsManager::ShowBanner();
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->OnStateChangedEvent.Add(this, &MainSceneMenuViewModel::Instance_OnStateChangedEvent);
    Common::PlayBackground(music);
    if (SceneObject* base = World::Find(P000_MainScene::objectName))
        mainScene = base->Get<P000_MainScene>();
    GlobalManager& managers = GlobalManager::Instance();
    // Both managers must be set before StartGuestTimeLine, whose first entry reads the level and
    // the record through them.
    dataManager = &managers.GetManager<DataManager>();
    playerManager = &managers.GetManager<PlayerManager>();
    if (buildManager)
        buildManager->SetBuildByData();
    if (mainScene)
        mainScene->UnlockRoomByData();
    StartGuestTimeLine();
    buildButton = std::make_unique<Command>([this] { BuildClick(); });
    startButton = std::make_unique<Command>([this] { StartGame(); });
    getVIPLevelButton = std::make_unique<Command>([this] { GetVIPLevelClick(); });
    skipVIPButton = std::make_unique<Command>([this] { SkipVIPClick(); });
    // nextLevelKey is filled by ReadFirstEntry inside StartGuestTimeLine, so the picture cannot be
    // started earlier.
    StartRoutine(LoadLevelTargetBubble(nextLevelKey));
    // Set only after the first StartGuestTimeLine, which takes the first-entry path while this is
    // false.
    enteredMain = true;
    // Registered last, when the commands and the opening state exist for the bindings to read.
    RegisterSource();
}

void MainSceneMenuViewModel::OnDestroy() {
    ViewModel::OnDestroy();
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->OnStateChangedEvent.Remove(this, &MainSceneMenuViewModel::Instance_OnStateChangedEvent);
}

void MainSceneMenuViewModel::SetShowBubbleImage(bool show) {
    if (!Set(showBubbleImage, show, "ShowBubbleImage"))
        return;
    showBubbleImageTrigger.Reset();
    if (show)
        showBubbleImageTrigger.Set();
}

void MainSceneMenuViewModel::SetShowStartButton(bool show) {
    Set(showStartButton, show, "ShowStartButton");
    // ShowBuildButton is derived from the Start flag and has no storage of its own, so its change
    // has to be announced here.
    Announce("ShowBuildButton");
}

void MainSceneMenuViewModel::HideMenuOnGuestEnter() {
    SetShowStartButton(false);
    SetShowVIP(false);
}

void MainSceneMenuViewModel::StartGuestTimeLine() {
    SetShowStartButton(false);
    SetShowVIP(false);
    if (!enteredMain && ReadFirstEntry()) {
        if (cameraAnimator)
            cameraAnimator->Play(guestToBuild, 0, buildViewAtOnce);
        EnterBuild();
        return;
    }
    // On the first entry the clip is put at its end, so the camera is with the guests at once; on
    // a return it plays from its start.
    if (cameraAnimator)
        cameraAnimator->Play(buildToGuest, 0, enteredMain ? 0.f : 1.f);
    // vipLevelKey keeps its value after the offer is used or skipped; VIPValid is asked afresh
    // because both of those mark the level invalid.
    const bool isVIP = vipLevelKey != 0 && dataManager->VIPValid(vipLevelKey);
    if (guestViewModel)
        guestViewModel->StartGuestTimeLine(enteredMain, isVIP);
    EnterGuest();
    SetShowStartButton(false);
    SetShowVIP(false);
}

bool MainSceneMenuViewModel::ReadFirstEntry() {
    nextLevelKey = playerManager->playerData()->currentLevel;
    dataManager->GetLevelTemplateData(nextLevelKey);
    if (const LevelTemplate* vip = dataManager->GetSlotVIPLevelTemplateData(nextLevelKey))
        if (dataManager->VIPValid(LevelId(vip->key)))
            vipLevelKey = LevelId(vip->key);
    const int lastLevel = dataManager->CurrentLevelKey();
    const LevelTemplate* last = lastLevel == 0 ? nullptr : LevelTemplate::Tem(lastLevel);
    const bool finishedDayLevel =
        last && dataManager->CurrentGameStateType() == GameStateType::Finish && last->DaySlot != 0;
    // Such a level unlocks the build system for good, even if OpensInBuild then sends the player
    // to the guests.
    if (finishedDayLevel)
        UnlockManager::Instance().SetPermanentUnlock(buildSystemKey, true);
    return finishedDayLevel && OpensInBuild();
}

// Offers whose keys are all empty texts mean that there is nothing left to furnish.
bool MainSceneMenuViewModel::OpensInBuild() const {
    if (!GameConfig::enableBuildSystem)
        return false;
    const auto& keys = playerManager->playerData()->buildChooseKey;
    // An empty list means that no offers are stored yet, so build mode opens. Two empty keys keep
    // it shut, while one empty key beside "Table_Chair_02" opens it.
    return keys.empty() || std::any_of(keys.begin(), keys.end(), [](const std::string& key) { return !key.empty(); });
}

void MainSceneMenuViewModel::EnterBuild() {
    mode = MainSceneState::build;
    // OpenBuild has to hook the panel's events before SwitchMenu pushes the panel, because the
    // enter event is what fills in the offers.
    if (mainScene)
        mainScene->OpenBuild();
    SwitchMenu(true);
    if (cameraControl)
        cameraControl->SwitchSetting(MainSceneState::build);
    if (guestViewModel)
        guestViewModel->ClearGuests();
    if (cameraAnimator) {
        cameraAnimator->SetEnabled(true);
        // The animator runs for the length of the move and is then switched off; EnterGuest turns
        // it on again. The callback holds its own Ref and tests it, as the animator may be gone by
        // then.
        const Ref<Animator> animator = cameraAnimator;
        Tweens::After(*this, guestToBuildAnimLength, [animator] {
            if (animator)
                animator->SetEnabled(false);
        });
    }
    if (navItemManager)
        navItemManager->SetNavItemsEnable(true);
    BlockInputDuringCameraMove();
}

void MainSceneMenuViewModel::EnterGuest() {
    mode = MainSceneState::guest;
    if (cameraAnimator)
        cameraAnimator->SetEnabled(true);
    SwitchMenu(false);
    if (cameraControl)
        cameraControl->SwitchSetting(MainSceneState::guest);
    if (navItemManager)
        navItemManager->SetNavItemsEnable(false);
    BlockInputDuringCameraMove();
}

void MainSceneMenuViewModel::SwitchMenu(bool build) {
    ScreenManager* screens = ScreenManager::Instance();
    if (!screens)
        return;
    const std::string leave = build ? guestMenu : buildMenu;
    const std::string show = build ? buildMenu : guestMenu;
    // The menu being left is popped before the other is pushed. The tests for open panels let a
    // repeated call change nothing, as when ClickBackToGuest enters guest mode twice.
    if (screens->IsPanelOpened(leave))
        screens->PopState(leave);
    if (!screens->IsPanelOpened(show))
        screens->PushState(show);
}

void MainSceneMenuViewModel::BlockInputDuringCameraMove() {
    if (InputBloker* blocker = InputBloker::Instance())
        blocker->SetInputBlockState(InputBlockType::GuestCameraSwitch);
    // The block is lifted after guestToBuildAnimLength, 1.32 seconds by default, the same time
    // after which EnterBuild switches the animator off.
    StartRoutine(DelayEnableInput(guestToBuildAnimLength));
}

Routine MainSceneMenuViewModel::DelayEnableInput(float seconds) {
    co_await Seconds(seconds);
    if (InputBloker* blocker = InputBloker::Instance())
        blocker->RemoveInputBlockState(InputBlockType::GuestCameraSwitch);
}

void MainSceneMenuViewModel::BuildClick() {
    if (cameraAnimator)
        cameraAnimator->Play(guestToBuild);
    EnterBuild();
}

void MainSceneMenuViewModel::StartGame() {
    LeaveRoom();
    LoadLevel(nextLevelKey, normalCharacterKey);
}

void MainSceneMenuViewModel::LeaveRoom() {
    // Takes off the action that P000_MainScene set at its start, which would otherwise remain
    // after the room is gone.
    TopGdprTips::RemoveOutGameLevelEnd();
    GameUtil::HideCrossPromoView();
    openedJXGame = false;
}

void MainSceneMenuViewModel::LoadLevel(int level, const std::string& character) {
    // LoadScene is given only the scene's name, so level and character must be in the data manager
    // before it is called.
    dataManager->SetCurrentLevelKey(level);
    dataManager->SetCurrentCharacterKey(character);
    LevelLoaderManager::LoadScene(cakeScene);
}

void MainSceneMenuViewModel::ClickBackToGuest() {
    // EnterGuest comes first because it switches on the animator, which EnterBuild's delay had
    // switched off, before the clip is played.
    EnterGuest();
    if (cameraAnimator)
        cameraAnimator->Play(buildToGuest, 0, 0.f);
    StartGuestTimeLine();
}

void MainSceneMenuViewModel::GetVIPLevelClick() {
    // The advert may close after the menu has been destroyed, so the callback holds a Ref and
    // tests it instead of using this.
    const Ref<MainSceneMenuViewModel> menu = this;
    AdsManager::ShowRewardAds(AdsManager::ERewardVideoType::WatchVideoUnlockVIPLevel, true, {}, [menu](bool reward) {
        if (menu)
            menu->OnVIPAdvertClosed(reward);
    });
}

void MainSceneMenuViewModel::OnVIPAdvertClosed(bool reward) {
    if (!reward)
        return;
    LeaveRoom();
    dataManager->SetVIPInvalid(vipLevelKey);
    LoadLevel(vipLevelKey, vipCharacterKey);
}

void MainSceneMenuViewModel::SkipVIPClick() {
    dataManager->SetVIPInvalid(vipLevelKey);
    if (guestViewModel)
        guestViewModel->VIPGoAway();
}

void MainSceneMenuViewModel::SetMarker(Component* marker) {
    if (!marker)
        return;
    jxImage = marker->Object().Get<UiImage>();
    // The guest menu may already be on top when its marker is bound, with no further state change
    // to show the view, so the check is run once by hand.
    Instance_OnStateChangedEvent();
}

void MainSceneMenuViewModel::Instance_OnStateChangedEvent() {
    ScreenManager* screens = ScreenManager::Instance();
    const bool menuOnTop = screens && screens->IsTopMenu(guestMenu);
    // openedJXGame lets the handler act on changes only. The view opens once the guest menu is on
    // top and marker, canvas and camera are all there; until then each later call tries again. It
    // is hidden once, when another screen takes the top.
    if (!openedJXGame) {
        auto* canvas = SceneComponent<Canvas>("Canvas");
        auto* camera = SceneComponent<Camera>("UICamera");
        if (menuOnTop && jxImage && canvas && camera) {
            openedJXGame = true;
            GameUtil::ShowCrossPromoView(*jxImage, *canvas, *camera, GameUtil::CrossHorizontalType::Right,
                                         GameUtil::CrossVerticalType::Middle);
        }
    } else if (!menuOnTop) {
        openedJXGame = false;
        GameUtil::HideCrossPromoView();
    }
}

Routine MainSceneMenuViewModel::LoadLevelTargetBubble(int level) {
    if (!bubbleCakeRoot || !bubbleGet)
        co_return;
    // An ordered level without a definition leaves the bubble empty.
    const AssetRef<LevelDefineAsset> define = dataManager->GetLevel(level);
    if (!define)
        co_return;
    co_await bubbleCakeRoot->GenerateCake(define, true);
    // Generating the cake may take a while, so bubbleGet is tested again after the wait.
    if (bubbleGet)
        SetBubbleImage(bubbleGet->SaveImageCustomSize2D(bubblePictureSize, bubblePictureSize));
}

void MainSceneMenuViewModel::SetBubbleImage(AssetRef<Texture> picture) {
    normalLevelBubbleImage = std::move(picture);
    Announce("NormalLevelBubbleImage");
}

VELMORA_COMPONENT(MainSceneMenuViewModel);

} // namespace velmora
