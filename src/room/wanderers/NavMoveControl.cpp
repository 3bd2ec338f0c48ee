/*
 * Drives one wanderer as a cycle of walking to a point, standing there for a random time and
 * choosing the next point. InitControl has to run first, since OnUpdate does nothing without the
 * agent and the group it sets. The stay flag tells the two phases apart, and stayTimer is drawn
 * before each stay, so it is ready on arrival.
 */
#include "room/wanderers/NavMoveControl.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/helpers/ArrayExtention.h"

namespace velmora {
namespace {

constexpr const char* walkParameter = "Walk";
constexpr const char* walkableArea = "Walkable";

} // namespace

void NavMoveControl::InitControl(NavMoveItemManager::MoveItemConfig& group) {
    // The group is kept by pointer, so it must stay at the same address for as long as the
    // character walks.
    config = &group;
    animator = Object().Get<Animator>();
    const auto firstTwo = ArrayExtention::RandomListObject(&group.Points(), 2, false);
    // The first point is the starting place and the second the first goal. Placing the character
    // before the agent is added lets the agent begin at that point.
    if (firstTwo)
        Object().SetPosition((*firstTwo)[0]->Position());
    navAgent = &Object().Add<NavMeshAgent>();
    navAgent->areaMask = 1u << NavMesh::AreaFromName(walkableArea);
    navAgent->speed = group.speed;
    if (firstTwo)
        navAgent->SetDestination((*firstTwo)[1]->Position());
    stayTimer = Random::Range(group.stayDurationRange.x, group.stayDurationRange.y);
    SetWalk(true);
    itemEnabled = true;
}

bool NavMoveControl::CheckReachTarget(Vec3 a, Vec3 b) {
    // Height is ignored: a point 2 units above the character but 0.05 away on the ground counts as
    // reached.
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)) < reachDistance;
}

void NavMoveControl::OnUpdate() {
    if (!navAgent || !config)
        return;
    if (!stay) {
        const Vec3 at = navAgent->NextPosition();
        // An agent without a destination is compared with its own position, so it counts as
        // arrived and goes on to stay and choose a point.
        if (!CheckReachTarget(at, navAgent->Destination().value_or(at)))
            return;
        if (animator) {
            navAgent->SetEnabled(false);
            SetWalk(false);
        }
    }
    stay = true;
    stayTimer -= Time::Delta();
    // With 1 second left and frames of 0.5, the timer goes 0.5, 0, -0.5, and the character leaves
    // on the third frame, because exactly 0 still waits.
    if (stayTimer >= 0.f)
        return;
    SetWalk(true);
    stay = false;
    stayTimer = Random::Range(config->stayDurationRange.x, config->stayDurationRange.y);
    WalkToRandomPoint();
}

void NavMoveControl::SetNavItemEnable(bool enable) {
    if (itemEnabled == enable)
        return;
    itemEnabled = enable;
    Object().SetActive(enable);
    if (!navAgent)
        return;
    if (!enable) {
        navAgent->SetEnabled(false);
        return;
    }
    WalkToRandomPoint();
    if (config)
        stayTimer = Random::Range(config->stayDurationRange.x, config->stayDurationRange.y);
    SetWalk(true);
}

void NavMoveControl::WalkToRandomPoint() {
    // A stay or a hidden character may have left the agent disabled, so it is enabled before it
    // gets a destination. Callers check that navAgent exists.
    navAgent->SetEnabled(true);
    const Ref<SceneObject> point = config ? ArrayExtention::RandomObject(config->Points()) : nullptr;
    if (point)
        navAgent->SetDestination(point->Position());
}

void NavMoveControl::SetWalk(bool walking) {
    if (animator)
        animator->SetBool(walkParameter, walking);
}

VELMORA_COMPONENT(NavMoveControl);

} // namespace velmora
