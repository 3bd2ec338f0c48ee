/*
 * Shows and hides an element with a short tween driven by a bound flag, in one binder by sliding
 * between two positions and in the other by fading. Both kill the running tween before starting
 * another, activate the object before it appears, and deactivate it only once hiding has finished.
 */
#include "framework/ui/binders/MoveShowEffectBinder.h"

#include "engine/core/Fields.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/RectTransform.h"

namespace velmora {
namespace {

constexpr float showSeconds = 0.3f;

Tween MoveAnchored(RectTransform& rect, Vec3 goal) {
    // The lambdas hold the rectangle by reference, so it has to exist for as long as the tween
    // calls them.
    return Tweens::Property(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 at) { rect.SetAnchoredPosition(at); },
        Vec2(goal), showSeconds);
}

} // namespace

void MoveShowEffectBinder::Describe(Fields& fields) {
    fields("showPath", showPath);
    fields("target", target);
    fields("hidePos", hidePos);
    fields("showPos", showPos);
    fields("defaultShow", defaultShow);
    fields("enableHide", enableHide);
}

void MoveShowEffectBinder::Publish(PropertyTable& properties) {
    properties.Write("ShowState", [this](bool show) { RefreshState(show); });
}

void MoveShowEffectBinder::OnStart() {
    // The starting state is set without a tween. With `enableHide` off, the target stays as the
    // scene placed it.
    if (enableHide && target) {
        target->Object().SetActive(defaultShow);
        target->SetAnchoredPosition(Vec2(defaultShow ? showPos : hidePos));
    }
    Bind(showPath, "ShowState");
}

void MoveShowEffectBinder::RefreshState(bool show) {
    // Otherwise a hide still under way would pull against the new move and switch the object off
    // at its end.
    tweenr.Kill();
    if (!target)
        return;
    RectTransform& rect = *target;
    if (show) {
        rect.Object().SetActive(true);
        tweenr = MoveAnchored(rect, showPos);
        return;
    }
    tweenr = MoveAnchored(rect, hidePos).OnComplete([this, &rect] {
        // Without `enableHide` the target slides away but stays active.
        if (enableHide)
            rect.Object().SetActive(false);
    });
}

void DissolveShowBinder::Describe(Fields& fields) {
    fields("showPath", showPath);
    fields("target", target);
}

void DissolveShowBinder::Publish(PropertyTable& properties) {
    properties.Write("ShowState", [this](bool show) { RefreshState(show); });
}

void DissolveShowBinder::OnStart() {
    if (target)
        origAlpha = target->GetColor().a;
    Bind(showPath, "ShowState");
}

void DissolveShowBinder::RefreshState(bool show) {
    fade.Kill();
    if (!target)
        return;
    Graphic& graphic = *target;
    const auto alpha = [&graphic] { return graphic.GetColor().a; };
    const auto setAlpha = [&graphic](float value) { graphic.SetAlpha(value); };
    if (show) {
        graphic.Object().SetActive(true);
        fade = Tweens::Property(graphic, alpha, setAlpha, origAlpha, showSeconds);
        return;
    }
    fade = Tweens::Property(graphic, alpha, setAlpha, 0.f, showSeconds).OnComplete([&graphic] {
        graphic.Object().SetActive(false);
    });
}

VELMORA_COMPONENT(MoveShowEffectBinder);
VELMORA_COMPONENT(DissolveShowBinder);

} // namespace velmora
