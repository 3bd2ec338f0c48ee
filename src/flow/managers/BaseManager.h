#pragma once

#include "engine/core/Names.h"

#include <array>
#include <memory>
#include <span>

namespace velmora {

class BaseManager;
class GlobalManager;

/// What the registry knows of a manager class: its name, how to make one, and the managers it needs first.
struct ManagerType {
    using Getter = const ManagerType& (*)();

    template <class T>
    static const ManagerType& Of();

    std::string_view name;
    std::unique_ptr<BaseManager> (*make)();
    std::span<const Getter> requirements;
};

/// Names the managers that a manager class needs, which the registry creates and initialises before it:
///
///     class PlayerManager : public BaseManager {
///     public:
///         using Requirements = ManagerRequirementAttribute<DataManager>;
///     };
template <class... Required>
struct ManagerRequirementAttribute {
    static constexpr std::array<ManagerType::Getter, sizeof...(Required)> requiredTypes{&ManagerType::Of<Required>...};
};

/// A service that lives for the whole run, one per class, created on first request by the `GlobalManager` that owns it.
/// A subclass has a constructor without arguments and does its setting up in `InitManager`.
class BaseManager {
public:
    BaseManager() = default;
    BaseManager(const BaseManager&) = delete;
    BaseManager& operator=(const BaseManager&) = delete;
    virtual ~BaseManager() = default;

    /// Runs `InitManager`; only a success marks the manager initialised.
    bool Init(GlobalManager& globalManager, bool initAutomatically);
    bool IsInit() const { return isInit; }
    const ManagerType& Type() const { return *managerType; }

protected:
    /// False leaves the manager queued, to be tried again by the registry's next pass.
    virtual bool InitManager(GlobalManager& /*globalManager*/, bool /*initAutomatically*/) { return true; }

private:
    friend struct ManagerType;

    const ManagerType* managerType = nullptr;
    bool isInit = false;
};

template <class T>
const ManagerType& ManagerType::Of() {
    static constexpr auto requirements = [] {
        if constexpr (requires { T::Requirements::requiredTypes; })
            return std::span<const Getter>(T::Requirements::requiredTypes);
        else
            return std::span<const Getter>();
    }();
    static const ManagerType type{TypeName<T>(),
                                  []() -> std::unique_ptr<BaseManager> {
                                      auto manager = std::make_unique<T>();
                                      manager->managerType = &Of<T>();
                                      return manager;
                                  },
                                  requirements};
    return type;
}

} // namespace velmora
