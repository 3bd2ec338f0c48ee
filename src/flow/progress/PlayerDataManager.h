#pragma once

#include "engine/core/Event.h"

#include <string>

namespace velmora {

/// A coin purse held in memory only, apart from the saved record, which nothing in the game uses. One instance, made on
/// first use.
class PlayerDataManager {
public:
    static PlayerDataManager& Instance();

    int Coins() const { return coins; }
    void SetCoins(int value) { coins = value; }
    /// Negative counts count as none; the purse stops at the ends of its range.
    void AddCoins(int count);
    void CostCoins(int count);

    Event<const std::string&> OnValueChanged;

private:
    int coins = 0;
};

} // namespace velmora
