#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace velmora {

/// Takes pointers over its rectangle and draws nothing: it blocks touches, for instance while a list scrolls by
/// itself, or catches them on an empty area.
class EmptyGraphic : public Graphic {
public:
    void Populate(UiMesh& /*mesh*/) override {}
};

} // namespace velmora
