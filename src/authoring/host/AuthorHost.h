#pragma once

#include "engine/core/Files.h"

#include <string_view>
#include <vector>

namespace velmora {

class AuthorPanel;

/// One scene of the designers' tools: the name that the command line takes, and the scene that it loads.
struct AuthorScene {
    std::string_view name;
    std::string_view scene;
};

/// What `velmora-author` runs: one scene per process, always playing, with the panel, the overlay and nothing of the
/// game's start-up around it.
class AuthorHost {
public:
    /// The scenes that the content holds, in the order in which they are listed.
    static std::vector<AuthorScene> Scenes();
    /// Null when there is no scene of that name.
    static const AuthorScene* Find(std::string_view name);
    /// Puts the panel, its camera and the overlay into the world, kept across scenes, and loads the scene.
    static AuthorPanel& Open(const AuthorScene& scene);
};

} // namespace velmora
