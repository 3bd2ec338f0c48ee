/*
 * Turns the outcome of a subclass's `InitManager` into the flag that the registry reads through
 * `IsInit`.
 */
#include "flow/managers/BaseManager.h"

#include "engine/core/Log.h"

namespace velmora {

bool BaseManager::Init(GlobalManager& globalManager, bool initAutomatically) {
    if (!InitManager(globalManager, initAutomatically))
        return false;
    if (initAutomatically)
        Log::Info("{} initialized automatically.", Type().name);
    isInit = true;
    return true;
}

} // namespace velmora
