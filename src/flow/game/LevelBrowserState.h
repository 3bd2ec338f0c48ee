#pragma once

#include "cake/body/DishRoot.h"
#include "flow/game/BaseGameState.h"

namespace velmora {

class DataManager;
class EventPlane;
class PlayerManager;

/// The cake scene's home state, entered first and again after Back-home: it shows the current level's cake on the
/// turntable, lets the in-game menu start the level once that cake is built, and rebuilds the cake for a restart by
/// trading two turntables. One per cake scene, under its `Game`.
class LevelBrowserState : public BaseGameState {
public:
    void Describe(Fields& fields) override;

    /// False while the first cake builds; otherwise switches to the level start with the current level and answers
    /// true, on every call.
    bool StartGame();
    /// Builds the current level again on the spare turntable, which becomes the one in use.
    void RestartLevel();

    Routine EnterState() override;
    Routine LeaveState() override;

    /// Turns the cake with a sideways drag, and past a limit browses to the neighbouring level.
    void OnDrag(Vec2 startPos, Vec2 currentPos);
    void OnDragEnd(Vec2 startPos, Vec2 currentPos);
    void OnClick(Vec2 clickPos, Vec3 worldPos);

    Ref<DishRoot> useDish;
    Ref<DishRoot> nextDish;
    Ref<EventPlane> eventPlane;
    Ref<SceneObject> viewPos;
    DataManager* dataManager = nullptr;
    PlayerManager* playerManager = nullptr;
    bool firstEnter = true;
    bool finishLoadCake = false;

protected:
    void OnCreate() override;

private:
    /// How far round the spare turntable waits, out of every camera's view.
    static constexpr float switchAngle = 60.f;
    /// Pixels of drag for each degree of turn.
    static constexpr float dragPixelsPerDegree = 10.f;
    /// The turn past which a drag browses.
    static constexpr float browseAngle = 15.f;
    static constexpr float returnTime = 0.5f;
    static constexpr float leaveReturnTime = 0.25f;
    /// The quick move back to the browser's view, still through a tween.
    static constexpr float backViewTime = 0.01f;

    AssetRef<LevelDefineAsset> CurrentLevel() const;
    Routine SwitchLevel(AssetRef<LevelDefineAsset> levelDefine, float sign);
    /// Starts the switch to the neighbouring level, if there is one.
    bool BrowseTo(int indexOffset, float sign);
};

} // namespace velmora
