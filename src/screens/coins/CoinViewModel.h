#pragma once

#include "engine/ui/binding/ViewModel.h"

namespace velmora {

class PlayerManager;

/// The coin counter of a scene's "CoinPanel": it shows the player's balance, capped at what four digits hold, and
/// counts to each new balance instead of jumping. One per panel, living as long as it; bursts and item models find it
/// through `Instance` while it is enabled, the view binds it as "CoinViewModel".
class CoinViewModel : public ViewModel {
public:
    static constexpr int maxShownCoins = 9999;
    static constexpr float countSeconds = 0.8f;
    static constexpr const char* countTweenId = "UpdateCoin";

    /// The enabled counter, or the first found in the scene; logs and answers null when there is none.
    static CoinViewModel* Instance();

    void Describe(Fields& fields) override;

    int CoinCount() const { return coinCount; }
    /// Also announces the number as the text that the counter's label shows.
    void SetCoinCount(int count);
    /// Counts the number shown from one value to another; a count still running is cut and replaced.
    void ChangeCoins(int originCount, int targetCount);

    static inline Ref<CoinViewModel> instance;

    /// The counter's coin picture: bursts fly to it, and spending starts from it.
    Ref<SceneObject> coinIcon;

protected:
    void Publish(PropertyTable& properties) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    int Balance() const;

    PlayerManager* playermanager = nullptr;
    int coinCount = 0;
    int playerCoins = 0;
    /// The balance that the last count ran to, so that a balance is counted to once.
    int mLastPlayerCoins = 0;
};

} // namespace velmora
