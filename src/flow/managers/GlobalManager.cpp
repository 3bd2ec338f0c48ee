#include "flow/managers/GlobalManager.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace velmora {

VELMORA_COMPONENT(GlobalManager);

GlobalManager& GlobalManager::Instance() {
    if (!instance)
        SceneObject::Create("GlobalManager").Add<GlobalManager>();
    return *instance;
}

// A registry that is authored into a scene serves as well as one made on first use; any later one stays idle.
void GlobalManager::OnCreate() {
    if (instance)
        return;
    instance = this;
    Object().KeepAcrossScenes();
}

BaseManager& GlobalManager::GetManager(const ManagerType& type, bool initAutomatically) {
    if (const auto found = managerDic.find(&type); found != managerDic.end())
        return *found->second;
    BaseManager& manager = Create(type);
    Queue(manager);
    RunPass(initAutomatically);
    if (!manager.IsInit())
        Log::Error("{}'s initialization is not completed when get directly.", type.name);
    return manager;
}

bool GlobalManager::AllInit() const {
    return std::ranges::all_of(managerDic, [](const auto& entry) { return entry.second->IsInit(); });
}

const std::set<const ManagerType*>* GlobalManager::BlockersOf(const ManagerType& type) const {
    const auto found = blockDic.find(&type);
    return found == blockDic.end() ? nullptr : &found->second;
}

// Requirements are filled while the new manager's type is on the stack, so that each knows who asked for it.
BaseManager& GlobalManager::Create(const ManagerType& type) {
    typeStack.push_back(&type);
    std::unique_ptr<BaseManager> manager = type.make();
    FillRequirements(type);
    typeStack.pop_back();
    return *(managerDic[&type] = std::move(manager));
}

void GlobalManager::FillRequirements(const ManagerType& type) {
    for (const ManagerType::Getter required : type.requirements)
        RequireManager(required());
}

// A requirement runs no pass: the pass of the request that began it initialises everything queued on the way.
void GlobalManager::RequireManager(const ManagerType& required) {
    blockDic[typeStack.back()].insert(&required);
    if (managerDic.contains(&required))
        return;
    Queue(Create(required));
}

void GlobalManager::Queue(BaseManager& manager) {
    const ManagerType* type = &manager.Type();
    if (std::ranges::any_of(initList, [type](const BaseManager* queued) { return &queued->Type() == type; }))
        return;
    // Ahead of a manager whose initialisation asked for this one, and after everything this one requires.
    auto index = static_cast<ptrdiff_t>(initList.size());
    if (const auto asker =
            std::ranges::find_if(initList, [this](BaseManager* queued) { return IsInitialising(*queued); });
        asker != initList.end())
        index = asker - initList.begin();
    if (const auto blockers = blockDic.find(type); blockers != blockDic.end())
        for (ptrdiff_t position = 0; position < std::ssize(initList); ++position)
            if (blockers->second.contains(&initList[static_cast<size_t>(position)]->Type()))
                index = std::max(index, position + 1);
    initList.insert(initList.begin() + index, &manager);
}

bool GlobalManager::IsInitialising(const BaseManager& manager) const {
    return std::ranges::find(initStack, &manager.Type()) != initStack.end();
}

void GlobalManager::RunPass(bool initAutomatically) {
    while (!initList.empty()) {
        BaseManager& first = *initList.front();
        // It is initialising further up the call chain, which finishes the job.
        if (IsInitialising(first))
            return;
        initStack.push_back(&first.Type());
        const bool done = first.Init(*this, initAutomatically);
        initStack.pop_back();
        if (!done) {
            StartRoutine(ResumeWhenInitialised());
            return;
        }
        std::erase(initList, &first);
    }
}

// A manager that could not initialise at once may finish later; the queue behind it then moves on.
Routine GlobalManager::ResumeWhenInitialised() {
    while (!initList.empty()) {
        BaseManager* waited = initList.front();
        co_await Until([waited] { return waited->IsInit(); });
        std::erase(initList, waited);
        RunPass(false);
    }
}

} // namespace velmora
