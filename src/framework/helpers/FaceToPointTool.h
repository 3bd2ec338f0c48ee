#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Authored ranges of a turn towards a point; scenes carry it, and it acts on nothing.
class FaceToPointTool : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 xRotateZone{0.f, 50.f};
    Vec2 yRotateZone{40.f, 140.f};
};

} // namespace velmora
