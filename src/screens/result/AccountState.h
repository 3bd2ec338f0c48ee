#pragma once

#include "cake/body/DishRoot.h"
#include "flow/game/BaseGameState.h"

#include <vector>

namespace velmora {

class AccountViewModel;
class DataManager;
class ObjectTemplate;
class ParticleSystem;
class PlayerManager;

/// The result of a level, the state that follows its last step. It closes the level for tracking and for the player's
/// progress, lets the decoration popup come first when the level offers one, shows the finished cake off under a
/// celebration, photographs it and hands photo and stars to the result screen. One per cake scene, under its `Game`;
/// it stays the current state until the result screen loads the room, which ends the scene with it.
class AccountState : public BaseGameState {
public:
    static constexpr const char* decoratePanelName = "DecoratePanel";
    static constexpr const char* accountStateName = "Account";
    /// Width over height of the result's photo.
    static constexpr float photoAspect = 0.75f;

    void Describe(Fields& fields) override;
    Routine EnterState() override;
    Routine LeaveState() override;

    /// 3 when every step of the level was done well, 2 when some were, else 1.
    int GetStar() const;

    Ref<SceneObject> game;
    Ref<SceneObject> viewPos;
    AssetRef<ObjectTemplate> snapshotParticlePre;
    std::vector<AssetRef<ObjectTemplate>> accountSceneParticles;
    std::vector<AssetRef<ObjectTemplate>> accountUIParticles;

    /// How many times the state has been left; picks the effect of each list.
    int accountCount = 0;
    std::vector<Ref<ParticleSystem>> accountSceneParticleSystems;
    std::vector<Ref<ParticleSystem>> accountUIParticleSystems;
    Ref<ParticleSystem> snapshotParticle;
    DataManager* dataManager = nullptr;
    PlayerManager* playerManager = nullptr;
    Ref<DishRoot> useDish;
    Ref<AccountViewModel> accountpanel;

protected:
    void OnCreate() override;

private:
    static constexpr float viewTime = 2.f;
    static constexpr float decorateViewTime = 1.f;
    static constexpr float flashHoldTime = 0.2f;
    static constexpr int ratingLevel = 1003;

    void CloseLevel();
    bool HasDecoration() const;
    Routine OpenDecoratePanel();
    void OnEnterDecorate();
    void OnExitDecorate();
    Routine OpenAccountView();
    void AskFirstTimeRating() const;
    AccountViewModel* Panel();

    void SceneParticleShow();
    void SceneParticleClose();
    void UIParticleShow();
    void UIParticleClose();
    void SnapShotShow();
    /// The kept instance of the effect that this pass uses, made from its template the first time round.
    ParticleSystem* EffectInstance(const std::vector<AssetRef<ObjectTemplate>>& templates,
                                   std::vector<Ref<ParticleSystem>>& instances, SceneObject* parent);
    ParticleSystem* KeptInstance(const std::vector<Ref<ParticleSystem>>& instances) const;
};

} // namespace velmora
