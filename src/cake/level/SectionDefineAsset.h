#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace velmora {

/// The cross-section of piped cream, swept along a guide line by the cream tube. A cream step names one; it is shared
/// content and never changed.
class SectionDefineAsset : public Asset {
public:
    struct PointInfo {
        void Describe(Fields& fields);

        Vec3 position;           ///< In the line's frame: x across the line, y away from the cake, z along it.
        Vec3 normal{-1.f, 0, 0}; ///< Authored, but the tube works its normals out from the mesh.
        float ambient = 1.f;     ///< Multiplied into the point's colour: below 1 in the grooves of a nozzle.
    };

    void Describe(Fields& fields) override;
    /// A tube needs two points or more to sweep; the designers' panel may leave fewer on the way.
    bool CanSweep() const { return pointInfos.size() >= 2; }

    std::vector<PointInfo> pointInfos;
};

} // namespace velmora
