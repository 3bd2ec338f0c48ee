#pragma once

#include "engine/scene/Component.h"
#include "room/wanderers/NavMoveItemManager.h"

namespace velmora {

class Animator;
class NavMeshAgent;

/// Walks one wandering character from point to point of its group, pausing at each. The manager adds it to the
/// character's copy, which owns it for as long as the room scene.
class NavMoveControl final : public Component {
public:
    static constexpr float reachDistance = 0.1f;

    void InitControl(NavMoveItemManager::MoveItemConfig& group);
    void SetNavItemEnable(bool enable);
    static bool CheckReachTarget(Vec3 a, Vec3 b);

    bool IsStaying() const { return stay; }
    NavMeshAgent* Agent() const { return navAgent.Get(); }

private:
    void OnUpdate() override;
    void WalkToRandomPoint();
    void SetWalk(bool walking);

    Ref<Animator> animator;
    Ref<NavMeshAgent> navAgent;
    float stayTimer = 0.f;
    NavMoveItemManager::MoveItemConfig* config = nullptr;
    bool stay = false;
    bool itemEnabled = false;
};

} // namespace velmora
