#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace velmora {

class ISocialClient;

/// The game's social app events: level and rewarded-video events and app activation. They flow only on store builds
/// and while analytics is allowed, and each carries the A/B configuration version. The component sits on the
/// application object, whose start sets the store flag; the operations are static, for the run.
class FacebookEventHelper : public Component {
public:
    static constexpr std::string_view googlePlayChannel = "GOOGLE_PLAY";
    static constexpr std::string_view appStoreChannel = "APP_STORE";

    static void InitCallback();
    static void TrackAppActivateEvent();
    static void TrackEvent(const std::string& eventName);
    static void TrackEvent(const std::string& eventName, std::map<std::string, std::string> parameters);

    static void TrackLevelStart(int level, int score);
    static void TrackLevelRestart(int level, int score);
    static void TrackLevelComplete(int level, int score);
    static void TrackLevelFail(int level, int score);
    static void TrackAllLevelsComplete();
    static void TrackRewardedVideoClick(const std::string& placement, int level);
    static void TrackRewardedVideoStart(const std::string& placement, int level);
    static void TrackRewardedVideoEnd(const std::string& placement, int level);
    static void TrackRewardedVideoRewardReceived(const std::string& placement, int level);

    static inline bool IsPellamVersion = false;
    static inline bool FacebookInitCalled = false;
    /// The platform's client, installed at start-up; none sends nothing.
    static inline ISocialClient* client = nullptr;

protected:
    void OnStart() override;

private:
    static void TrackLevel(const std::string& eventName, int level, int score);
    static void TrackRewarded(const std::string& eventName, const std::string& placement, int level);
};

} // namespace velmora
