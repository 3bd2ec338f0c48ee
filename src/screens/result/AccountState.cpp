/*
 * Runs the end of a level: it records the result, lets the player decorate if the level has
 * something for it, then photographs the cake and opens the result screen. EnterState closes the
 * level first and then takes one of two paths, which meet in OpenAccountView: directly, or after
 * the decorate panel has been left. The star count comes from the steps the in-game menu has
 * collected, so that list must still be filled at this point. `accountCount` picks the particle
 * effect for the current result and moves on in LeaveState, once the effect has been stopped.
 */
#include "screens/result/AccountState.h"

#include "cake/paint/SnapShot.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "flow/game/CameraController.h"
#include "flow/game/LevelBrowserState.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/settings/GameConfig.h"
#include "framework/helpers/GameUtil.h"
#include "framework/screens/ScreenManager.h"
#include "framework/text/Common.h"
#include "room/decorate/DecorateView.h"
#include "room/decorate/DecorateViewModel.h"
#include "screens/menu/GameMenuViewModel.h"
#include "screens/result/AccountViewModel.h"
#include "services/ads/AdsBridge.h"
#include "services/analytics/FacebookEventHelper.h"
#include "services/consent/TopGdprTips.h"
#include "services/tracking/BrightcaskHelper.h"

namespace velmora {
namespace {

// One shared action, so that removing it later always finds the one that was set.
const std::function<void()>& HideCrossPromoAction() {
    // Built on first use and never destroyed, so the returned reference stays valid even while the
    // program shuts down.
    [[clang::no_destroy]] static const std::function<void()> action = [] { GameUtil::HideCrossPromoView(); };
    return action;
}

// Inactive children are searched too, so an effect that is switched off in its template is still
// found; EffectInstance and SnapShotShow activate it afterwards.
ParticleSystem* ParticleOf(SceneObject& object) {
    return object.GetInChildren<ParticleSystem>(Inactive::Include);
}

} // namespace

void AccountState::Describe(Fields& fields) {
    fields("game", game);
    fields("viewPos", viewPos);
    fields("snapshotParticlePre", snapshotParticlePre);
    fields("accountSceneParticles", accountSceneParticles);
    fields("accountUIParticles", accountUIParticles);
}

// The instance lists get the length of their template lists, so that one index serves both. The
// panel may not exist yet, in which case Panel looks for it later.
void AccountState::OnCreate() {
    dataManager = &GlobalManager::Instance().GetManager<DataManager>(true);
    playerManager = &GlobalManager::Instance().GetManager<PlayerManager>(true);
    accountpanel = AccountViewModel::instance;
    accountSceneParticleSystems.resize(accountSceneParticles.size());
    accountUIParticleSystems.resize(accountUIParticles.size());
}

AccountViewModel* AccountState::Panel() {
    if (!accountpanel)
        accountpanel = AccountViewModel::Instance();
    return accountpanel.Get();
}

// With five steps, five done give 3 stars, one to four give 2 and none gives 1. The `steps > 0`
// test matters for a missing or empty level, where 0 == 0 would otherwise earn 3.
int AccountState::GetStar() const {
    const GameMenuViewModel* menu = GameMenuViewModel::Instance();
    const size_t done = menu ? menu->CompletedStepList().size() : 0;
    const AssetRef<LevelDefineAsset> level = dataManager->GetLevel(dataManager->CurrentLevelKey());
    const size_t steps = level ? level->steps.size() : 0;
    if (done == steps && steps > 0)
        return 3;
    return done >= 1 ? 2 : 1;
}

Routine AccountState::EnterState() {
    // A second switch into a result under way would record the level and pay for it twice.
    if (dataManager->CurrentGameStateType() == GameStateType::Finish) {
        Log::Warning("the level {} is finished already", dataManager->CurrentLevelKey());
        co_return;
    }
    // The level is over: nothing may lead back into it, whatever the last step's leave showed.
    if (GameMenuViewModel* menu = GameMenuViewModel::Instance()) {
        menu->SetShowBackHomeButton(false);
        menu->SetShowRestartButton(false);
        menu->SetShowBubbleImage(false);
    }
    CloseLevel();
    if (LevelBrowserState* browser = game ? game->GetInChildren<LevelBrowserState>() : nullptr)
        useDish = browser->useDish;
    // Here the result view runs as a routine of its own and EnterState ends without waiting for
    // it. On the other path the wait covers only the opening of the decorate panel; its exit event
    // starts the result view.
    if (!HasDecoration()) {
        if (viewPos)
            CameraController::MoveCamera(*viewPos, viewTime);
        StartRoutine(OpenAccountView());
        co_return;
    }
    co_await OpenDecoratePanel();
}

// The menu's consent callback reports an unfinished level, so it has to go once the finish is
// reported. The key is read once and serves both the analytics and the player's record.
void AccountState::CloseLevel() {
    BrightcaskHelper::LevelEnd(BrightcaskHelper::LevelEndType::FinishGame);
    TopGdprTips::RemoveOutGameLevelEnd();
    TopGdprTips::SetOutGameLevelEnd(HideCrossPromoAction());
    const int level = dataManager->CurrentLevelKey();
    FacebookEventHelper::TrackLevelComplete(level, GetStar());
    playerManager->FinishLevel(level);
    Log::Info("Enter Account");
    Common::PlaySoundEffect("P001:007");
}

bool AccountState::HasDecoration() const {
    const AssetRef<LevelDefineAsset> level = dataManager->GetLevel(dataManager->CurrentLevelKey());
    // The level is tested before its fields are read, so an unknown key simply means no
    // decoration.
    return GameConfig::enableDecorate && level && level->decoratePrefab && !level->decorateRootName.empty();
}

Routine AccountState::OpenDecoratePanel() {
    if (viewPos)
        CameraController::MoveCamera(*viewPos, decorateViewTime);
    if (useDish) {
        co_await useDish->AccountShow(1.f, 1);
        // The dish is tested again because it may have disappeared during the wait.
        if (useDish)
            useDish->SetRotateSpeed(0.f);
    }
    ScreenManager* screens = ScreenManager::Instance();
    if (!screens)
        co_return;
    // Registered before the push, so that the panel's opening cannot be missed.
    screens->RegisterPanelEvent(decoratePanelName, [this] { OnEnterDecorate(); }, [this] { OnExitDecorate(); }, this);
    screens->PushState(decoratePanelName);
}

void AccountState::OnEnterDecorate() {
    const AssetRef<LevelDefineAsset> level = dataManager->GetLevel(dataManager->CurrentLevelKey());
    DecorateViewModel* popup = DecorateViewModel::Instance();
    if (!level || !popup)
        return;
    // The popup is initialised first, and its view is looked at only after that.
    popup->Init(level->decoratePrefab, level->decorateRootName);
    if (popup->decorateView)
        popup->decorateView->Init(level->decoratePrefab, level->smallDecorateScale, level->smallDecorateOffset,
                                  level->smallDecorateRotate);
}

// The registration is dropped after one use; the next decorated result registers afresh, and a
// leftover one would open the result view twice.
void AccountState::OnExitDecorate() {
    StartRoutine(OpenAccountView());
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->UnregisterPanelEvent(decoratePanelName, this);
}

// The order decides what the photo shows: the scene effect is stopped before the picture is taken,
// and the camera flash starts after it. The result screen follows when the flash has held for
// `flashHoldTime`.
Routine AccountState::OpenAccountView() {
    SceneParticleShow();
    if (useDish)
        co_await useDish->AccountShow(2.f, 2);
    SceneParticleClose();
    AssetRef<Texture> photo;
    if (SceneObject* cameraObject = World::Find("AccoutPos/AccountCamera"))
        if (Camera* camera = cameraObject->Get<Camera>())
            photo = SnapShot::TakeSnapshot(*camera, -1, photoAspect);
    SnapShotShow();
    co_await Seconds(flashHoldTime);
    // A scene without the result screen keeps its own screens.
    if (AccountViewModel* panel = Panel()) {
        if (ScreenManager* screens = ScreenManager::Instance())
            screens->PushState(accountStateName);
        // The panel receives the UI effect as a callback, so it is not started from this routine
        // itself.
        panel->Init(photo, GetStar(), [this] { UIParticleShow(); });
    }
    // Drops this routine's reference and the shared one in SnapShot, so neither keeps the picture
    // alive any longer.
    photo = nullptr;
    SnapShot::s_lastCSTexture = nullptr;
    if (useDish)
        useDish->ResetSpeed();
    AskFirstTimeRating();
}

// The next level to play is 1003 only during the first pass, right after 1002 or a VIP level played before it.
void AccountState::AskFirstTimeRating() const {
    const PlayerDataAsset* record = playerManager->playerData();
    if (record && record->completeCount == 0 && record->currentLevel == ratingLevel)
        AdsBridge::FirstTimeRating("", "", "");
}

// The effect must be stopped before the count goes up, because KeptInstance finds it by that
// count; the other way round the next effect would be looked up and this one would go on playing.
// Unused assets are unloaded last, after the frame's wait and the refresh.
Routine AccountState::LeaveState() {
    UIParticleClose();
    ++accountCount;
    co_await NextFrame();
    playerManager->RefreshCurrentLevel();
    Assets::UnloadUnused();
}

// Goes through the templates in turn and builds each effect at most once, during the first round.
// With three templates, counts 0, 1 and 2 create an instance and count 3 reuses the first. A slot
// that stayed empty in that round, say for a null template, gives null later on too.
ParticleSystem* AccountState::EffectInstance(const std::vector<AssetRef<ObjectTemplate>>& templates,
                                             std::vector<Ref<ParticleSystem>>& instances, SceneObject* parent) {
    if (templates.empty())
        return nullptr;
    instances.resize(templates.size());
    const size_t index = static_cast<size_t>(accountCount) % templates.size();
    if (!instances[index] && accountCount < static_cast<int>(templates.size()) && templates[index])
        instances[index] = ParticleOf(templates[index]->Instantiate(parent));
    if (!instances[index])
        return nullptr;
    instances[index]->Object().SetActive(true);
    return instances[index].Get();
}

// Uses the same index as EffectInstance but creates nothing, so closing an effect that was never
// shown does nothing.
ParticleSystem* AccountState::KeptInstance(const std::vector<Ref<ParticleSystem>>& instances) const {
    if (instances.empty())
        return nullptr;
    return instances[static_cast<size_t>(accountCount) % instances.size()].Get();
}

void AccountState::SceneParticleShow() {
    if (ParticleSystem* effect = EffectInstance(accountSceneParticles, accountSceneParticleSystems, &Object()))
        effect->Play();
}

void AccountState::UIParticleShow() {
    if (accountUIParticles.empty())
        return;
    Common::PlaySoundEffect("P001:001");
    AccountViewModel* panel = Panel();
    // Without a panel or its particle root the effect hangs under this object. The parent counts
    // only when an instance is created; a reused one stays where it was.
    SceneObject* parent = panel && panel->particleRoot ? panel->particleRoot.Get() : &Object();
    if (ParticleSystem* effect = EffectInstance(accountUIParticles, accountUIParticleSystems, parent))
        effect->Play();
}

void AccountState::SceneParticleClose() {
    if (ParticleSystem* effect = KeptInstance(accountSceneParticleSystems)) {
        effect->Stop();
        effect->Object().SetActive(false);
    }
}

void AccountState::UIParticleClose() {
    if (ParticleSystem* effect = KeptInstance(accountUIParticleSystems)) {
        effect->Stop();
        effect->Object().SetActive(false);
    }
}

// One instance is built and kept for later photos. If the root is not found, the next call tries
// again, and the shutter sound plays either way.
void AccountState::SnapShotShow() {
    if (!snapshotParticle && snapshotParticlePre)
        if (SceneObject* root = World::Find("Pop/PopRoot"))
            snapshotParticle = ParticleOf(snapshotParticlePre->Instantiate(root));
    if (snapshotParticle) {
        snapshotParticle->Object().SetActive(true);
        snapshotParticle->Play(true);
    }
    Common::PlaySoundEffect("Common:camera");
}

VELMORA_COMPONENT(AccountState);

} // namespace velmora
