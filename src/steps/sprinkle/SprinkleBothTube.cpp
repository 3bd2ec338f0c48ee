/*
 * Adds to the common tube the side it stands on, the slide between outside and standing place, and
 * a refill timed to the slide. The sign from Side mirrors positions and tilt, so both tubes share
 * the same code.
 */
#include "steps/sprinkle/SprinkleBothTube.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Tweens.h"

namespace velmora {

void SprinkleBothTube::Describe(Fields& fields) {
    SprinkleTube::Describe(fields);
    fields("mType", mType);
}

void SprinkleBothTube::Init(std::vector<AssetRef<ObjectTemplate>> candys, SprinkleBothTubeType type, Vec2 scaleRange) {
    mType = type;
    Object().SetPosition({Side() * outsideX, standY, 0.f});
    Log::Info("candyPrefabs");
    Refill(std::move(candys), scaleRange);
}

// The refill is a call owned by the tube, so that a tube destroyed during the slide is never filled again.
void SprinkleBothTube::ChangeToolReInit(std::vector<AssetRef<ObjectTemplate>> candys, Vec2 scaleRange) {
    // This drops a delayed refill still pending from an earlier change, which would otherwise fill
    // the tube too soon.
    Tweens::Kill(*this);
    Tweens::MoveAxis(Object(), 0, Side() * outsideX, slideSeconds);
    fillRoutine.Stop();
    if (candysRoot)
        for (const auto& candy : candysRoot->Children())
            candy->Destroy();
    Log::Info("candyPrefabs");
    candyPrefabs = std::move(candys);
    m_scaleRange = scaleRange;
    Ref<SprinkleBothTube> self = this;
    Tweens::After(*this, slideSeconds, [self] {
        if (self)
            self->Refill(self->candyPrefabs, self->m_scaleRange);
    }).InUnscaledTime();
}

void SprinkleBothTube::StartSprinkle() {
    if (tubecollider)
        tubecollider->isBoth = true;
    SprinkleTube::StartSprinkle();
}

void SprinkleBothTube::PrepareQuickFill() {
    // Turning by +115 degrees points the right tube's mouth to about (-0.91, -0.42), inward and
    // down; the left one mirrors it.
    Object().SetRotation(Euler({0.f, 0.f, Side() * tilt}));
    Tweens::MoveAxis(Object(), 0, Side() * standX, slideSeconds);
}

VELMORA_COMPONENT(SprinkleBothTube);

} // namespace velmora
