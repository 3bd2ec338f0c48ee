#pragma once

#include "engine/scene/Component.h"
#include "flow/managers/BaseManager.h"

#include <map>
#include <set>

namespace velmora {

/// The registry of the game's managers, which reaches them from any scene. It creates a manager on first request,
/// with the managers it requires before it, and initialises them in dependency order. It lives on an object kept across
/// scenes, made on first use, and owns its managers; they are never removed.
class GlobalManager : public Component {
public:
    static GlobalManager& Instance();

    /// The manager of that class, made and initialised first if need be. `initAutomatically` only asks for a log line
    /// and is handed to `InitManager`. A manager whose initialisation has not succeeded is logged and returned anyway.
    template <class T>
    T& GetManager(bool initAutomatically = true) {
        return static_cast<T&>(GetManager(ManagerType::Of<T>(), initAutomatically));
    }
    BaseManager& GetManager(const ManagerType& type, bool initAutomatically);

    /// True when every registered manager is initialised.
    bool AllInit() const;
    /// The types that a type was found to require, for tests and the designers.
    const std::set<const ManagerType*>* BlockersOf(const ManagerType& type) const;

    static inline Ref<GlobalManager> instance;

protected:
    void OnCreate() override;

private:
    BaseManager& Create(const ManagerType& type);
    void FillRequirements(const ManagerType& type);
    void RequireManager(const ManagerType& required);
    void Queue(BaseManager& manager);
    bool IsInitialising(const BaseManager& manager) const;
    void RunPass(bool initAutomatically);
    Routine ResumeWhenInitialised();

    std::map<const ManagerType*, std::unique_ptr<BaseManager>> managerDic;
    std::vector<BaseManager*> initList;
    std::vector<const ManagerType*> typeStack;
    std::vector<const ManagerType*> initStack;
    std::map<const ManagerType*, std::set<const ManagerType*>> blockDic;
};

} // namespace velmora
