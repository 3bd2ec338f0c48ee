#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace velmora {

/// A pair of outlines that a level may point at; nothing reads it.
class ShapeDefineAsset : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("originShape", originShape);
        fields("targetShape", targetShape);
    }

    std::vector<Vec2> originShape;
    std::vector<Vec2> targetShape;
};

} // namespace velmora
