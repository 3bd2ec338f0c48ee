/*
 * Shows a tutorial hand and an arrow, each driven by a looping tween chain that its own object
 * owns. What is visible follows from two things, the state the chain or a caller wants and the
 * hide requests held by id; `ApplyFinger` and `ApplyArrow` work out the alpha again when either
 * changes. The demonstrations first reset their figure through `SetFingerState` or
 * `SetArrowState`, which end the old chain and leave the figure invisible, then build the new
 * chain. A hide request does not stop a chain, so its timing runs on unseen.
 */
#include "screens/tutorial/FingerTutorialGuide.h"

#include "engine/core/Log.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/UiAnimation.h"
#include "screens/motion/RectTweens.h"

namespace velmora {

FingerTutorialGuide* FingerTutorialGuide::Instance() {
    if (!instance)
        instance = World::FindComponent<FingerTutorialGuide>();
    if (!instance)
        Log::Warning("Can not find FingerTutorialGuide instance");
    return instance.Get();
}

void FingerTutorialGuide::Describe(Fields& fields) {
    fields("fingerSkeleton", fingerSkeleton);
    fields("arrow", arrow);
}

void FingerTutorialGuide::OnCreate() {
    instance = this;
    if (arrow)
        arrowCanvasGroup = arrow->Get<CanvasGroup>();
}

void FingerTutorialGuide::OnStart() {
    // The empty animation name is not used, as hiding returns before anything is played.
    SetFingerState(false, "", Vec3(0.f), false, true);
    SetArrowState(false, Vec3(0.f));
}

void FingerTutorialGuide::OnDestroy() {
    if (instance.Get() == this)
        instance = nullptr;
}

bool FingerTutorialGuide::FingerVisible() const {
    // Reads the alpha on the animator and not `fingerState`, so a hand still counts as visible
    // while it fades out.
    return fingerSkeleton && fingerSkeleton->Object().IsActiveSelf() && fingerSkeleton->Alpha() > 0.f;
}

bool FingerTutorialGuide::ArrowVisible() const {
    return arrow && arrow->IsActiveSelf() && arrowCanvasGroup && arrowCanvasGroup->alpha > 0.f;
}

void FingerTutorialGuide::ApplyFinger() {
    if (fingerSkeleton)
        fingerSkeleton->SetColor(Color::white.WithAlpha(forceHideDic.empty() && fingerState ? 1.f : 0.f));
}

void FingerTutorialGuide::ApplyArrow() {
    if (arrowCanvasGroup)
        arrowCanvasGroup->alpha = forceHideArrowDic.empty() && arrowState ? 1.f : 0.f;
}

void FingerTutorialGuide::SetFingerActive(bool active) {
    fingerState = active;
    ApplyFinger();
}

void FingerTutorialGuide::SetArrowActive(bool active) {
    arrowState = active;
    ApplyArrow();
}

void FingerTutorialGuide::SetFingerState(bool enable, const std::string& animName, Vec3 pos, bool loop, bool isPlay) {
    if (!fingerSkeleton)
        return;
    // The old chain must end first, or its later steps would move the hand and switch it on again.
    Tweens::Kill(*fingerSkeleton);
    // Comes before the `enable` test so that the wanted state is off on both paths.
    SetFingerActive(false);
    SceneObject& hand = fingerSkeleton->Object();
    if (!enable) {
        hand.SetActive(false);
        return;
    }
    hand.SetActive(true);
    fingerSkeleton->Play(animName, loop);
    RectTweens::SetLocalPosition(hand, pos);
    // A time scale of 0 holds the animation on the frame at time 0, which the next line selects.
    fingerSkeleton->timeScale = isPlay ? 1.f : 0.f;
    fingerSkeleton->SetTime(0.f);
}

void FingerTutorialGuide::SetArrowState(bool enable, Vec3 pos) {
    if (!arrow)
        return;
    Tweens::Kill(*arrow);
    SetArrowActive(false);
    arrow->SetActive(enable);
    if (enable)
        RectTweens::SetLocalPosition(*arrow, pos);
}

void FingerTutorialGuide::EnableShowArrow(float showtime, float interval, float delayTime) {
    SetArrowState(true, Vec3(0.f));
    if (!arrow)
        return;
    Tweens::Kill(*arrow);
    // The chain belongs to the arrow and not to the guide, so each step checks that the guide
    // still exists before using it.
    Ref<FingerTutorialGuide> self = this;
    // With a `showtime` of 2 and an `interval` of 3, a loop takes 6 seconds: 2 shown, then 1 + 3
    // hidden.
    Tweens::Chain(*arrow)
        .ThenCall([self] {
            if (self)
                self->SetArrowActive(true);
        })
        .ThenWait(showtime)
        .ThenCall([self] {
            if (self)
                self->SetArrowActive(false);
        })
        .ThenWait(restTime + interval)
        .WithLoops(Tween::forever)
        .WithDelay(delayTime);
}

void FingerTutorialGuide::EnableMoveFinger(Vec3 startWorldPos, Vec3 targetWorldPos, int time, float interval,
                                           float delayTime, Vec3 startOffset, Vec3 targetOffset) {
    // The offsets are added after the conversion, so they are in the units of the hand's parent,
    // not in world units.
    const Vec3 target = GetInversePos(targetWorldPos) + targetOffset;
    const Vec3 origin = GetInversePos(startWorldPos) + startOffset;
    // Places the hand at the start, frozen and invisible; the first step of the chain makes it
    // appear.
    SetFingerState(true, clickAnimation, origin, false, false);
    if (!fingerSkeleton)
        return;
    SceneObject& hand = fingerSkeleton->Object();
    Tweens::Kill(*fingerSkeleton);
    // A pass without drags and without a rest would loop in no time at all.
    if (time <= 0 && interval <= 0.f)
        return;
    Ref<FingerTutorialGuide> self = this;
    // Each drag takes 2 seconds of motion, 0.5 of fading and 1 of rest. With `time` 2 and
    // `interval` 3 a loop is 2 * 3.5 + 3 = 10 seconds.
    Sequence demonstration = Tweens::Chain(*fingerSkeleton);
    // With `time` 0 and a positive `interval` no drag is added, and the chain only waits while the
    // hand stays invisible.
    for (int i = 0; i < time; ++i)
        demonstration
            .ThenCall([self] {
                if (self)
                    self->SetFingerActive(true);
            })
            .Then(RectTweens::LocalMove(hand, target, dragTime).WithEase(Ease::InOutSine))
            // The fade gives way to a hide request that comes while it runs.
            .Then(Tweens::Value(*fingerSkeleton, 1.f, 0.f, fadeTime,
                                [self](float alpha) {
                                    if (self && self->forceHideDic.empty() && self->fingerSkeleton)
                                        self->fingerSkeleton->SetAlpha(alpha);
                                }))
            .ThenCall([self, origin] {
                if (!self || !self->fingerSkeleton)
                    return;
                // Switched off before the move back, so that the jump to the start is not seen.
                self->SetFingerActive(false);
                RectTweens::SetLocalPosition(self->fingerSkeleton->Object(), origin);
            })
            .ThenWait(restTime);
    demonstration.ThenWait(interval).WithLoops(Tween::forever).WithDelay(delayTime);
}

Vec3 FingerTutorialGuide::GetInversePos(Vec3 worldPos) const {
    const SceneObject* parent = fingerSkeleton ? fingerSkeleton->Object().Parent() : nullptr;
    Vec3 local = parent ? parent->PointToLocal(worldPos) : worldPos;
    local.z = 0.f;
    return local;
}

void FingerTutorialGuide::ForceHideFinger(bool hide, const std::string& id) {
    // Asking twice with one id, or releasing an id that is not held, changes nothing. With "a" and
    // "b" held, releasing "a" still leaves the hand hidden until "b" goes too.
    if (hide == forceHideDic.contains(id))
        return;
    // Only the presence of the key counts; the stored value is not read.
    if (hide)
        forceHideDic[id] = true;
    else
        forceHideDic.erase(id);
    ApplyFinger();
}

void FingerTutorialGuide::ForceHideArrow(bool hide, const std::string& id) {
    if (hide == forceHideArrowDic.contains(id))
        return;
    if (hide)
        forceHideArrowDic[id] = true;
    else
        forceHideArrowDic.erase(id);
    ApplyArrow();
}

VELMORA_COMPONENT(FingerTutorialGuide);

} // namespace velmora
