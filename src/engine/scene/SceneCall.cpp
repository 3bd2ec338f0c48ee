/*
 * Runs a command by name: the target's components describe themselves to a finder, which picks the
 * command out.
 */
#include "engine/scene/SceneCall.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace velmora {
namespace {

struct CommandFinder final : Fields {
    bool EnterField(std::string_view /*name*/) override { return false; }
    void Command(std::string_view name, const std::function<void()>& run) override {
        // The first match wins, in the order of the components. The function is copied to outlive
        // the `Describe` that passed it.
        if (name == wanted && !found)
            found = run;
    }

    std::string_view wanted;
    std::function<void()> found;
};

} // namespace

void SceneCall::Describe(Fields& fields) {
    fields("target", target);
    fields("command", command);
}

void SceneCall::Run() const {
    if (!target)
        return;
    CommandFinder finder;
    finder.wanted = command;
    for (const auto& component : target->Components())
        component->Describe(finder);
    // Run after the walk, so a command may add or remove components. An unset target is passed
    // over silently.
    if (finder.found)
        finder.found();
    else
        Log::Error("{} has no command \"{}\"", target->FullPath(), command);
}

void RunAll(std::vector<SceneCall> calls) {
    for (const SceneCall& call : calls)
        call.Run();
}

} // namespace velmora
