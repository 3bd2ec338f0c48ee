/*
 * Passes each frame's update to the library and idles until one is set.
 */
#include "desktop/DesktopCompanion.h"

#include "desktop/DesktopLibrary.h"

namespace velmora {

void DesktopCompanion::OnUpdate() {
    if (library)
        library->DeliverDue();
}

VELMORA_COMPONENT(DesktopCompanion);

} // namespace velmora
