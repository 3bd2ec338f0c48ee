/*
 * Flies a burst of coins to a target and books their value when the first one lands. CreateCoins
 * sets up the copy, OnStart delays the explosion, and each child coin then goes through
 * ExplodeCoin, FlyToTarget and Arrive. First and last mean the position among the children, not
 * the measured order of landing, since flight times are random. The first coin books the value, so
 * the prefab needs at least one child, and the last one ends the burst.
 */
#include "screens/coins/NewFlyCoins.h"

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/graphics/Graphic.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "framework/helpers/GameUtil.h"
#include "framework/native/QVUtils.h"
#include "framework/text/Common.h"
#include "screens/motion/RectTweens.h"

namespace velmora {
namespace {

float RandomIn(Vec2 range) {
    return Random::Range(range.x, range.y);
}

// The tween holds the graphic by reference, so it must not outlive it; callers tie it to the burst
// that owns the coins.
Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
    return Tweens::Property(
               graphic, [&graphic] { return graphic.Alpha(); }, [&graphic](float value) { graphic.SetAlpha(value); },
               alpha, seconds)
        .WithEase(Ease::Linear);
}

} // namespace

NewFlyCoins* NewFlyCoins::CreateCoins(Vec3 origin, Vec3 target, int value, SceneObject* parent,
                                      std::function<void()> firstCoinsCallBack, std::function<void()> lastCoinsCallBack,
                                      bool effect) {
    // With effect off no copy is made, and the call takes the same path as a failed prefab: the
    // value is booked, both callbacks run before the return, and the answer is null.
    SceneObject* copy = effect ? QVUtils::InstantiatePrefab(prefabPath, parent) : nullptr;
    NewFlyCoins* burst = copy ? copy->Get<NewFlyCoins>() : nullptr;
    if (!burst) {
        // Without a burst to carry it the pay would be lost, so it is booked at once.
        if (copy)
            copy->Destroy();
        Book(value);
        if (firstCoinsCallBack)
            firstCoinsCallBack();
        if (lastCoinsCallBack)
            lastCoinsCallBack();
        return nullptr;
    }
    if (firstCoinsCallBack)
        burst->OnFirstCoinsArrive.Add(burst, std::move(firstCoinsCallBack));
    if (lastCoinsCallBack)
        burst->OnLastCoinsArrive.Add(burst, std::move(lastCoinsCallBack));
    burst->mValue = value;
    RectTweens::SetPosition(*copy, origin);
    // The world position is set first and then only the local depth is replaced, so the burst
    // keeps its place in the plane.
    const Vec3 local = copy->LocalPosition();
    RectTweens::SetLocalPosition(*copy, {local.x, local.y, burstDepth});
    burst->Target = target;
    burst->isEffect = true;
    return burst;
}

void NewFlyCoins::Book(int value) {
    PlayerManager& player = GlobalManager::Instance().GetManager<PlayerManager>();
    // The sign chooses the direction: 50 adds 50 coins, and -50 costs 50.
    if (value <= 0)
        player.CostCoins(-value);
    else
        player.AddCoins(value);
}

Vec2 NewFlyCoins::BurstOffset(Vec2 pointInUnitCircle) {
    const Vec2 offset = pointInUnitCircle * burstRadius;
    // A short offset is doubled once, so that few coins stay near the middle; this is no firm
    // minimum, and a point at the exact centre stays there.
    return glm::length(offset) < shortestOffset ? 2.f * offset : offset;
}

void NewFlyCoins::Describe(Fields& fields) {
    fields("mEase", mEase);
    fields("mExplodeTimeRange", mExplodeTimeRange);
    fields("mRetractTimeRange", mRetractTimeRange);
    fields("mMoveTimeRange", mMoveTimeRange);
}

void NewFlyCoins::OnStart() {
    Tweens::After(*this, explodeDelay, [this] { Explode(); });
    Tweens::After(*this, soundDelay, [] { Common::PlaySoundEffect(soundKey); });
}

void NewFlyCoins::Explode() {
    if (!isEffect)
        return;
    const int count = Object().ChildCount();
    for (int index = 0; index < count; ++index)
        ExplodeCoin(Object().Child(index), index == 0, index == count - 1);
}

void NewFlyCoins::ExplodeCoin(SceneObject& coin, bool first, bool last) {
    const Vec2 offset = BurstOffset(Random::InUnitCircle());
    float seconds = RandomIn(mExplodeTimeRange);
    if (last)
        seconds = mExplodeTimeRange.y;
    // The first coin gets the shortest explosion and the last the longest. A single coin is both,
    // and as this check comes second it takes the shortest time.
    if (first)
        seconds = mExplodeTimeRange.x;
    SceneObject* image = coin.ChildCount() > 0 ? &coin.Child(0) : nullptr;
    if (!image) {
        // A coin without a picture has nothing to spread, so it sets off for the target at once.
        FlyToTarget(coin, nullptr, seconds, first, last);
        return;
    }
    if (Graphic* graphic = image->Get<Graphic>()) {
        graphic->SetColor(Color::white.WithAlpha(0.f));
        FadeTo(*graphic, 1.f, seconds).WithOwner(*this);
    }
    RectTweens::LocalMove(*image, {offset.x, offset.y, 0.f}, seconds)
        .WithEase(mEase)
        .WithOwner(*this)
        .OnComplete([this, &coin, image, seconds, first, last] { FlyToTarget(coin, image, seconds, first, last); });
}

void NewFlyCoins::FlyToTarget(SceneObject& coin, SceneObject* image, float explodeSeconds, bool first, bool last) {
    const float flySeconds = RandomIn(mMoveTimeRange);
    if (image) {
        // The picture slides back to its coin's centre while the coin itself travels, so the two
        // motions add up and the spread closes on the way.
        RectTweens::LocalMove(*image, Vec3(0.f), RandomIn(mRetractTimeRange)).WithOwner(*this);
        if (Graphic* graphic = image->Get<Graphic>())
            FadeTo(*graphic, 0.f, explodeSeconds).WithOwner(*this);
    }
    RectTweens::Move(coin, Target, flySeconds).WithOwner(*this).OnComplete([this, first, last] {
        Arrive(first, last);
    });
}

void NewFlyCoins::Arrive(bool first, bool last) {
    if (first) {
        // Booking comes before the event, so listeners already see the new balance.
        Book(mValue);
        OnFirstCoinsArrive.Raise();
    }
    if (last) {
        // Touch is back on before the listeners run, so one that switches it off again has the
        // last word.
        GameUtil::SetSceneTouchEnable(true);
        OnLastCoinsArrive.Raise();
        // Other coins may have drawn a longer flight and still be on their way, so the burst
        // lingers before it is destroyed along with them.
        Tweens::After(*this, lingerSeconds, [this] { Object().Destroy(); });
    }
}

VELMORA_COMPONENT(NewFlyCoins);

} // namespace velmora
