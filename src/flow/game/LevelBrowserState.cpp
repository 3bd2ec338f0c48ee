/*
 * Runs the level browser on two turntables: useDish carries the cake on show, nextDish is the
 * spare, and SwitchLevel trades them for restarts and browsing alike. finishLoadCake holds
 * StartGame back while the first cake builds. Levels come from the data manager, whose pointer
 * OnCreate stores, so OnCreate has to run before the methods that look up a level.
 */
#include "flow/game/LevelBrowserState.h"

#include "engine/core/Log.h"
#include "engine/scene/Tweens.h"
#include "flow/game/CameraController.h"
#include "flow/game/EnterGameState.h"
#include "flow/game/Game.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "framework/input/EventPlane.h"
#include "screens/menu/GameMenuViewModel.h"
#include "services/tracking/BrightcaskHelper.h"

namespace velmora {

void LevelBrowserState::Describe(Fields& fields) {
    fields("useDish", useDish);
    fields("nextDish", nextDish);
    fields("eventPlane", eventPlane);
    fields("viewPos", viewPos);
}

void LevelBrowserState::OnCreate() {
    dataManager = &GlobalManager::Instance().GetManager<DataManager>(true);
    playerManager = &GlobalManager::Instance().GetManager<PlayerManager>(true);
}

AssetRef<LevelDefineAsset> LevelBrowserState::CurrentLevel() const {
    return dataManager->GetLevel(dataManager->CurrentLevelKey());
}

bool LevelBrowserState::StartGame() {
    if (!finishLoadCake)
        return false;
    if (EnterGameState* enter = Game::SwitchState<EnterGameState>())
        enter->SetupLevel(CurrentLevel(), useDish);
    return true;
}

void LevelBrowserState::RestartLevel() {
    if (AssetRef<LevelDefineAsset> level = CurrentLevel())
        StartRoutine(SwitchLevel(std::move(level), 1.f));
}

// On the first entry the camera stays where the scene put it; coming back from a level it returns to this view.
Routine LevelBrowserState::EnterState() {
    if (firstEnter) {
        // StartGame refuses from here until the build below ends, unless SwitchLevel raises the
        // flag first.
        finishLoadCake = false;
        if (useDish)
            co_await useDish->GenerateCakeAt(CurrentLevel(), 0.f, false);
        firstEnter = false;
        finishLoadCake = true;
    } else if (viewPos) {
        CameraController::MoveCamera(*viewPos, backViewTime);
    }
    co_await NextFrame();
    // Read after the waits, so the menu gets the key that is current once the cake is built.
    const int level = dataManager->CurrentLevelKey();
    if (GameMenuViewModel* menu = GameMenuViewModel::Instance())
        StartRoutine(menu->LoadLevelTargetBubble(level));
    Log::Info("当前关卡ID {} {}", BrightcaskHelper::ab_confversion, level);
}

Routine LevelBrowserState::LeaveState() {
    if (!useDish)
        co_return;
    // A return turn begun by OnDragEnd may still be running; stopping it leaves one tween in
    // charge of the rotation.
    Tweens::Kill(useDish->Object());
    co_await Tweens::LocalRotate(useDish->Object(), Quat(), leaveReturnTime);
}

// The old turntable keeps its cake, turned out of view; the new one builds over the next frames while the level may
// already be started again.
Routine LevelBrowserState::SwitchLevel(AssetRef<LevelDefineAsset> levelDefine, float sign) {
    if (!useDish || !nextDish)
        co_return;
    nextDish->StartRoutine(nextDish->GenerateCakeAt(std::move(levelDefine), sign * switchAngle, false));
    // With sign 1 the new cake is asked for at 60 degrees and the old dish goes to -60; sign -1
    // mirrors both.
    useDish->Object().SetLocalEuler({0.f, -sign * switchAngle, 0.f});
    nextDish->Object().SetLocalRotation(Quat());
    finishLoadCake = true;
    std::swap(useDish, nextDish);
    co_await NextFrame();
}

bool LevelBrowserState::BrowseTo(int indexOffset, float sign) {
    // A current level outside the normal list has index -1, so a step forward gives 0, the first
    // level, and a step back gives -2, which GetLevelByIndex turns into the last.
    const int index = dataManager->GetLevelIndex(dataManager->CurrentLevelKey()) + indexOffset;
    AssetRef<LevelDefineAsset> level = dataManager->GetLevelByIndex(index);
    if (!level)
        return false;
    StartRoutine(SwitchLevel(std::move(level), sign));
    return true;
}

void LevelBrowserState::OnDrag(Vec2 startPos, Vec2 currentPos) {
    float angle = (currentPos.x - startPos.x) / dragPixelsPerDegree;
    // At 10 pixels a degree, 150 pixels to the right give exactly 15 and only turn the cake; 160
    // give 16 and browse to the previous level. If that level can't be had, the turn is held at
    // 15.
    if (angle > browseAngle) {
        if (BrowseTo(-1, -1.f))
            return;
        angle = browseAngle;
    } else if (angle < -browseAngle) {
        if (BrowseTo(1, 1.f))
            return;
        angle = -browseAngle;
    }
    if (useDish)
        useDish->Object().SetLocalEuler({0.f, angle, 0.f});
}

void LevelBrowserState::OnDragEnd(Vec2 /*startPos*/, Vec2 /*currentPos*/) {
    if (!useDish)
        return;
    Tweens::Kill(useDish->Object());
    Tweens::LocalRotate(useDish->Object(), Quat(), returnTime);
}

void LevelBrowserState::OnClick(Vec2 /*clickPos*/, Vec3 /*worldPos*/) {}

VELMORA_COMPONENT(LevelBrowserState);

} // namespace velmora
