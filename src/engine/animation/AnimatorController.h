#pragma once

#include "engine/animation/AnimationClip.h"

namespace velmora {

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    void Describe(Fields& fields);

    std::string name;
    ParameterType type = ParameterType::Bool;
    float value = 0.f; ///< At the start; for a bool or trigger, anything but 0 is set.
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// "If" and "IfNot" test a bool or a trigger; the others compare a number with the threshold.
struct AnimatorCondition {
    void Describe(Fields& fields);

    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.f;
};

/// A way from one state to another, or from any state ("*"), taken when all its conditions hold and, if it waits for
/// it, once the state has played to `exitTime` (a share of its length). The states blend over `duration` seconds, and
/// the new one starts at `offset`, a share of its length. One without conditions waits for the end of the state.
struct AnimatorTransition {
    void Describe(Fields& fields);

    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    float duration = 0.f;
    float offset = 0.f;

    int fromState = -1; ///< -1 for any state.
    int toState = -1;
};

struct AnimatorState {
    void Describe(Fields& fields);

    std::string name;
    AssetRef<AnimationClip> clip; ///< None for a state that holds still, one second long.
    std::string tag;
    float speed = 1.f;
};

/// A layer plays one state at a time. Layers above the first blend over those below by their weight.
struct AnimatorLayer {
    void Describe(Fields& fields);

    std::string name;
    float weight = 1.f;
    std::vector<AnimatorState> states;
    std::string defaultState; ///< The first state when empty.
    std::vector<AnimatorTransition> transitions;

    int defaultIndex = 0;
};

/// States, their clips and the ways between them, shared by every `Animator` that plays it. Loaded from JSON:
///
///     {"parameters": [{"name": "Open", "type": "Bool"}],
///      "layers": [{"name": "Base", "states": [{"name": "Closed", "clip": "Anim/PanelClose", "tag": "Closed"},
///                                             {"name": "Opened", "clip": "Anim/PanelOpen", "tag": "Opened"}],
///                  "transitions": [{"from": "Closed", "to": "Opened", "duration": 0.1,
///                                   "conditions": [{"parameter": "Open", "mode": "If"}]}]}]}
class AnimatorController final : public Asset {
public:
    void Describe(Fields& fields) override;

    int ParameterIndex(std::string_view name) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

} // namespace velmora
