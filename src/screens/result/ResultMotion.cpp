/*
 * Builds the tweens and the screen-size factor that the result panel and the reward popup use, and
 * finds the text shown on a button. It keeps no state of its own.
 */
#include "screens/result/ResultMotion.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/text/TextAdapter.h"

#include <array>

namespace velmora::ResultMotion {
namespace {

constexpr int wobbleRounds = 4;
constexpr float wobbleSwing = 0.1f;
constexpr float wobblePause = 1.f;
constexpr std::array<float, 4> wobbleAngles{5.f, 0.f, -5.f, 0.f};
constexpr float referenceAspect = 1.3333334f;

} // namespace

// A round takes 4 × 0.1 s, so four rounds and the pause make a loop of 2.6 s. The last angle is 0,
// so the button rests upright during the pause.
Tween Wobble(SceneObject& target) {
    Sequence wobble = Tweens::Chain(target);
    for (int round = 0; round < wobbleRounds; ++round)
        for (const float angle : wobbleAngles)
            wobble = wobble.Then(Tweens::LocalRotate(target, Euler(0.f, 0.f, angle), wobbleSwing));
    return wobble.ThenWait(wobblePause).WithLoops(Tween::forever);
}

// The callback keeps a reference to the graphic, which must outlive the tween.
Tween Fade(Graphic& graphic, float from, float to, float seconds) {
    graphic.SetAlpha(from);
    return Tweens::Value(graphic, from, to, seconds, [&graphic](float alpha) { graphic.SetAlpha(alpha); });
}

// At 1080 × 1920 the ratio is 1.333, and a tallEase of 0.85 gives 1.133. At 3:4 the eased 0.85 is
// not above 1, so 1 is returned.
float TallScreenFactor(float tallEase) {
    const float ratio = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()) / referenceAspect;
    return ratio * tallEase > 1.f ? ratio * tallEase : ratio;
}

Text* ButtonText(Button& button) {
    SceneObject* label = button.Object().Find("Text");
    if (!label)
        return nullptr;
    if (const TextAdapter* adapter = label->Get<TextAdapter>(); adapter && adapter->nowUse)
        return adapter->nowUse.Get();
    return label->GetInChildren<Text>();
}

} // namespace velmora::ResultMotion
