/*
 * Adds and subtracts coins in 64 bits and clamps the result to the range of int, so that no sum
 * overflows.
 */
#include "flow/progress/PlayerDataManager.h"

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

int Saturated(int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

} // namespace

PlayerDataManager& PlayerDataManager::Instance() {
    [[clang::no_destroy]] static PlayerDataManager instance;
    return instance;
}

void PlayerDataManager::AddCoins(int count) {
    coins = Saturated(coins + int64_t{std::max(0, count)});
}

// The purse may go below zero: 5 coins less 8 leaves −3.
void PlayerDataManager::CostCoins(int count) {
    coins = Saturated(coins - int64_t{std::max(0, count)});
}

} // namespace velmora
