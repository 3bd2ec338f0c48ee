/*
 * Gives layer names their numbers from one shared table of 32 slots, and turns masks into lists of
 * names and back. A name takes a slot when it is first used and keeps it.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Fields.h"

#include <array>
#include <stdexcept>

namespace velmora {
namespace {

std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names{"Default"};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) {
    if (name.empty())
        return;
    auto& names = LayerNames();
    // Slots fill from the front and are not freed, so the first empty one proves the name is new.
    // The first name after "Default" gets index 1 and bit 2.
    auto* const slot =
        std::ranges::find_if(names, [name](const std::string& known) { return known == name || known.empty(); });
    if (slot == names.end())
        throw std::length_error("there are too many layers");
    *slot = name;
    index = static_cast<uint8_t>(slot - names.begin());
}

std::string_view Layer::Name() const {
    return LayerNames()[index];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    // "*" also covers layers that are named later.
    for (const std::string_view name : names)
        mask.bits |= name == "*" ? ~0u : Layer(name).Bit();
    return mask;
}

void Visit(Fields& fields, Layer& layer) {
    std::string name(layer.Name());
    fields.Value(name);
    layer = Layer(name);
}

void Visit(Fields& fields, LayerMask& mask) {
    std::vector<std::string> names;
    for (const std::string& name : LayerNames())
        if (!name.empty() && mask.Contains(Layer(name)))
            names.push_back(name);
    // A full mask is listed as "*", since the names known so far would leave out later ones.
    if (mask == LayerMask())
        names = {"*"};
    Visit(fields, names);
    mask.bits = 0;
    for (const std::string& name : names)
        mask.bits |= LayerMask::Of({name}).bits;
}

} // namespace velmora
