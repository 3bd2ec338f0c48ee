/*
 * Follows the player's balance and turns each change into a short count of the number shown.
 * OnCreate fetches the player manager that all later reads of the balance need, OnStart shows the
 * balance at once, and OnUpdate compares it every frame and starts ChangeCoins when it has moved.
 * The tween writes through SetCoinCount, which tells the bound views.
 */
#include "screens/coins/CoinViewModel.h"

#include "engine/core/Log.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmora {

CoinViewModel* CoinViewModel::Instance() {
    if (!instance)
        instance = World::FindComponent<CoinViewModel>();
    if (!instance)
        Log::Warning("Can not find CoinViewModel instance");
    return instance.Get();
}

void CoinViewModel::Describe(Fields& fields) {
    fields("coinIcon", coinIcon);
}

void CoinViewModel::Publish(PropertyTable& properties) {
    properties.Read("CoinCount", [this] { return coinCount; });
    properties.Read("CoinCountText", [this] { return std::to_string(coinCount); });
    properties.Write("CoinIcon", [this](Component* icon) {
        if (icon)
            coinIcon = &icon->Object();
    });
}

void CoinViewModel::OnCreate() {
    instance = this;
    playermanager = &GlobalManager::Instance().GetManager<PlayerManager>();
    RegisterSource();
}

void CoinViewModel::OnStart() {
    mLastPlayerCoins = Balance();
    SetCoinCount(std::min(maxShownCoins, mLastPlayerCoins));
}

void CoinViewModel::OnUpdate() {
    playerCoins = Balance();
    // Above the cap the number shown cannot change: going from 12000 to 13000 keeps 9999 and
    // starts no count.
    if (playerCoins == coinCount || (coinCount == maxShownCoins && playerCoins >= maxShownCoins))
        return;
    // While a count runs, the number shown still differs from the balance; this check keeps the
    // tween from being started again every frame.
    if (playerCoins == mLastPlayerCoins)
        return;
    ChangeCoins(std::min(maxShownCoins, mLastPlayerCoins), std::min(maxShownCoins, playerCoins));
    mLastPlayerCoins = playerCoins;
}

void CoinViewModel::OnDisable() {
    // Another counter may have taken the place in its OnCreate, and it must not be cleared by this
    // one.
    if (instance.Get() == this)
        instance = nullptr;
}

void CoinViewModel::SetCoinCount(int count) {
    // The text is computed from coinCount and has no stored value of its own, so its change has to
    // be announced separately.
    if (Set(coinCount, count, "CoinCount"))
        Announce("CoinCountText");
}

void CoinViewModel::ChangeCoins(int originCount, int targetCount) {
    Tweens::Kill(countTweenId);
    const auto show = [this](float count) { SetCoinCount(static_cast<int>(std::lround(count))); };
    // The balance is read again at the end, so the count finishes on the current amount even if it
    // changed on the way.
    Tweens::Value(*this, static_cast<float>(originCount), static_cast<float>(targetCount), countSeconds, show)
        .WithEase(Ease::Linear)
        .WithId(countTweenId)
        .OnComplete([this] { SetCoinCount(std::min(maxShownCoins, Balance())); });
}

int CoinViewModel::Balance() const {
    return playermanager->GetCoins();
}

VELMORA_COMPONENT(CoinViewModel);

} // namespace velmora
