/*
 * Runs one guest of the queue as a state machine: wait, walk to a place, idle, step aside for a
 * VIP and, when sent away, walk out and be destroyed. InitGuest has to come first, since it looks
 * up the components and builds the machine that OnUpdate drives. The states share the owner's
 * fields: the triggers write vipGuest, and givedWay records that the guest has stepped aside.
 * GuestManager holds the order of the queue, and an idle guest keeps asking it for its place, so
 * it moves up when its index changes, without being told. The agent runs in the walking states,
 * the obstacle in IdleState.
 */
#include "room/guests/GuestControl.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/helpers/ArrayExtention.h"
#include "framework/native/QVUtils.h"
#include "framework/text/Common.h"
#include "room/guests/GuestManager.h"
#include "room/guests/PluggableTrigger.h"
#include "room/menu/MainSceneMenuViewModel.h"

#include <cmath>

namespace velmora {
namespace {

constexpr const char* guestTag = "Guest";
constexpr const char* walkParameter = "Walk";

GuestControl* GuestOf(Collider& other) {
    SceneObject& object = other.Object();
    return object.tag == guestTag ? object.Get<GuestControl>() : nullptr;
}

} // namespace

void GuestControl::Describe(Fields& fields) {
    fields("bubblePosNodeName", bubblePosNodeName);
    fields("bubblePosOffset", bubblePosOffset);
    fields("giveWayTrigger", giveWayTrigger);
    fields("leaveTrigger", leaveTrigger);
    fields("moveSpeed", moveSpeed);
    fields("walkSpeedCurve", walkSpeedCurve);
    fields("orderAnimNames", orderAnimNames);
    fields("specialAnimNames", specialAnimNames);
    fields("specialTimeRange", specialTimeRange);
    fields("vipParticle", vipParticle);
    fields("manAudioNames", manAudioNames);
    fields("womanAudioNames", womanAudioNames);
    fields("speedUpDuration", speedUpDuration);
}

// Call it once per guest, after the figure has been placed under this object, because the Animator
// is searched for in the children. The fields that NormalState reads on entry (targetController,
// delayEnterTime, showEnter) are filled before hsm->Init names it as the first state.
void GuestControl::InitGuest(bool vip, bool first, GuestManager* controller, bool enterWalking, float delay) {
    animator = Object().GetInChildren<Animator>(Inactive::Include);
    agent = Object().Get<NavMeshAgent>();
    obstacle = Object().Get<NavMeshObstacle>();
    SetAgentOn(false);
    if (obstacle)
        obstacle->SetEnabled(false);
    targetController = controller;
    delayEnterTime = delay;
    isVIP = vip;
    isFirst = first;
    showEnter = enterWalking;
    // Without a child of that name the bubble hangs from the guest's own position, still shifted
    // by bubblePosOffset.
    SceneObject* anchor = QVUtils::FindGameObjectByNameInAllChildren(&Object(), bubblePosNodeName);
    bubblePosTF = anchor ? anchor : &Object();

    hsm = std::make_unique<HierarchicalStateMachine>(false, &Object());
    states.push_back(std::make_unique<NormalState>(this, hsm.get()));
    states.push_back(std::make_unique<IdleState>(this, hsm.get()));
    states.push_back(std::make_unique<EnterQueueState>(this, hsm.get()));
    states.push_back(std::make_unique<GuestLeaveState>(this, hsm.get()));
    states.push_back(std::make_unique<GiveWayState>(this, hsm.get()));
    states.push_back(std::make_unique<PatrolState>(this, hsm.get()));
    // The machine is given plain pointers while states keeps the ownership, so the state objects
    // must stay in states for as long as the machine runs.
    std::vector<IState*> machineStates;
    for (const auto& state : states)
        machineStates.push_back(state.get());
    hsm->Init(machineStates, GuestControlState::NormalState);
}

// Reads isVIP once, so InitGuest must have run by then; a later change of the flag would not reach
// the particle. Each handler added here has its matching Remove in OnDestroy.
void GuestControl::OnStart() {
    if (vipParticle)
        vipParticle->Object().SetActive(isVIP);
    if (giveWayTrigger)
        giveWayTrigger->TriggerEnter.Add(this, &GuestControl::OnGiveWayTriggerEnter);
    if (leaveTrigger)
        leaveTrigger->TriggerExit.Add(this, &GuestControl::OnLeaveTriggerExit);
}

void GuestControl::OnDestroy() {
    if (giveWayTrigger)
        giveWayTrigger->TriggerEnter.Remove(this, &GuestControl::OnGiveWayTriggerEnter);
    if (leaveTrigger)
        leaveTrigger->TriggerExit.Remove(this, &GuestControl::OnLeaveTriggerExit);
}

// Does nothing until InitGuest has built the machine. The second test of leaving is needed because
// the update itself may have ended the guest's life in GuestLeaveState, after which no rule may
// change its state.
void GuestControl::OnUpdate() {
    if (!hsm || leaving)
        return;
    hsm->Update();
    if (!leaving)
        VipDistanceRule();
}

// Sends a waiting or sidestepped guest back to its place once the VIP it noticed is more than
// vipFarDistance away, even if the VIP has not yet crossed the leave trigger. It uses hsm
// unchecked and relies on the test in OnUpdate.
void GuestControl::VipDistanceRule() {
    if (!hsm->In({GuestControlState::IdleState, GuestControlState::GiveWayState}) || !vipGuest)
        return;
    if (CalculateDistance(vipGuest->Object().Position(), Object().Position()) > vipFarDistance)
        ChangeState(GuestControlState::EnterQueueState);
}

// ChangeState uses hsm without a check, so a guest that has not been through InitGuest is filtered
// out here.
void GuestControl::VIPGoAway() {
    if (hsm)
        ChangeState(GuestControlState::GuestLeaveState);
}

Vec3 GuestControl::BubblePos() const {
    return (bubblePosTF ? bubblePosTF->Position() : Object().Position()) + bubblePosOffset;
}

// The walk's pace follows its animation: the curve is read at the point that the walk cycle has reached.
float GuestControl::GetWalkSpeed() const {
    float cycleTime = 0.f;
    if (animator && animator->LayerCount() > walkLayer) {
        const AnimatorStateInfo walk = animator->CurrentStateInfo(walkLayer);
        // A clip of zero length would make fmod return NaN, which would then pass through the
        // curve into the agent's speed. The time stays 0 instead, as it does without an animator
        // or without the walk layer.
        if (walk.length > 0.f)
            cycleTime = std::fmod(walk.normalizedTime, walk.length);
    }
    // The curve's value is a factor on moveSpeed: 0.5 on the curve with a moveSpeed of 2 gives a
    // speed of 1.
    return walkSpeedCurve.Evaluate(cycleTime) * moveSpeed;
}

// Leaves out the height, so a place marker that floats above the floor can still be reached: (0,
// 0, 0) and (3, 7, 4) are 5 apart.
float GuestControl::CalculateDistance(Vec3 a, Vec3 b) {
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

bool GuestControl::CheckReachTarget(Vec3 a, Vec3 b) {
    return CalculateDistance(a, b) < reachDistance;
}

// Notes the VIP and nothing more; whether to step aside is decided in IdleState::GiveWayRule, so a
// guest that is walking when the VIP comes near finishes its walk first. Normal guests are
// ignored.
void GuestControl::OnGiveWayTriggerEnter(Collider& other) {
    GuestControl* guest = GuestOf(other);
    if (guest && guest->IsVIP())
        vipGuest = guest;
}

// Works on a different volume from the enter handler, so a VIP is noticed at one boundary and
// forgotten at another.
void GuestControl::OnLeaveTriggerExit(Collider& other) {
    GuestControl* guest = GuestOf(other);
    if (hsm && guest && guest->IsVIP())
        vipGuest = nullptr;
}

void GuestControl::SetWalking(bool walking) {
    if (animator)
        animator->SetBool(walkParameter, walking);
}

void GuestControl::SetAgentOn(bool on) {
    if (agent)
        agent->SetEnabled(on);
}

// Reached only from IdleState while the guest has queue ID 0. The start button is offered for a
// normal guest and hidden for a VIP.
void GuestControl::Order() {
    if (MainSceneMenuViewModel* menu = MainSceneMenuViewModel::Instance()) {
        menu->SetShowVIP(isVIP);
        menu->SetShowStartButton(!isVIP);
    }
    FireRandomTrigger(orderAnimNames);
    PlayVoice();
}

void GuestControl::PlayVoice() {
    const std::string voice = ArrayExtention::RandomObject(IsMan ? manAudioNames : womanAudioNames);
    if (!voice.empty())
        Common::PlaySoundEffect(voice);
}

void GuestControl::FireRandomTrigger(const std::vector<std::string>& names) {
    const std::string trigger = ArrayExtention::RandomObject(names);
    if (animator && !trigger.empty())
        animator->SetTrigger(trigger);
}

// The caller owns the timer and sets it to 0 on entering its state, so each walk gets its own slow
// start. With a speedUpDuration of 0.5 and frames of 0.2 s, the timer goes 0.2, 0.4, 0.6: three
// frames run at speedUpSpeed and the fourth takes the walk's pace.
void GuestControl::PaceWalk(float& speedUpTimer) {
    if (!agent)
        return;
    if (speedUpTimer < speedUpDuration) {
        speedUpTimer += Time::Delta();
        agent->speed = speedUpSpeed;
    } else {
        agent->speed = GetWalkSpeed();
    }
}

SceneObject* GuestControl::QueuePlace() const {
    return targetController ? targetController->GetQueueTF(*this) : nullptr;
}

// A guest that walks in starts at a random spawn point; otherwise it starts beside its place.
// Without a queue or a point it stays where it was created.
void GuestControl::NormalState::OnEnter() {
    timer = owner->delayEnterTime;
    GuestManager* queue = owner->targetController.Get();
    if (!queue)
        return;
    if (owner->showEnter) {
        if (SceneObject* spawn = queue->GetSpawnTF(*owner))
            owner->Object().SetPosition(spawn->Position());
    } else if (SceneObject* place = queue->GetQueueTF(*owner)) {
        // The offset of one axisZ is greater than reachDistance, so the guest still takes a short
        // walk to its place.
        owner->Object().SetPosition(place->Position() - axisZ);
    }
}

// The test is strict, so a delay of 0 ends on the first update in which time has passed.
void GuestControl::NormalState::OnUpdate() {
    timer -= Time::Delta();
    if (timer < 0.f)
        owner->ChangeState(GuestControlState::EnterQueueState);
}

// The timer is drawn here and again when it runs out, but not in OnEnter, so it carries over from
// one idle stay to the next. With 6 s drawn and 4 s idled before a walk, the next stay plays the
// special animation after 2 s.
GuestControl::IdleState::IdleState(GuestControl* stateOwner, HierarchicalStateMachine* machine)
    : State(stateOwner, machine),
      timer(Random::Range(stateOwner->specialTimeRange.x, stateOwner->specialTimeRange.y)) {}

void GuestControl::IdleState::OnEnter() {
    if (owner->obstacle)
        owner->obstacle->SetEnabled(true);
    // Set afresh on each entry, so a guest orders at most once per idle stay. A guest behind a VIP
    // has an ID above 0 and has to wait.
    ordered = owner->targetController && owner->targetController->GetQueueID(*owner) == 0;
    if (ordered)
        owner->Order();
}

void GuestControl::IdleState::OnUpdate() {
    timer -= Time::Delta();
    if (timer < 0.f) {
        timer = Random::Range(owner->specialTimeRange.x, owner->specialTimeRange.y);
        owner->FireRandomTrigger(owner->specialAnimNames);
        owner->PlayVoice();
    }
    OrderWhenFirstAtPlace();
    GiveWayRule();
}

// A guest that already stands at the counter when the one ahead of it leaves has no walk to end in a new idle, so it
// orders here, or the room would offer no Start.
void GuestControl::IdleState::OrderWhenFirstAtPlace() {
    if (ordered || !owner->targetController || owner->targetController->GetQueueID(*owner) != 0)
        return;
    // A head of the queue that is not yet at its place skips the order here; GiveWayRule sends it
    // walking, and the idle state it then enters makes the order.
    const SceneObject* place = owner->QueuePlace();
    if (place && CheckReachTarget(owner->Object().Position(), place->Position())) {
        ordered = true;
        owner->Order();
    }
}

// A guest that has stepped aside waits until vipGuest is empty, then falls through to the place
// check and walks back. One that has not gives way only while the VIP is walking to its place and
// stands ahead in the queue: a VIP with ID 0 moves a guest with ID 1. With no VIP noticed, only
// the place check counts.
void GuestControl::IdleState::GiveWayRule() {
    GuestManager* queue = owner->targetController.Get();
    if (owner->givedWay) {
        if (owner->vipGuest)
            return;
    } else if (GuestControl* vip = owner->vipGuest.Get()) {
        const bool vipPassing = vip->HSM() && vip->HSM()->In(GuestControlState::EnterQueueState);
        if (vipPassing && queue && queue->GetQueueID(*vip) < queue->GetQueueID(*owner))
            owner->ChangeState(GuestControlState::GiveWayState);
        return;
    }
    // This is how the queue closes up: when a guest is removed, the IDs behind it drop by one,
    // QueuePlace returns another point, and the guest finds itself away from it.
    const SceneObject* place = owner->QueuePlace();
    if (place && !CheckReachTarget(owner->Object().Position(), place->Position()))
        owner->ChangeState(GuestControlState::EnterQueueState);
}

void GuestControl::IdleState::OnExit() {
    if (owner->obstacle)
        owner->obstacle->SetEnabled(false);
}

// Clears givedWay, which ends the sidestep; GiveWayState sets it and no other state touches it.
void GuestControl::EnterQueueState::OnEnter() {
    owner->givedWay = false;
    owner->SetAgentOn(true);
    owner->SetWalking(true);
    // The place is chosen once for the whole walk. If the queue moves up meanwhile, the guest
    // still goes to the old point, and GiveWayRule sends it on from there.
    destinationTF = owner->QueuePlace();
    if (destinationTF && owner->agent)
        owner->agent->SetDestination(destinationTF->Position());
    speedUpTimer = 0.f;
}

void GuestControl::EnterQueueState::OnUpdate() {
    owner->PaceWalk(speedUpTimer);
    if (!destinationTF || !owner->agent)
        return;
    const Vec3 next = owner->agent->NextPosition();
    const Vec3 goal = destinationTF->Position();
    if (CheckReachTarget(next, goal))
        owner->ChangeState(GuestControlState::IdleState);
    if (CalculateDistance(next, goal) < faceDistance && owner->targetController) {
        SceneObject& guest = owner->Object();
        const Vec3 front = owner->targetController->FaceToCenterPoint();
        // The target is taken at the guest's own height, so the turn stays level and the body does
        // not tilt toward the camera.
        const Vec3 toFront = Vec3(front.x, guest.Position().y, front.z) - guest.Position();
        // The share blended in grows with the frame time: at 0.02 s it is 15 * 0.02 = 0.3, and
        // from about 0.067 s on it is clamped to the whole turn.
        const Vec3 forward = glm::mix(guest.Forward(), toFront, Clamp(faceTurnRate * Time::Delta(), 0.f, 1.f));
        owner->agent->updateRotation = false;
        // A zero vector has no direction to look in, so the guest then keeps its rotation.
        if (glm::length(forward) > 0.f)
            guest.SetRotation(LookRotation(forward, axisY));
    }
}

void GuestControl::EnterQueueState::OnExit() {
    if (owner->agent)
        owner->agent->updateRotation = true;
    owner->SetAgentOn(false);
    owner->SetWalking(false);
}

void GuestControl::GuestLeaveState::OnEnter() {
    owner->SetAgentOn(true);
    owner->SetWalking(true);
    GuestManager* queue = owner->targetController.Get();
    SceneObject* leavePoint = queue ? queue->GetLeaveTF(*owner) : nullptr;
    // Without a leave point the goal is the guest's own position, so it counts as arrived and is
    // destroyed where it stands.
    destination = leavePoint ? leavePoint->Position() : owner->Object().Position();
    if (owner->agent)
        owner->agent->SetDestination(destination);
    speedUpTimer = 0.f;
    // The guest gives up its ID as the walk out begins, not at the end, so those behind can move
    // up while it is still in the room.
    if (queue)
        queue->RemoveGuest(*owner);
    if (owner->isVIP)
        if (MainSceneMenuViewModel* menu = MainSceneMenuViewModel::Instance())
            menu->SetShowVIP(false);
}

void GuestControl::GuestLeaveState::OnUpdate() {
    owner->PaceWalk(speedUpTimer);
    if (owner->agent && CheckReachTarget(owner->agent->NextPosition(), destination)) {
        // The flag must be raised before DestroyNow, because control still returns through
        // hsm->Update to OnUpdate, which reads it.
        owner->leaving = true;
        owner->Object().DestroyNow();
    }
}

void GuestControl::GuestLeaveState::OnExit() {
    owner->SetAgentOn(false);
    owner->SetWalking(false);
}

// Turning is taken from the agent before the agent is switched on, so the guest moves sideways
// without rotating toward its path.
void GuestControl::GiveWayState::OnEnter() {
    owner->givedWay = true;
    if (owner->agent)
        owner->agent->updateRotation = false;
    owner->SetAgentOn(true);
    owner->SetWalking(true);
    destinationTF = owner->targetController ? owner->targetController->GetGiveWayTF(*owner) : nullptr;
    if (destinationTF && owner->agent)
        owner->agent->SetDestination(destinationTF->Position());
}

// Uses the walk's own pace from the first frame, with no slow start. On arrival givedWay is still
// true, which makes IdleState wait there for the VIP to go.
void GuestControl::GiveWayState::OnUpdate() {
    if (!owner->agent || !destinationTF)
        return;
    owner->agent->speed = owner->GetWalkSpeed();
    if (CheckReachTarget(owner->agent->NextPosition(), destinationTF->Position()))
        owner->ChangeState(GuestControlState::IdleState);
}

void GuestControl::GiveWayState::OnExit() {
    if (owner->agent)
        owner->agent->updateRotation = true;
    owner->SetAgentOn(false);
    owner->SetWalking(false);
}

void GuestControl::PatrolState::OnEnter() {
    owner->SetAgentOn(true);
    owner->SetWalking(true);
}

void GuestControl::PatrolState::OnExit() {
    owner->SetAgentOn(false);
    owner->SetWalking(false);
}

VELMORA_COMPONENT(GuestControl);

} // namespace velmora
