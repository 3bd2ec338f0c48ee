#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class DesktopLibrary;

/// The desktop companion's foothold in the world: its object holds the cards and the banner, and once a frame it has
/// the library hand over the messages that are due. Made by the library on first need, kept across scene loads, and
/// destroyed with the library.
class DesktopCompanion : public Component {
public:
    DesktopLibrary* library = nullptr;

protected:
    void OnUpdate() override;
};

} // namespace velmora
