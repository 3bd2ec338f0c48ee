#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace velmora {

/// An authored path that a custom line definition lays onto the cake's side: y is a height, x and z a direction.
class CustomLineDefineAsset : public Asset {
public:
    void Describe(Fields& fields) override { fields("position", position); }

    std::vector<Vec3> position;
};

} // namespace velmora
