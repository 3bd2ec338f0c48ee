/*
 * Animates the loading bar and the fade of its screen. OnStart sets the bar creeping, and LoadOver
 * replaces that with a quick fill and a fade that ends in the object's destruction. The bar's
 * tweens share one id, so they can be stopped without keeping a handle.
 */
#include "flow/startup/Loading.h"

#include "engine/scene/Tweens.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/UiImage.h"

namespace velmora {
namespace {

constexpr float creepTo = 0.8f;
constexpr float creepSeconds = 2.f;
constexpr float fillSeconds = 0.5f;
constexpr float fadeSeconds = 1.f;

// Both lambdas hold the image by reference, so the image must live as long as the tween runs.
Tween Fill(UiImage& image, float goal, float seconds) {
    return Tweens::Property(
               image, [&image] { return image.FillAmount(); }, [&image](float amount) { image.SetFillAmount(amount); },
               goal, seconds)
        .WithId(Loading::tweenId);
}

} // namespace

void Loading::Describe(Fields& fields) {
    fields("loadingImage", loadingImage);
    fields("mCanvasGroup", mCanvasGroup);
}

void Loading::OnStart() {
    if (loadingImage)
        Fill(*loadingImage, creepTo, creepSeconds);
}

void Loading::LoadOver() {
    // The creep may still be under way, and two tweens with different goals would then write the
    // same fill amount.
    Tweens::Kill(tweenId);
    if (loadingImage)
        Fill(*loadingImage, 1.f, fillSeconds);
    // With no group to fade there is no animation to wait for, so the object goes at once.
    if (!mCanvasGroup) {
        Object().Destroy();
        return;
    }
    CanvasGroup& group = *mCanvasGroup;
    // The ease starts slowly, so the half-second fill stays visible: halfway through, the fade has
    // done 0.5 to the fourth power, about 6 % of its way.
    Tweens::Property(
        group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; }, 0.f, fadeSeconds)
        .WithEase(Ease::InQuart)
        .OnComplete([object = Ref<SceneObject>(Object())] {
            if (object)
                object->Destroy();
        });
}

VELMORA_COMPONENT(Loading);

} // namespace velmora
