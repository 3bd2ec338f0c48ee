/*
 * Walks the cue list once at start, playing undelayed sounds at once and setting a timer for each
 * of the others.
 */
#include "room/decoration/EffectSound.h"

#include "engine/scene/Tweens.h"
#include "framework/text/Common.h"

namespace velmora {

void EffectSound::Cue::Describe(Fields& fields) {
    fields("key", key);
    fields("delay", delay);
}

void EffectSound::Describe(Fields& fields) {
    fields("sounds", sounds);
}

void EffectSound::OnStart() {
    for (const Cue& cue : sounds) {
        if (cue.delay <= 0.f) {
            Common::PlaySoundEffect(cue.key);
            continue;
        }
        // The timer captures its own copy, so it does not depend on the list later.
        const std::string key = cue.key;
        Tweens::After(*this, cue.delay, [key] { Common::PlaySoundEffect(key); });
    }
}

VELMORA_COMPONENT(EffectSound);

} // namespace velmora
