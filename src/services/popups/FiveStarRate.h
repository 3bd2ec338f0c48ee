#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;

/// A prompt that asks the player to rate the game. It is switched off: its show test says no, so it takes itself
/// away on its first frame and the rest never runs. It lives on its popup, for at most that frame.
class FiveStarRate : public Component {
public:
    /// What the popup was given to show.
    struct RewardModel {
        bool ifButtShow = false;
        int buttCloseCountdown = 0; ///< Seconds before the close button is offered.
    };

    static constexpr std::string_view rewardTimeKey = "FiveStartRewardTime";
    static constexpr float defaultCountdown = 5.f;
    static constexpr float growSeconds = 0.5f;
    static constexpr float shrinkSeconds = 0.3f;

    static bool IsShowRate() { return false; }

    void Describe(Fields& fields) override;
    void OnEnterBackground();
    void OnWillEnterForeground() {}
    void OnFinishRate() {}
    /// Offers the close button once the countdown has run.
    void OfferClose();

    Ref<Button> close, open;
    const RewardModel* data = nullptr;
    static inline bool HasClose = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OpenClicked();
    void CloseClicked();
    Routine Hide();
};

} // namespace velmora
