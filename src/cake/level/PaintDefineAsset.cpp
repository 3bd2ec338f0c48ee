/*
 * Runs the colour turns of a paint: a queue holds the times of the colours still to come, and a
 * timer counts down the current one. An update takes the next time when the timer runs out and
 * refills the queue once it is empty, so the turns go round. The current colour is not stored but
 * read off the length of the queue.
 */
#include "cake/level/PaintDefineAsset.h"

#include "engine/core/Time.h"

namespace velmora {

void PaintDefineAsset::ChangableColorConfig::Describe(Fields& fields) {
    fields("changeColorTime", changeColorTime);
    fields("particleColor", particleColor);
    fields("color", color);
    fields("colorTexture", colorTexture);
    fields("sparkleTexture", sparkleTexture);
    fields("isHollow", isHollow);
}

void PaintDefineAsset::Describe(Fields& fields) {
    fields("icon", icon);
    fields("modelTexture", modelTexture);
    fields("useBlendSmooth", useBlendSmooth);
    fields("blendSmooth", blendSmooth);
    fields("paintMinAlpha", paintMinAlpha);
    fields("paintRange", paintRange);
    fields("paintColors", paintColors);
}

void PaintDefineAsset::ResetPaintData() {
    timer = 0.f;
    timeQueue.clear();
    for (const ChangableColorConfig& config : paintColors)
        timeQueue.push_back(config.changeColorTime);
}

void PaintDefineAsset::UpdatePaintData(float /*deltaTime*/) {
    if (paintColors.size() < 2)
        return;
    timer -= Time::Delta();
    if (timer > 0.f)
        return;
    if (timeQueue.empty())
        ResetPaintData();
    timer = timeQueue.front();
    timeQueue.pop_front();
}

const PaintDefineAsset::ChangableColorConfig* PaintDefineAsset::GetPaintData() const {
    if (paintColors.empty())
        return nullptr;
    const int count = static_cast<int>(paintColors.size());
    // With three colours, a fresh queue of 3 gives -1, clamped to 0; after that, 2, 1 and 0 times
    // left give colours 0, 1 and 2.
    const int index = Clamp(count - 1 - static_cast<int>(timeQueue.size()), 0, count - 1);
    return &paintColors[static_cast<size_t>(index)];
}

Color PaintDefineAsset::GetParticleColor() const {
    const ChangableColorConfig* config = GetPaintData();
    return config ? config->color : Color::white;
}

} // namespace velmora
