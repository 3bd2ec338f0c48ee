#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace velmora {

class Fields;

/// A named group of objects that cameras and rays can include or leave out. Any name will do, up to 32 of them.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    uint32_t Bit() const { return 1u << index; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t index = 0;
};

/// A set of layers, authored as a list of their names, in which "*" stands for all.
struct LayerMask {
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return (bits & layer.Bit()) != 0; }
    bool operator==(const LayerMask&) const = default;

    uint32_t bits = ~0u;
};

void Visit(Fields& fields, Layer& layer);
void Visit(Fields& fields, LayerMask& mask);

} // namespace velmora
