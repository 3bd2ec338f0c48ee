/*
 * Declares `TexturePaintCanvas` a component; its empty methods stand in the header.
 */
#include "authoring/canvas/TexturePaintCanvas.h"

namespace velmora::KR::VovidAraz {

VELMORA_COMPONENT(TexturePaintCanvas);

} // namespace velmora::KR::VovidAraz
