#pragma once

#include <cstdint>

namespace velmora {

/// The room's two modes: guests queue and order, or the player furnishes the shop.
enum class MainSceneState : int32_t { guest = 0, build = 1 };

} // namespace velmora
