#pragma once

#include <cstdint>

namespace velmora {

/// How a selectable item can be had: free, locked, free for a rewarded advert, for coins, as a gift, or not before a
/// later level. The progress record stores the build offers' states as these numbers.
enum class ItemState : int32_t { Nomal = 0, Locked = 1, GetFree = 2, Gold = 3, Gift = 4, LevelLock = 5 };

} // namespace velmora
