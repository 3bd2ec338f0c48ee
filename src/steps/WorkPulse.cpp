#include "steps/WorkPulse.h"

#include "engine/scene/Tweens.h"
#include "framework/helpers/GameUtil.h"

namespace velmora {

// The call that clears the flag dies with its owner, and the flag with it.
void WorkPulse::Play(const Tracked& owner, bool& istouching) {
    if (istouching)
        return;
    GameUtil::TouchFeedBack(hapticType);
    istouching = true;
    Tweens::After(owner, gap, [&istouching] { istouching = false; }).InUnscaledTime();
}

} // namespace velmora
