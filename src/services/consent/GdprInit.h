#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Decides at the end of start-up whether the player must be asked for consent. On runs before the companion library
/// has once told the consent status, it polls the library on "DGPRInti", kept across scenes until an answer comes.
class GdprInit : public Component {
public:
    static constexpr std::string_view IsCheaked = "IsCheaked";
    static constexpr std::string_view objectName = "DGPRInti";
    static constexpr float pollSeconds = 0.5f;
    /// Reads that fail before the game starts without asking.
    static constexpr int failuresBeforeStart = 2;

    static void Create();

    static inline Ref<GdprInit> Inst;
    /// The consent state of this run is known.
    static inline bool GDPRChecked = false;

    bool IsUpdate = true;
    float time = 0.f;
    int FirstFaildNum = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void GetStata();
    void Known();
};

} // namespace velmora
