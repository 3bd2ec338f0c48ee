#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Gives the ground that the colliders at and below its object make a named area, such as "Not Walkable" for the
/// furniture, which then leaves its footprint out of the navigation mesh.
class NavMeshArea final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The area's number; see `NavMesh::AreaFromName`.
    int Area() const;

    std::string area = "Walkable";
};

} // namespace velmora
