#pragma once

#include "engine/scene/Asset.h"
#include "engine/ui/binding/BindingTrigger.h"
#include "engine/ui/binding/Command.h"
#include "engine/ui/binding/ViewModel.h"
#include "room/menu/MainSceneState.h"

#include <memory>
#include <string>

namespace velmora {

class Animator;
class BubbleImageGet;
class BuildingManager;
class CakeRoot;
class CameraControl;
class DataManager;
class GuestManager;
class NavMoveItemManager;
class P000_MainScene;
class PlayerManager;
class Texture;
class UiImage;

/// The room menu's view model, which directs the room: it furnishes the room and opens its rooms when the scene
/// starts, decides between guest and build mode, starts the guest queue, makes the picture of the ordered cake, and
/// publishes Build, Start and the VIP guest's two choices. One per room scene, for as long as the scene.
class MainSceneMenuViewModel : public ViewModel {
public:
    static constexpr const char* BindName = "MainSceneMenuViewModel";
    static constexpr int bubblePictureSize = 768;

    void Describe(Fields& fields) override;
    std::string_view SourceName() const override { return BindName; }

    /// The live menu, else the scene's, else null with an error.
    static MainSceneMenuViewModel* Instance();

    void StartGame();
    void ClickBackToGuest();
    void HideMenuOnGuestEnter();

    bool ShowBubbleImage() const { return showBubbleImage; }
    /// A change fires the bubble's trigger afresh when it comes on.
    void SetShowBubbleImage(bool show);
    bool ShowStartButton() const { return showStartButton; }
    void SetShowStartButton(bool show);
    bool ShowVIP() const { return showVIP; }
    void SetShowVIP(bool show) { Set(showVIP, show, "ShowVIP"); }
    bool ShowBuildButton() const { return IsUnlockBuild() && showStartButton; }
    static bool IsUnlockBuild();
    int NextLevelKey() const { return nextLevelKey; }
    int VipLevelKey() const { return vipLevelKey; }
    MainSceneState Mode() const { return mode; }
    const AssetRef<Texture>& NormalLevelBubbleImage() const { return normalLevelBubbleImage; }
    BindingTrigger& ShowBubbleImageTrigger() { return showBubbleImageTrigger; }
    Command* BuildButton() const { return buildButton.get(); }
    Command* GetVIPLevelButton() const { return getVIPLevelButton.get(); }
    Command* SkipVIPButton() const { return skipVIPButton.get(); }

    float guestToBuildAnimLength = 1.32f;
    Ref<NavMoveItemManager> navItemManager;
    Ref<BuildingManager> buildManager;
    Ref<GuestManager> guestViewModel;
    Ref<CameraControl> cameraControl;
    Ref<Animator> cameraAnimator;
    Ref<CakeRoot> bubbleCakeRoot;
    Ref<BubbleImageGet> bubbleGet;
    std::string vipCharacterKey;
    std::string normalCharacterKey;

protected:
    void Publish(PropertyTable& properties) override;

private:
    static constexpr const char* guestToBuild = "GuestToBuild";
    static constexpr const char* buildToGuest = "BuildToGuest";
    static constexpr const char* guestMenu = "MainSceneMenu";
    static constexpr const char* buildMenu = "BuildChoosePanel";

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void StartGuestTimeLine();
    /// On the first entry: the next level, the VIP offer, and whether the level just finished opens build mode.
    bool ReadFirstEntry();
    bool OpensInBuild() const;
    void EnterBuild();
    void EnterGuest();
    void SwitchMenu(bool build);
    void BlockInputDuringCameraMove();
    void BuildClick();
    void GetVIPLevelClick();
    void OnVIPAdvertClosed(bool reward);
    void SkipVIPClick();
    /// What goes before any scene load from this menu: the consent banner's action and the cross-promotion view.
    void LeaveRoom();
    void LoadLevel(int level, const std::string& character);
    void SetBubbleImage(AssetRef<Texture> picture);
    void SetMarker(Component* marker);
    void Instance_OnStateChangedEvent();
    Routine DelayEnableInput(float seconds);
    Routine LoadLevelTargetBubble(int level);

    static inline Ref<MainSceneMenuViewModel> instance;

    BindingTrigger showBubbleImageTrigger;
    AssetRef<Texture> normalLevelBubbleImage;
    bool showBubbleImage = false;
    int vipLevelKey = 0;
    int nextLevelKey = 0;
    bool showStartButton = false;
    Ref<UiImage> jxImage;
    bool showVIP = false;
    std::unique_ptr<Command> buildButton;
    std::unique_ptr<Command> startButton;
    std::unique_ptr<Command> getVIPLevelButton;
    std::unique_ptr<Command> skipVIPButton;
    DataManager* dataManager = nullptr;
    PlayerManager* playerManager = nullptr;
    Ref<P000_MainScene> mainScene;
    bool enteredMain = false;
    bool openedJXGame = false;
    MainSceneState mode = MainSceneState::guest;
};

} // namespace velmora
