#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "framework/states/HierarchicalStateMachine.h"
#include "framework/states/State.h"

#include <memory>

namespace velmora {

class Animator;
class Collider;
class GuestManager;
class NavMeshAgent;
class NavMeshObstacle;
class ParticleSystem;
class PluggableTrigger;

/// One guest of the room's queue: walks in, queues, orders at the counter, idles, steps aside while a VIP passes, and
/// leaves when sent away. The queue makes it from the guest template and owns its object; it lives until it reaches
/// its leave point or the queue is cleared.
class GuestControl final : public Component {
public:
    /// The names of the guest's states.
    struct GuestControlState {
        static constexpr const char* NormalState = "NormalState";
        static constexpr const char* IdleState = "IdleState";
        static constexpr const char* EnterQueueState = "EnterQueueState";
        static constexpr const char* GuestLeaveState = "GuestLeaveState";
        static constexpr const char* GiveWayState = "GiveWayState";
        static constexpr const char* PatrolState = "PatrolState";
    };

    /// Waits out the entry delay at its first spot.
    class NormalState final : public State<GuestControl> {
    public:
        using State::State;
        void OnEnter() override;
        void OnUpdate() override;
        float timer = 0.f;
    };

    /// Stands at its place, blocking the others' paths; orders when it is the head of the queue.
    class IdleState final : public State<GuestControl> {
    public:
        IdleState(GuestControl* stateOwner, HierarchicalStateMachine* machine);
        void OnEnter() override;
        void OnUpdate() override;
        void OnExit() override;
        /// Seconds of idling to the next idle animation.
        float timer = 0.f;

    private:
        void GiveWayRule();
        void OrderWhenFirstAtPlace();
        bool ordered = false;
    };

    /// Walks to its queue place, and turns to the counter's front as it comes near.
    class EnterQueueState final : public State<GuestControl> {
    public:
        using State::State;
        void OnEnter() override;
        void OnUpdate() override;
        void OnExit() override;
        float speedUpTimer = 0.f;
        Ref<SceneObject> destinationTF;
    };

    /// Leaves the queue and walks out; the guest is destroyed at the leave point.
    class GuestLeaveState final : public State<GuestControl> {
    public:
        using State::State;
        void OnEnter() override;
        void OnUpdate() override;
        void OnExit() override;
        Vec3 destination;
        float speedUpTimer = 0.f;
    };

    /// Steps aside, facing as it stood, while a VIP passes.
    class GiveWayState final : public State<GuestControl> {
    public:
        using State::State;
        void OnEnter() override;
        void OnUpdate() override;
        void OnExit() override;
        Ref<SceneObject> destinationTF;
    };

    /// Walks without a goal of its own; nothing asks for it.
    class PatrolState final : public State<GuestControl> {
    public:
        using State::State;
        void OnEnter() override;
        void OnExit() override;
    };

    /// Within this horizontally a guest stands at its goal.
    static constexpr float reachDistance = 0.1f;
    /// A VIP further away than this no longer keeps a guest aside.
    static constexpr float vipFarDistance = 5.f;
    /// Within this of its place a guest turns toward the counter's front.
    static constexpr float faceDistance = 3.f;
    static constexpr float faceTurnRate = 15.f;
    static constexpr float speedUpSpeed = 0.1f;
    /// The walk animation plays on this animator layer.
    static constexpr int walkLayer = 1;

    void Describe(Fields& fields) override;

    void InitGuest(bool vip, bool first, GuestManager* controller, bool showEnter, float delay);
    void VIPGoAway();

    Vec3 BubblePos() const;
    bool IsVIP() const { return isVIP; }
    bool IsMan = true;
    HierarchicalStateMachine* HSM() const { return hsm.get(); }
    float GetWalkSpeed() const;
    NavMeshAgent* Agent() const { return agent.Get(); }

    static float CalculateDistance(Vec3 a, Vec3 b);
    static bool CheckReachTarget(Vec3 a, Vec3 b);

    std::string bubblePosNodeName;
    Vec3 bubblePosOffset;
    Ref<PluggableTrigger> giveWayTrigger;
    Ref<PluggableTrigger> leaveTrigger;
    float moveSpeed = 2.f;
    Curve walkSpeedCurve;
    std::vector<std::string> orderAnimNames;
    std::vector<std::string> specialAnimNames;
    Vec2 specialTimeRange{5.f, 7.f};
    Ref<ParticleSystem> vipParticle;
    std::vector<std::string> manAudioNames;
    std::vector<std::string> womanAudioNames;
    float speedUpDuration = 0.5f;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnGiveWayTriggerEnter(Collider& other);
    void OnLeaveTriggerExit(Collider& other);
    /// A VIP that has gone far no longer holds anyone aside.
    void VipDistanceRule();
    void ChangeState(const char* stateName) { hsm->ChangeState(stateName, true); }
    void SetWalking(bool walking);
    void SetAgentOn(bool on);
    void Order();
    void PlayVoice();
    void FireRandomTrigger(const std::vector<std::string>& names);
    /// The slow start of a walk, then the walk's own pace.
    void PaceWalk(float& speedUpTimer);
    /// Null when the queue gives no such place.
    SceneObject* QueuePlace() const;

    Ref<SceneObject> bubblePosTF;
    Ref<Animator> animator;
    Ref<NavMeshAgent> agent;
    Ref<NavMeshObstacle> obstacle;
    bool isVIP = false;
    bool isFirst = false;
    Ref<GuestManager> targetController;
    std::unique_ptr<HierarchicalStateMachine> hsm;
    std::vector<std::unique_ptr<IState>> states;
    float delayEnterTime = 0.f;
    bool showEnter = false;
    bool givedWay = false;
    Ref<GuestControl> vipGuest;
    bool leaving = false;
};

} // namespace velmora
