/*
 * Answers where a fragment's head stands and whether a length lies between its edges.
 */
#include "cake/lines/LineFragment.h"

#include "flow/settings/GameConfig.h"

namespace velmora {

Vec3 LineFragment::headPosition() const {
    return lineInfo ? Vec3(lineInfo->GetLerpTransformIncludeSegment(endLength())[3]) : Vec3();
}

bool LineFragment::CheckCanRepaint(float checkLength) const {
    if (!GameConfig::enableRepaint)
        return false;
    // On a ring of length 5 covered from 4 to 6, length 0.5 becomes 5.5 and is found inside.
    if (checkLength < _startLength && lineInfo)
        checkLength += lineInfo->totalLength;
    // The lower edge counts as covered, the upper does not.
    return _startLength <= checkLength && checkLength < _endLength;
}

} // namespace velmora
