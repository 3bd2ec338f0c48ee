/*
 * Keeps a tube of loose candies filled in two ways that share one routine handle: a quick fill
 * after new templates arrive, and a slow refill while the tube pours. Starting either one stops
 * the other. A pour also raises the flag that lets the tube collider take candies, and shakes the
 * tube about the position stored at its start. StopSprinkle moves the tube to that stored
 * position, so it belongs after a StartSprinkle.
 */
#include "steps/sprinkle/SprinkleTube.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Tweens.h"

namespace velmora {

void SprinkleTube::Describe(Fields& fields) {
    fields("candysRoot", candysRoot);
    fields("candyPrefabs", candyPrefabs);
    fields("tubecollider", tubecollider);
    fields("candyPosLeft", candyPosLeft);
    fields("candyPosRight", candyPosRight);
    fields("candyPosForward", candyPosForward);
    fields("candyPosBack", candyPosBack);
    fields("pulseNum", pulseNum);
    fields("pulseInterval", pulseInterval);
    fields("m_scaleRange", m_scaleRange);
}

Layer SprinkleTube::CandyLayer() {
    static const Layer candy("Candy");
    return candy;
}

void SprinkleTube::Init(std::vector<AssetRef<ObjectTemplate>> candys, Vec2 scaleRange) {
    Refill(std::move(candys), scaleRange);
}

void SprinkleTube::Refill(std::vector<AssetRef<ObjectTemplate>> candys, Vec2 scaleRange) {
    m_scaleRange = scaleRange;
    if (candysRoot)
        for (const auto& candy : candysRoot->Children())
            candy->Destroy();
    candyPrefabs = std::move(candys);
    // A refill can come while a fill or a pour's refill still runs; left running, that loop would
    // go on adding candies beside the new one.
    fillRoutine.Stop();
    fillRoutine = StartRoutine(CreateCandys(pulseNum, true));
}

void SprinkleTube::StartSprinkle() {
    if (tubecollider)
        tubecollider->checkCollider = true;
    fillRoutine.Stop();
    // A count of 0 becomes 99999, which at 0.05 seconds each lasts well over an hour, so in
    // practice the refill ends when StopSprinkle stops it.
    fillRoutine = StartRoutine(CreateCandys(0, false));
    Shake();
}

void SprinkleTube::StopSprinkle() {
    if (tubecollider)
        tubecollider->checkCollider = false;
    fillRoutine.Stop();
    // The shake has to end before the position is set, or the tween would go on moving the tube
    // away from it.
    Tweens::Kill(Object());
    Object().SetPosition(tubePos);
}

void SprinkleTube::Shake() {
    tubePos = Object().Position();
    Tweens::Kill(Object());
    Object().SetPosition(tubePos);
    Tweens::ShakePosition(Object(), ShakeStrength(), shakeSeconds, shakeVibrato, shakeRandomness);
}

void SprinkleTube::OnDestroy() {
    fillRoutine.Stop();
}

Routine SprinkleTube::CreateCandys(int count, bool isQuick) {
    co_await NextFrame();
    if (count == 0)
        count = endlessCount;
    if (isQuick)
        PrepareQuickFill();
    // With 100 candies the quick fill pauses after indices 0, 3, 6 and so on up to 99, which is 34
    // pauses of 0.01 seconds, about a third of a second.
    for (int i = 0; i < count; ++i) {
        AddCandy();
        if (!isQuick)
            co_await Seconds(pulseInterval);
        else if (i % quickBatch == 0)
            co_await Seconds(quickWait);
    }
    co_await NextFrame();
}

// The candies fall in near the tube's axis; the cage keeps them in, and their boxes are swept so that a shake
// cannot push one through a wall.
void SprinkleTube::AddCandy() {
    if (candyPrefabs.empty() || !candysRoot)
        return;
    const auto& prefab = candyPrefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(candyPrefabs.size())))];
    if (!prefab)
        return;
    SceneObject& candy = prefab->Instantiate(candysRoot.Get());
    candy.SetLayerOfTree(CandyLayer());
    const float r = Random::Range(-mouthSpread, mouthSpread);
    // One random value serves both x and z, so the candies start along a diagonal through the
    // root's origin.
    candy.SetLocalPosition({r, 0.f, r});
    candy.SetLocalScale(Random::Range(m_scaleRange.x, m_scaleRange.y));
    FitBox(candy);
    auto& body = candy.GetOrAdd<Rigidbody>();
    body.useGravity = true;
    body.collisionDetection = CollisionDetection::Continuous;
}

// A model's copy draws its mesh on a child, and a box of a unit's size would burst the cage, so the box takes the
// measures of the first mesh below it.
void SprinkleTube::FitBox(SceneObject& candy) {
    auto& box = candy.GetOrAdd<BoxCollider>();
    const auto* renderer = candy.GetInChildren<MeshRenderer>();
    // A box that already has a size keeps it, and so does a candy that draws its mesh on its own
    // object.
    if (box.size || candy.Get<MeshRenderer>() || !renderer || !renderer->mesh)
        return;
    const SceneObject& drawn = renderer->Object();
    const Box3 bounds = renderer->mesh->Bounds();
    // Mesh bounds are in the drawn child's space, so its scale is applied: bounds 2 wide at scale
    // 0.5 give a box 1 wide.
    box.size = bounds.Size() * drawn.LocalScale();
    box.center = drawn.LocalPosition() + bounds.Center() * drawn.LocalScale();
}

VELMORA_COMPONENT(SprinkleTube);

} // namespace velmora
