#pragma once

#include "cake/level/LevelDefineAsset.h"

#include <string>
#include <string_view>

namespace velmora {

/// How a decorating step reports itself and ends, the same for every step kind: its id in the tracking reports, the
/// report and the haptic when it is left, its restart, and the interstitial that may follow it. Stencil steps report
/// nothing and use none of it.
struct StepReport {
    /// The step's place in the level counted from 1, then its kind: "3_Squeeze" for a cream step at index 2.
    static std::string StepId(int step, std::string_view kind);
    /// The level is being left by the in-game menu's back-home button rather than by the step's own end.
    static bool IsBack();
    static bool IsLastStep(const LevelDefineAsset* level, int step);

    static void Start(const std::string& id);
    /// The step end: an exit when the player went back home, else a finish.
    static void End(const std::string& id);
    /// A finished step gives a short buzz; going back home gives none.
    static void EndHaptic();
    static void Restart(const std::string& id);
    /// Every step but the level's last may be followed by an interstitial, when the switch allows it.
    static void AskForStepEndAdvert(const LevelDefineAsset* level, int step);

    static constexpr int endHapticType = 3;
    static constexpr float endHapticTime = 0.5f;
};

} // namespace velmora
