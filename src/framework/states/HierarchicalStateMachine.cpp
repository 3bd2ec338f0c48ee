/*
 * Runs one current state at a time and switches between states registered by name. ChangeState
 * only stores a request, which the next Update or FixedUpdate applies before updating the current
 * state; Init and ForceChangeState apply theirs at once. Both ways meet in Apply, which exits the
 * old state, enters the new one and raises StateChanged. A name such as "Outer::Inner" goes to
 * TransferInside instead, which passes the inner name on to the composite state.
 */
#include "framework/states/HierarchicalStateMachine.h"

#include "engine/core/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <memory>

namespace velmora {
namespace {

constexpr std::string_view separator = "::";

/// The parts of "Outer::Inner"; a single name is one part, and anything else is no parts.
std::vector<std::string> SplitName(const std::string& name) {
    std::vector<std::string> parts;
    size_t begin = 0;
    for (size_t end; (end = name.find(separator, begin)) != std::string::npos; begin = end + separator.size())
        parts.push_back(name.substr(begin, end - begin));
    parts.push_back(name.substr(begin));
    // "Room::Sit" gives two parts. "A::B::C" has three and "Room::" has an empty second one, so
    // both give no parts, and Apply reports them as invalid.
    const bool valid =
        parts.size() <= 2 && std::none_of(parts.begin(), parts.end(), [](const auto& p) { return p.empty(); });
    return valid ? parts : std::vector<std::string>();
}

} // namespace

std::string ClassNameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, which the caller has to release with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? demangled.get() : type.name();
    // The template arguments are cut off before the last scope is sought, or a scope inside them
    // would be found: "velmora::State<velmora::Guest>" becomes "velmora::State" and then "State".
    name = name.substr(0, name.find('<'));
    const size_t scope = name.rfind(separator);
    return scope == std::string::npos ? name : name.substr(scope + separator.size());
}

HierarchicalStateMachine::HierarchicalStateMachine(bool debug, SceneObject* contextObject)
    : enableDebug(debug), owner(contextObject) {}

void HierarchicalStateMachine::Init(const std::vector<IState*>& states, const std::string& defaultState) {
    for (IState* state : states) {
        // emplace keeps the first state under a name, so a later one with the same name can't be
        // reached.
        const bool added = nameDictionary.emplace(state->Name(), state).second;
        if (!added)
            Log::Error("{}two states are named {}", Context(), state->Name());
    }
    Apply(defaultState);
}

void HierarchicalStateMachine::ChangeState(const std::string& stateName, bool overwriteFlag) {
    const bool pending = !pendingStateChange.empty();
    // The flag belongs to the request already waiting. After ChangeState("Sit", false), a
    // ChangeState("Leave", true) is rejected and "Sit" is applied; had "Sit" come with true,
    // "Leave" would replace it.
    if (!currentOverwriteFlag && pending) {
        if (enableDebug)
            Log::Warning("{}Reject state changing from {} to {}", Context(), pendingStateChange, stateName);
        return;
    }
    if (pending && enableDebug)
        Log::Warning("{}ChangeState will replace state {} with {}", Context(), pendingStateChange, stateName);
    pendingStateChange = stateName;
    currentOverwriteFlag = overwriteFlag;
}

void HierarchicalStateMachine::ForceChangeState(const std::string& stateName) {
    // Cleared before the change, so that a request made by the new state's OnEnter survives until
    // the next update.
    CleanPendingState();
    Apply(stateName);
}

void HierarchicalStateMachine::CleanPendingState() {
    pendingStateChange.clear();
    currentOverwriteFlag = true;
}

void HierarchicalStateMachine::Update() {
    // Comes first, so a newly entered state gets its first update in this same call.
    ApplyPending();
    if (currentState)
        currentState->OnUpdate();
}

void HierarchicalStateMachine::FixedUpdate() {
    ApplyPending();
    if (currentState)
        currentState->OnFixedUpdate();
}

bool HierarchicalStateMachine::In(const std::string& stateName) const {
    // Compares the outer name only: inside "Room::Sit", "Room" matches and "Room::Sit" does not.
    return currentState && currentState->Name() == stateName;
}

bool HierarchicalStateMachine::In(std::initializer_list<std::string_view> stateNames) const {
    return currentState && std::find(stateNames.begin(), stateNames.end(), currentState->Name()) != stateNames.end();
}

bool HierarchicalStateMachine::In(const std::vector<std::string>& stateNames) const {
    return currentState && std::find(stateNames.begin(), stateNames.end(), currentState->Name()) != stateNames.end();
}

IState* HierarchicalStateMachine::GetStateByName(const std::string& stateName) const {
    const auto found = nameDictionary.find(stateName);
    return found == nameDictionary.end() ? nullptr : found->second;
}

void HierarchicalStateMachine::ReportInvalid(const std::string& stateName) const {
    Log::Error("{}Invalid state name: {}", Context(), stateName);
}

void HierarchicalStateMachine::Trace(const std::string& text) const {
    Log::Info("{}{}", Context(), text);
}

void HierarchicalStateMachine::ApplyPending() {
    // The slot is emptied before Apply runs, so a request made in OnExit or OnEnter waits there
    // for the next update.
    if (!pendingStateChange.empty())
        Apply(std::exchange(pendingStateChange, {}));
    currentOverwriteFlag = true;
}

// A name that is not registered leaves the machine where it is, rather than without a state.
void HierarchicalStateMachine::Apply(const std::string& stateName) {
    const std::vector<std::string> parts = SplitName(stateName);
    IState* next = parts.size() == 1 ? GetStateByName(stateName) : nullptr;
    if (parts.size() == 2)
        return TransferInside(parts[0], parts[1]);
    if (!next) {
        ReportInvalid(stateName);
        // Raised although nothing changed, so listeners must cope with the same names arriving
        // again.
        StateChanged.Raise(PreviousStateName(), CurrentStateName());
        return;
    }
    // Naming the current state is not a special case: it exits, enters again and becomes its own
    // previous state. A composite drops its sub-state on exit, so its previous name is the outer
    // one alone.
    previousState = currentState;
    if (currentState)
        currentState->OnExit();
    if (enableDebug)
        Trace(
            fmt::format("Change state from {} to {}", currentState ? currentState->ToString() : "", next->ToString()));
    currentState = next;
    currentState->OnEnter();
    StateChanged.Raise(PreviousStateName(), CurrentStateName());
}

// Moving into a composite state's inner state makes the composite current and lets it enter that inner state
// directly, without passing through its default one.
void HierarchicalStateMachine::TransferInside(const std::string& outer, const std::string& inner) {
    IState* target = GetStateByName(outer);
    if (!target)
        return ReportInvalid(outer);
    // A move within the current composite skips this block, so previousState still names the state
    // before the composite.
    if (target != currentState) {
        if (currentState) {
            currentState->OnExit();
            Log::Warning("{}Transfer to internal state {}", Context(), currentState->Name());
        }
        previousState = std::exchange(currentState, target);
    }
    // The target must be a composite, as a leaf State throws here.
    target->OnStateChange(inner);
    StateChanged.Raise(PreviousStateName(), CurrentStateName());
}

std::string HierarchicalStateMachine::Context() const {
    // Prefixes log lines with the owner's name, or with nothing when there is no owner.
    return owner ? owner->name + ": " : "";
}

} // namespace velmora
