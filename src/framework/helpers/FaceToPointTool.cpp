/*
 * Registers the component and exposes its two ranges as named fields.
 */
#include "framework/helpers/FaceToPointTool.h"

namespace velmora {

void FaceToPointTool::Describe(Fields& fields) {
    fields("xRotateZone", xRotateZone);
    fields("yRotateZone", yRotateZone);
}

VELMORA_COMPONENT(FaceToPointTool);

} // namespace velmora
