/*
 * Plays a controller's states and writes the resulting pose to the objects below the animator.
 * Each late update moves every layer forward, takes at most one transition per layer, then samples
 * and blends the clips and writes each animated value once. The setters only store numbers in
 * `values`, which the transitions' conditions read at the next update. `runs` and `values` run
 * parallel to the controller's layers and parameters, so `Start` has to rebuild them whenever the
 * controller changes.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cmath>
#include <map>
#include <set>

namespace velmora {
namespace {

/// Reads or writes one top-level authored field of a component as plain numbers.
class FieldAccess final : public Fields {
public:
    // `numbers` is the source when writing and the target when reading; it is only viewed, so it
    // must outlive this object.
    FieldAccess(std::string_view fieldName, std::span<float> numbers, bool writing)
        : field(fieldName), values(numbers), write(writing) {}

    // Refuses everything while inside the field, so a nested field of the same name is not
    // mistaken for the top-level one.
    bool EnterField(std::string_view name) override {
        if (inside || name != field)
            return false;
        inside = true;
        return true;
    }
    void Leave() override { inside = false; }
    void Value(bool& value) override {
        // Starts from the current value, so a read, or a span with no numbers, leaves the field as
        // it was.
        float number = value ? 1.f : 0.f;
        Tuple({&number, 1});
        value = number >= 0.5f;
    }
    void Value(int& value) override {
        float number = static_cast<float>(value);
        Tuple({&number, 1});
        value = RoundToInt(number);
    }
    void Value(float& value) override { Tuple({&value, 1}); }
    void Value(Color& value) override {
        Vec4 channels = value.ToVec4();
        Tuple({&channels.x, 4});
        value = Color::FromVec4(channels);
    }
    void Tuple(std::span<float> numbers) override {
        // The conditional picks the side to assign to. Only the shared count is copied: two
        // numbers written to a field of three leave its third alone.
        for (size_t index = 0; index < std::min(numbers.size(), values.size()); ++index)
            (write ? numbers[index] : values[index]) = write ? values[index] : numbers[index];
    }

private:
    std::string_view field;
    std::span<float> values;
    bool write;
    bool inside = false;
};

/// One animated value of one object, as `AnimationCurve` names it.
class Channel {
public:
    // Resolves the target once. "Panel.alpha" looks for a component of type "Panel" and its field
    // "alpha"; a name without a dot belongs to the object itself. The views must outlive the
    // channel.
    Channel(SceneObject& root, std::string_view path, std::string_view property) : name(property) {
        object = root.Find(path);
        const size_t dot = property.find('.');
        if (!object || dot == std::string::npos)
            return;
        field = std::string_view(property).substr(dot + 1);
        const std::string_view typeName = std::string_view(property).substr(0, dot);
        // The search does not stop at a match, so among several components of the type the last
        // one is used.
        for (const auto& candidate : object->Components())
            if (candidate->Type().name == typeName)
                component = candidate.get();
        // Without its component the channel counts as having no object, which makes `Read` and
        // `Write` do nothing.
        if (!component)
            object = nullptr;
    }

    // Leaves `values` untouched when the target was not found; `Pose` counts on that for its
    // starting numbers.
    void Read(std::span<float> values) const {
        if (!object)
            return;
        const auto copy = [values](Vec3 vector) {
            for (size_t index = 0; index < std::min<size_t>(values.size(), 3); ++index)
                values[index] = vector[static_cast<int>(index)];
        };
        if (component && field == "enabled")
            values[0] = component->IsEnabled() ? 1.f : 0.f;
        else if (component) {
            // `Describe` visits the component's fields, and the reader copies out the one that
            // matches.
            FieldAccess reader(field, values, false);
            component->Describe(reader);
        } else if (name == "position")
            copy(object->LocalPosition());
        else if (name == "rotation")
            copy(object->LocalEuler());
        else if (name == "scale")
            copy(object->LocalScale());
        else if (name == "active")
            values[0] = object->IsActiveSelf() ? 1.f : 0.f;
    }

    // Needs at least one number for the on/off values. These switch at one half, so a blend
    // between off and on flips midway.
    void Write(std::span<const float> values) const {
        if (!object)
            return;
        Vec3 vector;
        for (size_t index = 0; index < std::min<size_t>(values.size(), 3); ++index)
            vector[static_cast<int>(index)] = values[index];
        if (component && field == "enabled") {
            component->SetEnabled(values[0] >= 0.5f);
        } else if (component) {
            // `FieldAccess` takes a span it could write to, so the constant input is copied first.
            std::vector<float> copy(values.begin(), values.end());
            FieldAccess writer(field, copy, true);
            component->Describe(writer);
        } else if (name == "position") {
            object->SetLocalPosition(vector);
        } else if (name == "rotation") {
            object->SetLocalEuler(vector);
        } else if (name == "scale") {
            object->SetLocalScale(vector);
        } else if (name == "active") {
            object->SetActive(values[0] >= 0.5f);
        }
    }

private:
    SceneObject* object = nullptr;
    Component* component = nullptr;
    std::string_view field;
    std::string_view name;
};

using ChannelKey = std::pair<std::string_view, std::string_view>;
using Sampled = std::map<ChannelKey, std::vector<float>>;

// Numbers of `into` beyond the shorter of the two lists keep their value.
void Blend(std::vector<float>& into, const std::vector<float>& toward, float share) {
    for (size_t index = 0; index < std::min(into.size(), toward.size()); ++index)
        into[index] = LerpUnclamped(into[index], toward[index], share);
}

} // namespace

VELMORA_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    fields("controller", controller);
    fields("speed", speed);
    fields("unscaledTime", unscaledTime);
    fields("logWarnings", logWarnings);
}

bool Animator::IsInitialized() const {
    return IsRunning() && Started();
}

// False as soon as `controller` is swapped, until `Start` runs again. The indices in `runs` belong
// to the old controller and must not be used on the new one.
bool Animator::Started() const {
    return controller && started == controller;
}

// Enabling starts over: default states, authored parameter values and authored layer weights.
void Animator::OnEnable() {
    Start();
}

// Runs after the frame's ordinary updates, so the pose overrides what they wrote to the same
// values.
void Animator::OnLateUpdate() {
    Update(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void Animator::Start() {
    runs.clear();
    values.clear();
    started = controller;
    if (!started)
        return;
    // Each layer begins at time 0 of its default state, with no transition under way.
    for (const AnimatorLayer& layer : started->layers)
        runs.push_back({{layer.defaultIndex, 0.f}, std::nullopt, 0.f, 0.f, layer.weight});
    // Switches are stored as exactly 0 or 1, whatever nonzero number was authored; the other types
    // keep theirs.
    for (const AnimatorParameter& parameter : started->parameters)
        values.push_back(parameter.type == ParameterType::Bool || parameter.type == ParameterType::Trigger
                             ? (parameter.value != 0.f ? 1.f : 0.f)
                             : parameter.value);
}

// A negative `layer` searches all layers and plays the first match only. Does nothing, without a
// warning, before the animator is initialised.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!IsInitialized())
        return;
    for (size_t index = 0; index < runs.size(); ++index) {
        if (layer >= 0 && static_cast<size_t>(layer) != index)
            continue;
        const auto& states = controller->layers[index].states;
        const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
        if (found == states.end())
            continue;
        LayerRun& run = runs[index];
        const int state = static_cast<int>(found - states.begin());
        // A state that is being left does not count as the same, since `Play` also cancels the
        // transition.
        const bool same = run.current.state == state && !run.next;
        run.next.reset();
        // With `keepTime`, a state already at 0.4 goes on from 0.4 and any other starts at 0. An
        // explicit time is used as given.
        run.current = {state, normalizedTime != keepTime ? normalizedTime : same ? run.current.normalizedTime : 0.f};
        return;
    }
    if (logWarnings)
        Log::Warning("{}: the animator has no state \"{}\" on layer {}", Object().FullPath(), stateName, layer);
}

// Gives the slot to write, or null if the name is unknown, the type differs or the animator is not
// initialised. The pointer holds only until `Start` rebuilds `values`.
float* Animator::Parameter(std::string_view name, ParameterType type) {
    const int index = IsInitialized() ? controller->ParameterIndex(name) : -1;
    if (index >= 0 && controller->parameters[static_cast<size_t>(index)].type == type)
        return &values[static_cast<size_t>(index)];
    if (logWarnings && IsInitialized())
        Log::Warning("{}: the animator has no {} parameter \"{}\"", Object().FullPath(), EnumName(type), name);
    return nullptr;
}

// Checks neither the type nor whether the animator is running, so values stay readable while it is
// disabled.
const float* Animator::Parameter(std::string_view name) const {
    const int index = Started() ? controller->ParameterIndex(name) : -1;
    return index >= 0 ? &values[static_cast<size_t>(index)] : nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (float* slot = Parameter(name, ParameterType::Bool))
        *slot = value ? 1.f : 0.f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* slot = Parameter(name, ParameterType::Float))
        *slot = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    // Kept as a float, which holds whole numbers exactly up to 16,777,216.
    if (float* slot = Parameter(name, ParameterType::Int))
        *slot = static_cast<float>(value);
}

// Stays set until a transition that names it as a condition is taken, or `ResetTrigger` clears it.
void Animator::SetTrigger(std::string_view name) {
    if (float* slot = Parameter(name, ParameterType::Trigger))
        *slot = 1.f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (float* slot = Parameter(name, ParameterType::Trigger))
        *slot = 0.f;
}

bool Animator::GetBool(std::string_view name) const {
    const float* slot = Parameter(name);
    return slot && *slot != 0.f;
}

float Animator::GetFloat(std::string_view name) const {
    const float* slot = Parameter(name);
    return slot ? *slot : 0.f;
}

int Animator::GetInteger(std::string_view name) const {
    return RoundToInt(GetFloat(name));
}

// During a transition this is still the state being left. An unknown layer gives an empty info.
AnimatorStateInfo Animator::CurrentStateInfo(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < runs.size() && Started()
               ? InfoOf(static_cast<size_t>(layer), runs[static_cast<size_t>(layer)].current)
               : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::NextStateInfo(int layer) const {
    // `IsInTransition` has checked the layer's range and that `next` has a value, so both accesses
    // hold.
    return IsInTransition(layer) ? InfoOf(static_cast<size_t>(layer), *runs[static_cast<size_t>(layer)].next)
                                 : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < runs.size() && Started() &&
           runs[static_cast<size_t>(layer)].next.has_value();
}

float Animator::LayerWeight(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < runs.size() ? runs[static_cast<size_t>(layer)].weight : 0.f;
}

// The weight of layer 0 is stored but has no effect, because `Pose` gives that layer full weight.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && static_cast<size_t>(layer) < runs.size())
        runs[static_cast<size_t>(layer)].weight = Clamp01(weight);
}

// The length is in seconds at the state's own speed: a 2 s clip at speed 2 lasts 1 s. The floor
// keeps a state of speed 0 from dividing by zero; the animator's `speed` is not counted.
AnimatorStateInfo Animator::InfoOf(size_t layer, const Playing& playing) const {
    const AnimatorState& state = controller->layers[layer].states[static_cast<size_t>(playing.state)];
    return {state.name, state.tag, playing.normalizedTime, LengthOf(state) / std::max(std::abs(state.speed), 1e-6f),
            state.clip && state.clip->loop};
}

float Animator::LengthOf(const AnimatorState& state) const {
    // A state without a clip lasts a second, so that its exit time still means something.
    constexpr float emptyLength = 1.f;
    // `Advance` divides by the length, so a clip of length 0 needs a floor.
    constexpr float shortest = 1e-4f;
    return state.clip ? std::max(state.clip->length, shortest) : emptyLength;
}

void Animator::Update(float seconds) {
    if (!IsRunning() || !controller)
        return;
    // Catches a controller that was set or swapped after `OnEnable`.
    if (!Started())
        Start();
    for (size_t layer = 0; layer < runs.size(); ++layer)
        Advance(layer, seconds * speed);
    // Posed only once all layers have moved, since the layers blend over each other.
    Pose();
}

void Animator::Advance(size_t layer, float seconds) {
    const AnimatorLayer& authored = controller->layers[layer];
    LayerRun& run = runs[layer];
    const auto step = [&](Playing& playing) {
        const AnimatorState& state = authored.states[static_cast<size_t>(playing.state)];
        const float before = playing.normalizedTime;
        // Normalised time is not wrapped: 2.5 is the middle of the third loop. Half a second at
        // speed 1 in a 2 s clip adds 0.25.
        playing.normalizedTime += seconds * state.speed / LengthOf(state);
        return before;
    };
    const float before = step(run.current);
    if (run.next) {
        step(*run.next);
        // The transition is timed in seconds, whatever the states' speeds; the absolute value lets
        // it finish when the animator plays backwards.
        run.elapsed += std::abs(seconds);
        if (run.elapsed < run.duration)
            return;
        // The arriving state keeps the time it gained during the blend. New transitions are first
        // looked at in the next update.
        run.current = *run.next;
        run.next.reset();
        return;
    }
    // Transitions from any state, marked by a negative `fromState`, go before the current state's
    // own; within each group the first that is allowed wins. Those from any state cannot re-enter
    // the current state.
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& transition : authored.transitions) {
            const bool applies = fromAny ? transition.fromState < 0 && transition.toState != run.current.state
                                         : transition.fromState == run.current.state;
            if (applies && Allows(transition, layer, run.current, before)) {
                Take(run, transition);
                return;
            }
        }
    }
}

bool Animator::Allows(const AnimatorTransition& transition, size_t layer, const Playing& playing, float before) const {
    if (transition.hasExitTime) {
        const float exit = transition.exitTime;
        const float now = playing.normalizedTime;
        // A looping state passes an exit time below one in every loop.
        const bool looping = exit < 1.f && InfoOf(layer, playing).loop;
        // When looping, the exit time must be crossed in this very step: for an exit of 0.75,
        // going from 1.7 to 1.8 moves the floor from 0 to 1. Otherwise it stays passed, so the
        // conditions may come true later.
        if (!(looping ? std::floor(now - exit) > std::floor(before - exit) : now >= exit))
            return false;
    }
    // All conditions must hold. With none, the exit time alone decides, or the transition is taken
    // at once.
    for (const AnimatorCondition& condition : transition.conditions) {
        // A controller made in code may name a parameter that it lacks; files are checked when they load.
        const int index = controller->ParameterIndex(condition.parameter);
        if (index < 0)
            return false;
        const float value = values[static_cast<size_t>(index)];
        const bool holds = [&] {
            switch (condition.mode) {
            case ConditionMode::If: return value != 0.f;
            case ConditionMode::IfNot: return value == 0.f;
            case ConditionMode::Greater: return value > condition.threshold;
            case ConditionMode::Less: return value < condition.threshold;
            case ConditionMode::Equals: return value == condition.threshold;
            case ConditionMode::NotEqual: return value != condition.threshold;
            }
            // Reached only by a mode outside the enumeration, which blocks the transition.
            return false;
        }();
        if (!holds)
            return false;
    }
    return true;
}

// Call only after `Allows`, which has ruled out missing parameters; the index is not checked here.
void Animator::Take(LayerRun& run, const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto index = static_cast<size_t>(controller->ParameterIndex(condition.parameter));
        // Spends only the triggers this transition names. The layers share `values` and advance in
        // order, so a higher layer no longer sees a trigger spent below it in the same update.
        if (controller->parameters[index].type == ParameterType::Trigger)
            values[index] = 0.f;
    }
    const Playing arriving{transition.toState, transition.offset};
    // Without a duration there is nothing to blend, so `next` stays empty.
    if (transition.duration <= 0.f) {
        run.current = arriving;
        return;
    }
    run.next = arriving;
    run.elapsed = 0.f;
    run.duration = transition.duration;
}

// Values that no playing clip animates are not in the pose and stay as they last stood.
void Animator::Pose() {
    const auto sample = [this](size_t layer, const Playing& playing) {
        Sampled sampled;
        const AnimatorState& state = controller->layers[layer].states[static_cast<size_t>(playing.state)];
        if (!state.clip)
            return sampled;
        const AnimationClip& clip = *state.clip;
        // A looping state at 2.25 samples at 0.25; one that does not loop holds its last key once
        // past 1.
        const float played =
            clip.loop ? playing.normalizedTime - std::floor(playing.normalizedTime) : Clamp01(playing.normalizedTime);
        for (const AnimationCurve& curve : clip.curves) {
            // The key only views the curve's strings, so the maps must not outlive the clips.
            std::vector<float>& values = sampled[{curve.path, curve.property}];
            values.resize(curve.Size());
            curve.Sample(played * clip.length, values);
        }
        return sampled;
    };

    // Each layer blends over what the layers below made, or over the objects as they stand.
    Sampled pose;
    for (size_t layer = 0; layer < runs.size(); ++layer) {
        const LayerRun& run = runs[layer];
        const float weight = layer == 0 ? 1.f : run.weight;
        if (weight <= 0.f)
            continue;
        const Sampled from = sample(layer, run.current);
        const Sampled to = run.next ? sample(layer, *run.next) : Sampled();
        // Goes from 0 to 1 over the transition; the floor avoids a division by zero.
        const float share = run.next ? Clamp01(run.elapsed / std::max(run.duration, 1e-6f)) : 0.f;
        std::set<ChannelKey> keys;
        // Takes the values of both states, as either may animate something the other does not.
        for (const Sampled* side : {&from, &to})
            for (const auto& entry : *side)
                keys.insert(entry.first);
        for (const ChannelKey& key : keys) {
            const auto own = from.find(key);
            const auto coming = to.find(key);
            std::vector<float>& base = pose[key];
            if (base.empty()) {
                // The curve's numbers only give `base` its size; `Read` then replaces them with
                // what the object has now.
                base = own != from.end() ? own->second : coming->second;
                Channel(Object(), key.first, key.second).Read(base);
            }
            // A side without this value uses `base`. With base 10, only the coming state at 20,
            // share 0.25 and weight 0.5, the blend is 12.5 and the layer's result 11.25.
            std::vector<float> blended = own != from.end() ? own->second : base;
            if (run.next)
                Blend(blended, coming != to.end() ? coming->second : base, share);
            Blend(base, blended, weight);
        }
    }
    // Written after all layers are done, so every `Read` above saw the objects before this pose
    // touched them.
    for (const auto& [key, values] : pose)
        Channel(Object(), key.first, key.second).Write(values);
}

} // namespace velmora
