#pragma once

#include "engine/ui/binding/BindingTrigger.h"
#include "engine/ui/binding/CollectionView.h"
#include "engine/ui/binding/Command.h"
#include "engine/ui/binding/ObservableList.h"
#include "engine/ui/binding/ViewModel.h"
#include "framework/input/BindingInputGetter.h"
#include "screens/items/CakeToolModel.h"

#include <map>
#include <memory>
#include <vector>

namespace velmora {

class BaseGameState;
class BubbleImageGet;
class CakeRoot;
class Graphic;
class IPressSelectaleState;
class ISelectaleState;
class InputGetter;
class MeshRenderer;
class Texture;
struct StepDefine;

/// The cake scene's in-game menu: it starts the first level once its cake stands on the turntable, owns the buttons
/// (Back-home, Start, Next, Restart, Cover-up, Sprinkle) and the rules for showing them, flashes the screen on
/// Restart, takes the player back to the level browser, lets the guest react to the work, records the steps done well
/// and shows the guest's order. One per cake scene, living as long as it; the game flow and the decorating states
/// drive it through `Instance`, the view binds it by name as "GameMenuViewModel".
class GameMenuViewModel : public ViewModel {
public:
    enum class EmojiType { Bad = 1, Normal = 2, Nice = 3 };

    /// The registered menu, or the first found in the scene; logs and answers null outside the cake scene.
    static GameMenuViewModel* Instance();

    void Describe(Fields& fields) override;

    bool ShowBackHomeButton() const { return showBackHomeButton; }
    bool ShowRestartButton() const { return showRestartButton; }
    bool ShowNextButton() const { return showNextButton; }
    bool ShowCoverUpButton() const { return showCoverUpButton; }
    bool ShowSprinkleButton() const { return showSprinkleButton; }
    bool ShowSprinkleButtonText() const { return showSprinkleButtonText; }
    /// True is taken only while the "GameMenu" panel is open and the result is not showing.
    void SetShowBackHomeButton(bool show);
    void SetShowRestartButton(bool show);
    void SetShowNextButton(bool show) { Set(showNextButton, show, "ShowNextButton"); }
    void SetShowCoverUpButton(bool show) { Set(showCoverUpButton, show, "ShowCoverUpButton"); }
    void SetShowSprinkleButton(bool show) { Set(showSprinkleButton, show, "ShowSprinkleButton"); }
    void SetShowSprinkleButtonText(bool show) { Set(showSprinkleButtonText, show, "ShowSprinkleButtonText"); }
    bool InState() const { return inState; }
    /// A step's busy phase hides the item bar, Back-home and Restart.
    void SetInState(bool busy);
    bool EnableAutoShape() const;
    void SetEnableAutoShape(bool enable);
    /// The full-screen element that the drag tools listen to, when the view has handed one over.
    InputGetter* ScreenToolInputGetter() const;
    /// The head picture of the guest whose order is played, or "" without one; the result shows it too.
    static std::string StageLevelHeadIcon();

    /// The Next button: in the shape step it may start the automatic cut instead of leaving the step.
    void NextStep();
    void RestartClick();
    void RestartEffect();
    void BackHome();
    void StartGameByHand();
    void OnGameStateChanged(BaseGameState* oldState, BaseGameState* newState);
    /// Builds the item bar for a decorating state that offers items, or hides it (null).
    void PushTool(ISelectaleState* colorToolState);
    ISelectaleState* CurColorToolState() const { return curColorToolState; }
    /// Makes the item the selected one; `isPress` marks a held item, which reaches its state as a press instead.
    void OnSelectToolItem(CakeToolModel* model, bool isPress);
    ObservableList<CakeToolModel>& CakeToolList() { return cakeToolList; }
    CakeToolModel* LastCakeTool() const { return lastCakeTool.Get(); }
    /// The bar shows for a pushed state with two items or more, outside a step's busy phase.
    bool ShowCakeTool() const;
    int FocusToSelectIndex() const { return focusToSelectIndex; }
    void SetFocusToSelectIndex(int index);
    /// Takes the view that the bar's list binder shows, and installs the bar's order on it.
    void SetCakeToolCollectionView(CollectionView* view);
    CollectionView* CakeToolCollectionView() const { return cakeToolCollectionView.Get(); }
    void RefreshCakeToolCollectionView();
    static int SortCakeToolItem(const CakeToolModel& left, const CakeToolModel& right);
    static bool FilterCakeToolItem(const CakeToolModel& item);
    int TotalNewUnlockCount() const { return totalNewUnlockCount; }
    /// The pour button's channel.
    BindingInputGetter& SprinkleInput() const { return *sprinkleInput; }
    Routine FinishLevel(int star);

    /// The guest's face for the step as a whole, once per type and step; it also counts the step as done well.
    void PlayEmojiEffect(EmojiType type, const StepDefine* step);
    /// A small right or wrong effect each time the step's progress passes one more threshold.
    void PlayGameProcessEmojiEffect(EmojiType type, float ratio);
    /// The same where right and wrong progress are measured at once, so that painting right again after a wrong
    /// stretch does not replay the right effects already earned.
    void PlayOverlayableGameProcessEmojiEffect(EmojiType type, float ratio, float otherRatio);
    void RemoveStateStepList(const StepDefine* step);
    void CompleteStateStep(const StepDefine* step);
    const std::vector<const StepDefine*>& CompletedStepList() const { return completedStepList; }
    const std::string& EmojiParticle() const { return emojiParticle; }
    const std::string& GameProcessParticle() const { return gameProcessParticle; }

    /// Builds the level's finished cake on the bubble's own cake and photographs it for the order bubble.
    Routine LoadLevelTargetBubble(int level);
    void RefreshBg(int level);
    void SetBubbleDynamicEnable(bool enable) { bubbleDynamicEnabled = enable; }
    void DelayOpenBubbleImage();
    bool ShowOrderBubble() const { return showOrderBubble; }
    void SetShowOrderBubble(bool show);
    bool ShowBubbleImage() const { return showBubbleImage; }
    void SetShowBubbleImage(bool show);

    static inline Ref<GameMenuViewModel> instance;

    Ref<SceneObject> raycaster;
    Ref<CakeRoot> bubbleCakeRoot;
    Ref<BubbleImageGet> bubbleGet;
    Ref<MeshRenderer> bgMeshRenderer;
    Ref<Component> screenToolInput;

    bool isBack = false;
    bool changeTool = false;
    bool bubbleDynamicEnabled = false;
    bool enteredGame = false;

protected:
    void Publish(PropertyTable& properties) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr float flashInTime = 0.1f;
    static constexpr float flashHoldTime = 0.2f;
    static constexpr float flashOutTime = 0.1f;
    static constexpr float orderDetailTime = 2.f;
    static constexpr float orderDetailSettleTime = 0.5f;
    static constexpr float bubbleOpenDelay = 1.f;
    static constexpr int orderPictureSize = 768;
    static constexpr int maxParticleDraws = 5;

    static constexpr float showSelectsResetDelay = 0.1f;
    static constexpr float showSelectsSetDelay = 0.3f;

    void CreateCommands();
    void CreateSprinkleInput();
    void HideTutorialDuringOrderDetail();
    CakeToolModel& AddToolModel(const AssetRef<Asset>& item, ISelectaleState& state, int position, bool& goldSeen);
    void AddPlaceholder();
    Routine ShowSelects();
    /// Tells whether the level browser switched to the level.
    bool TryStartLevel();
    void OnLevelStarted();
    bool ButtonsAllowed() const;
    void ClearReactions();
    int ThresholdLevel(float ratio) const;
    bool CanOpenBubbleDetail() const;
    Routine ShowOrderDetail();
    void SetRaycasterActive(bool active);

    ISelectaleState* curColorToolState = nullptr;
    IPressSelectaleState* pressState = nullptr;
    ObservableList<CakeToolModel> cakeToolList;
    Ref<CollectionView> cakeToolCollectionView;
    Ref<CakeToolModel> lastCakeTool;
    int focusToSelectIndex = 0;
    int totalNewUnlockCount = 0;
    std::unique_ptr<BindingInputGetter> sprinkleInput = std::make_unique<BindingInputGetter>();
    bool showBackHomeButton = false;
    bool showRestartButton = false;
    bool showNextButton = false;
    bool showCoverUpButton = false;
    bool showSprinkleButton = false;
    bool showSprinkleButtonText = false;
    bool inState = false;
    bool settingPanelOpend = false;
    int playerCoins = 0;

    std::string emojiParticle;
    std::string gameProcessParticle;
    std::vector<float> gameProcessEmojiRatio{0.1f, 0.5f, 0.99f};
    std::map<EmojiType, int> gameProcessEmojiPlayedCountDic;
    std::vector<EmojiType> stepPlayedEmojiList;
    std::vector<const StepDefine*> completedStepList;

    AssetRef<Asset> orderTarget;
    bool showOrderBubble = false;
    bool showBubbleImage = false;
    bool showBubbleDetail = false;

    Ref<Graphic> splashImage;
    std::unique_ptr<BindingTrigger> showBubbleImageTrigger = std::make_unique<BindingTrigger>();
    std::unique_ptr<BindingTrigger> completeEffectTrigger = std::make_unique<BindingTrigger>();
    std::unique_ptr<BindingTrigger> showSelectsTrigger = std::make_unique<BindingTrigger>();
    std::vector<std::unique_ptr<Command>> commands;
    std::map<std::string, Command*> commandByName;
};

} // namespace velmora
