/*
 * Takes a controller's data through `Fields` and turns the state names in it into indices. Each
 * struct hands over its own members; a layer then looks up its default state and the ends of its
 * transitions, which works only once its states are in. The controller comes last, because a
 * condition names a parameter and no layer can see the parameters.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/core.h>

namespace velmora {
namespace {

// Gives the first match when two states share a name, and -1 when there is none.
int StateIndex(const AnimatorLayer& layer, std::string_view name) {
    const auto found = std::ranges::find(layer.states, name, &AnimatorState::name);
    return found == layer.states.end() ? -1 : static_cast<int>(found - layer.states.begin());
}

} // namespace

void AnimatorParameter::Describe(Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("value", value);
}

void AnimatorCondition::Describe(Fields& fields) {
    fields("parameter", parameter);
    fields("mode", mode);
    fields("threshold", threshold);
}

void AnimatorTransition::Describe(Fields& fields) {
    fields("from", from);
    fields("to", to);
    fields("conditions", conditions);
    fields("hasExitTime", hasExitTime);
    fields("exitTime", exitTime);
    fields("duration", duration);
    fields("offset", offset);
}

void AnimatorState::Describe(Fields& fields) {
    fields("name", name);
    fields("clip", clip);
    fields("tag", tag);
    fields("speed", speed);
}

void AnimatorLayer::Describe(Fields& fields) {
    fields("name", name);
    fields("weight", weight);
    fields("states", states);
    fields("defaultState", defaultState);
    fields("transitions", transitions);
    fields.Require(!states.empty(), "states", "a layer needs a state");
    defaultIndex = defaultState.empty() ? 0 : StateIndex(*this, defaultState);
    fields.Require(defaultIndex >= 0, "defaultState", "there is no such state");
    for (AnimatorTransition& transition : transitions) {
        // Both "*" and an unknown name give -1 here, so the check below looks at the text as well
        // to tell them apart. "*" has no such meaning for `to`.
        transition.fromState = transition.from == "*" ? -1 : StateIndex(*this, transition.from);
        transition.toState = StateIndex(*this, transition.to);
        fields.Require(transition.fromState >= 0 || transition.from == "*", "transitions",
                       fmt::format("there is no state \"{}\"", transition.from));
        fields.Require(transition.toState >= 0, "transitions", fmt::format("there is no state \"{}\"", transition.to));
        // Overrides what the data says: with nothing to test, only the exit time can hold the
        // transition back.
        if (transition.conditions.empty())
            transition.hasExitTime = true;
    }
}

void AnimatorController::Describe(Fields& fields) {
    fields("parameters", parameters);
    fields("layers", layers);
    for (const AnimatorLayer& layer : layers)
        for (const AnimatorTransition& transition : layer.transitions)
            for (const AnimatorCondition& condition : transition.conditions)
                fields.Require(ParameterIndex(condition.parameter) >= 0, "layers",
                               fmt::format("there is no parameter \"{}\"", condition.parameter));
}

// Returns -1 for an unknown name, which the check in `Describe` relies on.
int AnimatorController::ParameterIndex(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

} // namespace velmora
