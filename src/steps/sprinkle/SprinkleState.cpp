/*
 * Runs the pouring step: a selected item supplies the templates, tubes above or beside the cake
 * show them, and holding the button or the item launches pieces until the step's maximum is
 * reached. A pour is one coroutine steered by isSprinking, while tube changes and the late showing
 * of the button are tweens found again by their ids. The flags changetool, isDone and isLeaveState
 * decide whether those delayed calls may still act. Leaving and restarting therefore stop the pour
 * and kill both ids before they touch the tubes.
 */
#include "steps/sprinkle/SprinkleState.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Tweens.h"
#include "flow/game/CameraController.h"
#include "flow/game/EnterGameState.h"
#include "framework/text/Common.h"
#include "screens/menu/GameMenuViewModel.h"
#include "steps/RegisterStepState.h"
#include "steps/StepReport.h"
#include "steps/WorkPulse.h"
#include "steps/sprinkle/Sprinkle.h"

namespace velmora {
namespace {

[[maybe_unused]] const bool dispatched = RegisterStepState<SprinkleState>(StepType::Sprinkle);

/// Launch speeds of a poured sprinkle: downward, and along its direction.
constexpr Vec2 fallSpeed{-5.f, -3.f};
// Each pair is a lower and an upper bound for a random speed.
constexpr Vec2 topSideSpeed{1.75f, 3.f};
constexpr Vec2 sideSideSpeed{2.5f, 4.f};
constexpr float topSpread = 0.3f;
constexpr float sideSpread = 0.16f;
constexpr float mouthDrift = 0.3f;
constexpr Vec3 topFallPoint{0.f, 2.f, -0.1f};
constexpr Vec3 sideMouth{0.85f, 1.4f, 0.f};
constexpr float halfTurn = 180.f;

GameMenuViewModel* Menu() {
    return GameMenuViewModel::Instance();
}

// A tube without the named point still pours, from the fallback position.
Vec3 WorldOf(const Ref<SceneObject>& point, Vec3 fallback) {
    return point ? point->Position() : fallback;
}

} // namespace

void SprinkleState::Describe(Fields& fields) {
    fields("pulseInterval", pulseInterval);
    fields("sprinkleMax", sprinkleMax);
    fields("tubeTopPrefab", tubeTopPrefab);
    fields("tubeBothPrefab", tubeBothPrefab);
    fields("topViewName", topViewName);
    fields("sideViewName", sideViewName);
    fields("levelViewName", levelViewName);
}

void SprinkleState::SetupStep(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish, int stepIndex) {
    levelDefine = std::move(level);
    useDish = dish;
    step = stepIndex;
    cakeRoot = useDish ? useDish->cakeRoot : nullptr;
    // This points into the vector of the level held in levelDefine, so the two are replaced
    // together.
    stepDefine = levelDefine && step >= 0 && step < static_cast<int>(levelDefine->steps.size())
                     ? &levelDefine->steps[static_cast<size_t>(step)]
                     : nullptr;
    // The first selection only stores its item, because the tubes do not exist yet; CreateTubes
    // fills them from it later.
    isfirstTool = true;
}

Routine SprinkleState::EnterState() {
    sprinkObjs.clear();
    isSprinking = false;
    isItemPointing = false;
    istouching = false;
    isDone = false;
    if (GameMenuViewModel* menu = Menu()) {
        menu->SetShowSprinkleButton(false);
        menu->SetShowSprinkleButtonText(true);
    }
    sprinkleCount = 0;
    correctCount = 0.f;
    isLeaveState = false;
    StepReport::Start(StepId());
    CameraController::MoveCamera(IsSide() ? sideViewName : topViewName, cameraSeconds);
    co_await NextFrame();
    if (GameMenuViewModel* menu = Menu())
        menu->PushTool(this);
    // The bar selects its first item as it is built; without a bar the step selects it itself.
    const auto* items = SelectableItems();
    // Passing true selects without counting as a held finger, so no pour starts by itself.
    if (!selectSprinkleData && items && !items->empty())
        OnPointDownItem(items->front(), true);
    // The tubes come last because CreateTubes does nothing without a selected item.
    CreateTubes();
}

void SprinkleState::OnSelectSelectableItem(const AssetRef<Asset>& item) {
    const auto sprinkle = item.As<SprinkleDefineAsset>();
    if (!sprinkle)
        return;
    SetSelectSprinkleData(sprinkle);
    // A selection can be refused while a change runs. Comparing the stored item, not the one
    // passed in, keeps the reaction matched to what is really poured.
    RefreshSelectCorrect();
}

void SprinkleState::RefreshSelectCorrect() {
    selectCorrect = stepDefine && IndexOfItem(selectSprinkleData.Get()) == stepDefine->preferredIndex;
}

// A tube still on its way to rest would lose the move that shows the pour button, so that move ends first.
void SprinkleState::SetSelectSprinkleData(const AssetRef<SprinkleDefineAsset>& item) {
    // Picks made during a change are dropped, not queued, and picking the current item again does
    // not send the tubes away.
    if (changetool || !item || item == selectSprinkleData)
        return;
    selectSprinkleData = item;
    CompleteRestMove();
    Tweens::Kill(changeToolId);
    sprinkleObjectPrefabs = item->objectPrefabs;
    if (sprinkleObjectPrefabs.empty())
        Log::Error("Sprinkle没有生成物数据");
    if (isfirstTool) {
        isfirstTool = false;
        return;
    }
    ChangeTubes();
}

// A pour would go on from a tube on its way out, and from a button that is hidden and so never released.
void SprinkleState::ChangeTubes() {
    StopPour();
    // From here until EndChange new selections are refused, so every path below has to reach
    // EndChange or the step would stay locked to this item.
    changetool = true;
    if (GameMenuViewModel* menu = Menu()) {
        menu->changeTool = true;
        menu->SetShowSprinkleButton(false);
    }
    const Vec2 scaleRange = selectSprinkleData->scaleRange;
    Ref<SprinkleState> self = this;
    if (IsSide()) {
        for (const Ref<SprinkleBothTube>& tube : {leftTube, rightTube})
            if (tube)
                tube->ChangeToolReInit(sprinkleObjectPrefabs, scaleRange);
        // The side tubes slide and refill on their own, so the step only waits. Its wait uses
        // unscaled time like their refill delay, which keeps the two in step when the time scale
        // changes.
        Tweens::After(*this, sideChangeSeconds,
                      [self] {
                          if (self)
                              self->EndChange();
                      })
            .InUnscaledTime()
            .WithId(changeToolId);
        return;
    }
    // With no tube to move there is nothing to wait for, and the lock is lifted at once.
    if (!IsTop() || !sprinkleTube) {
        EndChange();
        return;
    }
    SceneObject& tube = sprinkleTube->Object();
    Tweens::Chain(*this)
        .Then(Tweens::MoveAxis(tube, 1, topAwayY, changeHalfSeconds))
        .ThenCall([self] {
            // Init without templates empties the tube while it is up; the new pieces follow in the
            // last call, once it is down again.
            if (self && self->sprinkleTube)
                self->sprinkleTube->Init({}, {1.f, 1.f});
        })
        .Then(Tweens::MoveAxis(tube, 1, topRestY, changeHalfSeconds))
        .ThenCall([self] {
            if (!self)
                return;
            self->FillTopTube();
            self->EndChange();
        })
        .WithId(changeToolId);
}

void SprinkleState::EndChange() {
    if (isLeaveState)
        return;
    changetool = false;
    if (GameMenuViewModel* menu = Menu()) {
        menu->changeTool = false;
        // The button stays hidden when the maximum was already reached.
        menu->SetShowSprinkleButton(!isDone);
    }
}

void SprinkleState::CreateTubes() {
    if (!selectSprinkleData)
        return;
    const Vec2 scaleRange = selectSprinkleData->scaleRange;
    if (IsTop() && tubeTopPrefab) {
        SceneObject& tube = tubeTopPrefab->Instantiate();
        tube.SetPosition(topStart);
        sprinkleTube = tube.Get<SprinkleTube>();
        LowerTopTube(arriveSeconds, true);
    } else if (IsSide() && tubeBothPrefab) {
        leftTube = tubeBothPrefab->Instantiate().Get<SprinkleBothTube>();
        rightTube = tubeBothPrefab->Instantiate().Get<SprinkleBothTube>();
        if (leftTube)
            leftTube->Init(sprinkleObjectPrefabs, SprinkleBothTube::SprinkleBothTubeType::Left, scaleRange);
        if (rightTube)
            rightTube->Init(sprinkleObjectPrefabs, SprinkleBothTube::SprinkleBothTubeType::Right, scaleRange);
        // The side tubes start their own slides, so there is no arrival callback here to show the
        // button as the top tube has.
        ShowButtonLater(arriveSeconds);
    }
}

// The tube fills once it stands: candies that fall into a tube on the move can slip through its floor.
void SprinkleState::LowerTopTube(float seconds, bool fillOnArrival) {
    if (!sprinkleTube)
        return;
    Ref<SprinkleState> self = this;
    Tweens::MoveAxis(sprinkleTube->Object(), 1, topRestY, seconds)
        .WithOwner(*this)
        .WithId(showButtonId)
        .OnComplete([self, fillOnArrival] {
            if (!self || self->isLeaveState)
                return;
            if (fillOnArrival)
                self->FillTopTube();
            // The move may end after a change has begun or the step is done, and then the button
            // must stay hidden.
            if (GameMenuViewModel* menu = Menu(); menu && !self->changetool && !self->isDone)
                menu->SetShowSprinkleButton(true);
        });
}

void SprinkleState::FillTopTube() {
    if (sprinkleTube)
        sprinkleTube->Init(sprinkleObjectPrefabs, selectSprinkleData ? selectSprinkleData->scaleRange : Vec2(1.f));
}

void SprinkleState::ShowButtonLater(float seconds) {
    Ref<SprinkleState> self = this;
    Tweens::After(*this, seconds,
                  [self] {
                      if (self && !self->isLeaveState && !self->changetool && !self->isDone)
                          if (GameMenuViewModel* menu = Menu())
                              menu->SetShowSprinkleButton(true);
                  })
        .InUnscaledTime()
        .WithId(showButtonId);
}

// Completing, unlike killing, still runs the callback, so the tube gets its filling and the button
// its showing, only earlier.
void SprinkleState::CompleteRestMove() {
    if (Tweens::IsTweening(showButtonId))
        Tweens::Complete(showButtonId);
}

void SprinkleState::SprinkleClick() {
    Log::Info("sprinkle click");
    if (isLeaveState || isDone)
        return;
    isSprinking = true;
    // A press that comes before the last pour has seen its release carries that pour on.
    if (!pour.IsRunning())
        pour = StartRoutine(Pour());
}

// This only lowers the flag. PourLoop notices it after its current wait, and Pour then stops the
// tubes and the sound and checks the count.
void SprinkleState::SprinkleClickUp() {
    Log::Info("sprinkle clickUp");
    isSprinking = false;
}

void SprinkleState::OnPointDownItem(const AssetRef<Asset>& item, bool defaultInit) {
    OnSelectSelectableItem(item);
    if (defaultInit)
        return;
    isItemPointing = true;
    // A second press replaces the waiting check, so that two of them never poll side by side.
    itemCheck.Stop();
    itemCheck = StartRoutine(ItemCheck());
}

// Releasing the item ends both a pour that it started and a check that is still waiting to start
// one.
void SprinkleState::OnPointUpItem() {
    SprinkleClickUp();
    isItemPointing = false;
}

// Lets one hold on an item both select it and pour it: while the tubes change the check keeps
// polling, and once changetool clears it starts the pour and ends. It also ends on release, on
// leaving and when the step is done.
Routine SprinkleState::ItemCheck() {
    while (isItemPointing && !pour.IsRunning() && !isLeaveState && !isDone) {
        if (!changetool) {
            SprinkleClick();
            if (pour.IsRunning())
                co_return;
        }
        co_await Seconds(itemCheckSeconds);
    }
}

Routine SprinkleState::Pour() {
    // A tube still descending is put at rest first, so its filling is in place and no arrival move
    // runs against the pour.
    CompleteRestMove();
    Common::PlaySoundEffect(pourSound);
    if (GameMenuViewModel* menu = Menu())
        menu->SetShowSprinkleButtonText(false);
    const bool top = IsTop() && sprinkleTube;
    const bool side = IsSide() && leftTube && rightTube;
    if (top) {
        sprinkleTube->StartSprinkle();
        co_await PourLoop(true);
        // The tube is tested again because it may have gone while the loop was suspended.
        if (sprinkleTube)
            sprinkleTube->StopSprinkle();
    } else if (side) {
        leftTube->StartSprinkle();
        rightTube->StartSprinkle();
        co_await PourLoop(false);
        for (const Ref<SprinkleBothTube>& tube : {leftTube, rightTube})
            if (tube)
                tube->StopSprinkle();
    }
    // If no tube was there the loop did not run, and the flag raised by the press would stay set
    // without this line.
    isSprinking = false;
    Common::StopSoundEffect(pourSound);
    GameMenuViewModel* menu = Menu();
    if (menu)
        menu->SetShowSprinkleButtonText(true);
    if (sprinkleCount >= sprinkleMax) {
        isDone = true;
        if (menu)
            menu->SetShowSprinkleButton(false);
        // Reaching the maximum moves on by itself; a smaller share only offers Next. If
        // sprinkleMax were 200 and nextShare 0.5, Next would appear after a pour that ends at 100
        // or more, and the step would advance at 200.
        EnterGameState::NextStep(levelDefine, useDish, step);
    } else if (menu && static_cast<float>(sprinkleMax) * nextShare <= static_cast<float>(sprinkleCount)) {
        menu->SetShowNextButton(true);
    }
}

Routine SprinkleState::PourLoop(bool top) {
    int index = 0;
    // Every pour opens its own list, which lets RestartState1 take back the last pour alone.
    sprinkObjs.emplace_back();
    while (isSprinking) {
        WorkPulse::Play(*this, istouching);
        // The sound is started again whenever it has run out, so it lasts as long as the button is
        // held.
        if (!Common::IsPlaySoundEffect(pourSound))
            Common::PlaySoundEffect(pourSound);
        // An item without pieces pours nothing, and so counts nothing.
        if (!sprinkleObjectPrefabs.empty()) {
            sprinkleCount += 1;
            const auto [start, direction] = Launch(top, index);
            const auto& prefab = sprinkleObjectPrefabs[static_cast<size_t>(
                Random::Range(0, static_cast<int>(sprinkleObjectPrefabs.size())))];
            if (prefab) {
                SceneObject& piece = prefab->Instantiate();
                piece.SetPosition(start);
                piece.SetLocalRotation(
                    Euler({Random::Range(0.f, halfTurn), Random::Range(0.f, halfTurn), Random::Range(0.f, halfTurn)}));
                const Vec2 range = selectSprinkleData ? selectSprinkleData->scaleRange : Vec2(1.f);
                piece.SetLocalScale(Random::Range(range.x, range.y));
                const Vec2 across = top ? topSideSpeed : sideSideSpeed;
                // Only the horizontal part of this product survives, as the next line replaces y.
                // Direction (-0.3, 1, 0) normalizes to about (-0.29, 0.96, 0); at speed 2 that
                // leaves x near -0.57, with a fall between 3 and 5 units per second. A purely
                // vertical direction therefore drops straight down.
                Vec3 speed = glm::normalize(direction) * Random::Range(across.x, across.y);
                speed.y = Random::Range(fallSpeed.x, fallSpeed.y);
                piece.Add<Sprinkle>().SetTargetCake(cakeRoot.Get(), speed);
                sprinkObjs.back().emplace_back(&piece);
            }
            index += 1;
            ReactToSprinkle();
        }
        co_await Seconds(pulseInterval);
        // The count is tested after the wait, before the loop turns again, so no piece is launched
        // beyond the maximum.
        if (sprinkleCount >= sprinkleMax)
            isSprinking = false;
    }
    GameMenuViewModel* menu = Menu();
    // The final reaction needs both the preferred item and enough pieces, and comes at most once
    // per pour.
    if (menu && selectCorrect && static_cast<float>(sprinkleMax) * nextShare <= static_cast<float>(sprinkleCount))
        menu->PlayEmojiEffect(GameMenuViewModel::EmojiType::Nice, stepDefine);
}

// Returns the start point and direction of one piece. For the top tube sprinkleTube must be alive:
// Pour checks it before the loop, and LeaveState stops the pour before it destroys the tubes.
std::pair<Vec3, Vec3> SprinkleState::Launch(bool top, int index) const {
    if (!top) {
        const float r = Random::Range(-sideSpread, sideSpread);
        // Even pieces leave the left mouth toward +X and odd ones the right mouth toward -X. With
        // r = 0.1 they start at (-0.75, 1.5, 0.1) and (0.95, 1.5, -0.1).
        if (index % 2 == 0)
            return {Vec3(-sideMouth.x, sideMouth.y, sideMouth.z) + Vec3(1.f, 1.f, 1.f) * r, axisX};
        return {sideMouth + Vec3(1.f, 1.f, -1.f) * r, -axisX};
    }
    const float r = Random::Range(-topSpread, topSpread);
    // One random value shifts x and z together, so the starts lie on a diagonal: r = 0.2 gives
    // (0.2, 2, 0.1).
    Vec3 start = topFallPoint + Vec3(r, 0.f, r);
    Vec3 direction = axisY;
    // Of every ten pieces, numbers 0, 1, 3 and 4 start at the tube's four points with a slight
    // drift. The other six, 2 and 5 to 9, fall straight from the random start.
    switch (index % 10) {
    case 0:
        start = WorldOf(sprinkleTube->candyPosLeft, start);
        direction.x = -mouthDrift;
        break;
    case 1:
        start = WorldOf(sprinkleTube->candyPosRight, start);
        direction.x = mouthDrift;
        break;
    case 3:
        start = WorldOf(sprinkleTube->candyPosForward, start);
        direction.z = -mouthDrift;
        break;
    case 4:
        start = WorldOf(sprinkleTube->candyPosBack, start);
        direction.z = mouthDrift;
        break;
    default: break;
    }
    return {start, direction};
}

void SprinkleState::ReactToSprinkle() {
    GameMenuViewModel* menu = Menu();
    const auto most = static_cast<float>(sprinkleMax);
    if (selectCorrect) {
        correctCount += 1.f;
        if (menu)
            menu->PlayGameProcessEmojiEffect(GameMenuViewModel::EmojiType::Nice, correctCount / most);
    } else if (menu) {
        // Pieces that were not of the preferred item are the difference of the two counts: with 80
        // poured, 50 of them correct and a maximum of 200, the bad share is 30 / 200 = 0.15.
        menu->PlayGameProcessEmojiEffect(GameMenuViewModel::EmojiType::Bad,
                                         (static_cast<float>(sprinkleCount) - correctCount) / most);
    }
}

// Cuts a pour short at once. A stopped coroutine does not reach the lines after its loop, so the
// tubes, the sound and the button text are put right here. The count check is left out on purpose
// of the callers: a change, restart or exit must not trigger the next step.
void SprinkleState::StopPour() {
    isSprinking = false;
    if (!pour.IsRunning())
        return;
    pour.Stop();
    pour = {};
    // Top and side tubes are tried alike, as the references the current view does not use are
    // null.
    if (sprinkleTube)
        sprinkleTube->StopSprinkle();
    for (const Ref<SprinkleBothTube>& tube : {leftTube, rightTube})
        if (tube)
            tube->StopSprinkle();
    Common::StopSoundEffect(pourSound);
    if (GameMenuViewModel* menu = Menu())
        menu->SetShowSprinkleButtonText(true);
}

void SprinkleState::DestroyTubes() {
    for (SprinkleTube* tube :
         {sprinkleTube.Get(), static_cast<SprinkleTube*>(leftTube.Get()), static_cast<SprinkleTube*>(rightTube.Get())})
        if (tube)
            tube->Object().Destroy();
    // With the references cleared, the null tests elsewhere treat the tubes as absent until
    // CreateTubes makes new ones.
    sprinkleTube = nullptr;
    leftTube = nullptr;
    rightTube = nullptr;
}

// Whatever runs when the step is left would act on tubes that are gone: the pour with its sound, a press waiting
// for a change, the change's moves and delayed calls, and the call that shows the button.
Routine SprinkleState::LeaveState() {
    StepReport::EndHaptic();
    StepReport::End(StepId());
    StopPour();
    itemCheck.Stop();
    isItemPointing = false;
    // These two ids cover the change chain or wait and the pending button. They have to go before
    // the tubes they act on.
    Tweens::Kill(changeToolId);
    Tweens::Kill(showButtonId);
    DestroyTubes();
    changetool = false;
    sprinkleObjectPrefabs.clear();
    // This component serves later sprinkle steps too. Forgetting the item and setting isfirstTool
    // makes the next entry select afresh, without running a change on tubes that do not exist.
    selectSprinkleData = nullptr;
    isfirstTool = true;
    if (GameMenuViewModel* menu = Menu()) {
        menu->changeTool = false;
        menu->PushTool(nullptr);
        menu->SetInState(false);
        menu->SetShowBackHomeButton(false);
        menu->SetShowRestartButton(false);
        menu->SetShowSprinkleButton(false);
    }
    sprinkObjs.clear();
    // Delayed callbacks test this flag, so one that still fires cannot bring the button back;
    // EnterState clears it.
    isLeaveState = true;
    // When the player goes back, the camera is left alone here.
    if (!StepReport::IsBack())
        CameraController::MoveCamera(levelViewName, cameraSeconds);
    co_await NextFrame();
    StepReport::AskForStepEndAdvert(levelDefine.Get(), step);
}

// A pour that went on would end by killing the tube's new move and with it the button; a change that went on would
// fight the new move over the tube; sprinkles still flying would land on the cleared cake.
void SprinkleState::RestartState() {
    StepReport::Restart(StepId());
    StopPour();
    Tweens::Kill(changeToolId);
    Tweens::Kill(showButtonId);
    changetool = false;
    for (const auto& poured : sprinkObjs)
        for (const Ref<SceneObject>& piece : poured)
            if (piece && piece->Get<Sprinkle>())
                piece->Destroy();
    sprinkObjs.clear();
    if (cakeRoot && cakeRoot->CandyRoot())
        for (const auto& stuck : cakeRoot->CandyRoot()->Children())
            stuck->Destroy();
    if (GameMenuViewModel* menu = Menu()) {
        menu->changeTool = false;
        menu->RemoveStateStepList(stepDefine);
        menu->SetInState(false);
        menu->SetShowNextButton(false);
        menu->SetShowBackHomeButton(true);
        menu->SetShowRestartButton(true);
        menu->SetShowSprinkleButton(false);
    }
    sprinkleCount = 0;
    correctCount = 0.f;
    isDone = false;
    const Vec2 scaleRange = selectSprinkleData ? selectSprinkleData->scaleRange : Vec2(1.f);
    if (IsTop() && sprinkleTube) {
        Tweens::Kill(sprinkleTube->Object());
        // The height is compared within a tolerance because a finished tween need not land on the
        // exact value. A resting tube is refilled at once; one caught on its way is emptied and
        // filled on arrival.
        const bool resting = std::abs(sprinkleTube->Object().Position().y - topRestY) < restTolerance;
        sprinkleTube->Init(resting ? sprinkleObjectPrefabs : std::vector<AssetRef<ObjectTemplate>>{}, scaleRange);
        LowerTopTube(arriveSeconds, !resting);
    } else if (IsSide()) {
        if (leftTube) {
            // Two owners have to be cleared: the component holds the delayed refill and the object
            // holds the slide. Either one left running would disturb the fresh Init.
            Tweens::Kill(*leftTube);
            Tweens::Kill(leftTube->Object());
            leftTube->Init(sprinkleObjectPrefabs, SprinkleBothTube::SprinkleBothTubeType::Left, scaleRange);
        }
        if (rightTube) {
            Tweens::Kill(*rightTube);
            Tweens::Kill(rightTube->Object());
            rightTube->Init(sprinkleObjectPrefabs, SprinkleBothTube::SprinkleBothTubeType::Right, scaleRange);
        }
        ShowButtonLater(arriveSeconds);
    }
}

// Takes back the latest pour only. Pieces that missed the cake and were destroyed keep their entry
// in the list, so the count is lowered for them as well.
void SprinkleState::RestartState1() {
    if (sprinkObjs.empty())
        return;
    const auto& last = sprinkObjs.back();
    for (const Ref<SceneObject>& piece : last)
        if (piece)
            piece->Destroy();
    sprinkleCount -= static_cast<int>(last.size());
    sprinkObjs.pop_back();
}

VELMORA_COMPONENT(SprinkleState);

} // namespace velmora
