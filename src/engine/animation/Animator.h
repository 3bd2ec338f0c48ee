#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

#include <limits>
#include <optional>

namespace velmora {

/// What a layer plays.
struct AnimatorStateInfo {
    bool IsName(std::string_view stateName) const { return name == stateName; }
    bool IsTag(std::string_view stateTag) const { return tag == stateTag; }

    std::string_view name;
    std::string_view tag;
    /// The share of the state played, counting whole loops: 2.5 is halfway through the third.
    float normalizedTime = 0.f;
    /// Seconds of one pass, at the state's own speed.
    float length = 0.f;
    bool loop = false;
};

/// Plays an `AnimatorController` on its object and the objects below it, after the frame's updates. Its parameters
/// steer the transitions. Switching it on starts the controller afresh: each layer in its default state, and the
/// parameters at their starting values.
class Animator final : public Component {
public:
    /// For `Play`: a state that is playing already goes on where it is, another one starts from its beginning.
    static constexpr float keepTime = -std::numeric_limits<float>::infinity();

    void Describe(Fields& fields) override;

    /// Whether it runs with a controller, so that its states and parameters mean something.
    bool IsInitialized() const;
    /// Jumps to the state at once, without a blend; layer -1 is the first layer that has it.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = keepTime);

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    /// Sets the trigger until a transition that tests it is taken, or until it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    AnimatorStateInfo CurrentStateInfo(int layer) const;
    /// The state that a transition blends into; empty outside transitions.
    AnimatorStateInfo NextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int LayerCount() const { return static_cast<int>(runs.size()); }
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Moves on by this much time, at the animator's speed, and poses the objects. 0 only poses them.
    void Update(float seconds);

    AssetRef<AnimatorController> controller;
    float speed = 1.f;
    bool unscaledTime = false;
    /// Warns of states and parameters that the controller lacks.
    bool logWarnings = true;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    struct Playing {
        int state = 0;
        float normalizedTime = 0.f;
    };
    struct LayerRun {
        Playing current;
        std::optional<Playing> next;
        float elapsed = 0.f;
        float duration = 0.f;
        float weight = 1.f;
    };

    void Start();
    bool Started() const;
    float* Parameter(std::string_view name, ParameterType type);
    const float* Parameter(std::string_view name) const;
    void Advance(size_t layer, float seconds);
    bool Allows(const AnimatorTransition& transition, size_t layer, const Playing& playing, float before) const;
    void Take(LayerRun& run, const AnimatorTransition& transition);
    AnimatorStateInfo InfoOf(size_t layer, const Playing& playing) const;
    float LengthOf(const AnimatorState& state) const;
    void Pose();

    std::vector<LayerRun> runs;
    std::vector<float> values;
    /// Held, so that a controller that replaces it can never take its place in memory unnoticed.
    AssetRef<AnimatorController> started;
};

} // namespace velmora
