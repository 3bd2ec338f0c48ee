#include "engine/render/Quality.h"

#include "engine/core/Math.h"

namespace velmora::Quality {
namespace {

/// The most that the phones and Mesa offer.
constexpr int fullAntiAliasing = 4;

int level = highest;

} // namespace

int Level() {
    return level;
}

void SetLevel(int newLevel) {
    level = Clamp(newLevel, lowest, highest);
}

int ScreenAntiAliasing() {
    return level == lowest ? 1 : fullAntiAliasing;
}

} // namespace velmora::Quality
