#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Text;

/// A prompt that sends the player to the companion library's real-name check and rewards a checked player from the
/// next day on. It is switched off: its show test says no, so it takes itself away on its first frame. It lives on
/// its popup, for at most that frame.
class RealNameAuthentication : public Component {
public:
    static constexpr std::string_view IsGetReward = "IsGetReward";
    static constexpr std::string_view IsAuthenticationSuccess = "IsAuthenticationSuccess";
    static constexpr std::string_view AuthenticationSuccessDate = "AuthenticationSuccessDate";
    static constexpr std::string_view certificationEvent = "certification";
    static constexpr float pulseSeconds = 0.5f;
    static constexpr float pulseSize = 0.2f;

    static bool IsShow() { return false; }

    void Describe(Fields& fields) override;
    void ButtonClicked();
    void AuthenticationSuccess();
    void UserCloseSDKUI();
    void DoAuthenticationSuccess(bool isclick);
    void GetReward();
    void PingPong(float direct);

    Ref<Button> button;
    Ref<Text> RewardText;
    Ref<SceneObject> getReward, tips;
    bool IsAuthentication = false;
    Vec3 localScale{1.f};

protected:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace velmora
