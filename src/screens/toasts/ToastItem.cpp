#include "screens/toasts/ToastItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "screens/motion/RectTweens.h"

namespace velmora {

void ToastItem::OnEnable() {
    // The goal is the world point above the item taken as a local one; the list stands near the world's origin, where
    // that is a rise of about 100 units.
    RectTweens::LocalMove(Object(), Object().Position() + Vec3(0.f, rise, 0.f), riseSeconds)
        .WithEase(Ease::InSine)
        .WithOwner(*this);
    Tweens::After(*this, fadeDelay, [this] {
        if (CanvasGroup* group = Object().Get<CanvasGroup>())
            Tweens::Property(
                *group, [group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; }, 0.f,
                fadeSeconds)
                .WithEase(Ease::OutSine)
                .WithOwner(*this);
    }).InUnscaledTime();
}

VELMORA_COMPONENT(ToastItem);

} // namespace velmora
