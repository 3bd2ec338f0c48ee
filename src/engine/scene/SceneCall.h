#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// A call wired in a scene, such as what a button does: `{"target": "SettingMenu", "command": "ClosePanel"}` runs the
/// command of that name which one of the target's components lists in its `Describe`.
struct SceneCall {
    void Describe(Fields& fields);
    /// Logs an error when the target has no such command.
    void Run() const;

    Ref<SceneObject> target;
    std::string command;
};

/// Takes a copy, since a call may destroy the list's owner.
void RunAll(std::vector<SceneCall> calls);

} // namespace velmora
