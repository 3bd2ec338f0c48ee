#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ease.h"

#include <functional>

namespace velmora {

/// A burst of coins: each coin's picture springs out of the burst's point and back while the coin flies to the target,
/// and the amount is booked when the first coin lands. It sits on the template "Prefabs/FlyCoins", whose children are
/// the coins, each with its picture as its first child. It lives from `CreateCoins` until a second after the last coin
/// landed; destroyed sooner, with its scene for example, it books nothing.
class NewFlyCoins : public Component {
public:
    static constexpr const char* prefabPath = "Prefabs/FlyCoins";
    /// In front of everything else on the canvas.
    static constexpr float burstDepth = -100.f;
    static constexpr float explodeDelay = 0.1f;
    static constexpr float soundDelay = 0.3f;
    static constexpr const char* soundKey = "Common:moneyfly";
    static constexpr float burstRadius = 150.f;
    /// An offset shorter than this is doubled, so that no coin stays hidden under the others.
    static constexpr float shortestOffset = 20.f;
    static constexpr float lingerSeconds = 1.f;

    /// Books `value` coins (zero or less spends), after a burst from `origin` to `target` under `parent` when `effect`
    /// is set, at once otherwise. Either callback may be empty. Answers the burst, or null when there is none.
    static NewFlyCoins* CreateCoins(Vec3 origin, Vec3 target, int value, SceneObject* parent,
                                    std::function<void()> firstCoinsCallBack, std::function<void()> lastCoinsCallBack,
                                    bool effect);
    /// Zero or less spends its size, more adds it.
    static void Book(int value);
    /// Where a coin's picture springs to, from a point of the unit disc.
    static Vec2 BurstOffset(Vec2 pointInUnitCircle);

    void Describe(Fields& fields) override;

    Event<> OnFirstCoinsArrive;
    Event<> OnLastCoinsArrive;

    Ease mEase = Ease::OutBack;
    /// Minimum and maximum, in seconds.
    Vec2 mExplodeTimeRange{0.f};
    Vec2 mRetractTimeRange{0.f};
    Vec2 mMoveTimeRange{0.f};
    int mValue = 0;
    Vec3 Target{0.f};
    bool isEffect = true;

protected:
    void OnStart() override;

private:
    void Explode();
    void ExplodeCoin(SceneObject& coin, bool first, bool last);
    void FlyToTarget(SceneObject& coin, SceneObject* image, float explodeSeconds, bool first, bool last);
    void Arrive(bool first, bool last);
};

} // namespace velmora
