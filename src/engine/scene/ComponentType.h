#pragma once

#include "engine/core/Names.h"

#include <concepts>
#include <memory>

namespace velmora {

class Component;

/// What the engine knows of a component class: its name, how to make one, and which per-frame hooks it has.
struct ComponentType {
    template <class T>
    static const ComponentType& Of() {
        // A hook that is not overridden is still a member of the base, and is then never called.
        using BaseHook = void (Component::*)();
        static constexpr ComponentType type{TypeName<T>(),
                                            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                            !requires {requires std::same_as<decltype(&T::OnPhysicsStep), BaseHook>;
    }
    , !requires { requires std::same_as<decltype(&T::OnUpdate), BaseHook>; },
        !requires { requires std::same_as<decltype(&T::OnLateUpdate), BaseHook>; },
};
return type;
} // namespace velmora

/// Null unless a class of that name has been published with `VELMORA_COMPONENT`.
static const ComponentType* Find(std::string_view name);
static bool Publish(const ComponentType& type);

std::string_view name;
std::unique_ptr<Component> (*make)();
bool hasPhysicsStep;
bool hasUpdate;
bool hasLateUpdate;
}
;

} // namespace velmora

/// Lets scenes and templates name a component class. Goes in the class's source file.
#define VELMORA_COMPONENT(Class)                                                                                       \
    [[maybe_unused]] static const bool published##Class =                                                              \
        ::velmora::ComponentType::Publish(::velmora::ComponentType::Of<Class>())
