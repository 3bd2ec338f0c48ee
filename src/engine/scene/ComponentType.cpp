/*
 * Keeps the published component types in a map by name, for lookups by name.
 */
#include "engine/scene/ComponentType.h"

#include <map>
#include <stdexcept>
#include <string>

namespace velmora {
namespace {

// Built on first use, because types are published by static initializers, whose order across
// source files is not fixed.
std::map<std::string_view, const ComponentType*>& Published() {
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

} // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Published().find(name);
    return found == Published().end() ? nullptr : found->second;
}

bool ComponentType::Publish(const ComponentType& type) {
    if (!Published().emplace(type.name, &type).second)
        throw std::logic_error("two components are named " + std::string(type.name));
    return true;
}

} // namespace velmora
