/*
 * Sends app events to the social client through a chain of narrowing helpers. The level methods
 * meet in TrackLevel and the video methods in TrackRewarded; both end in the two-argument
 * TrackEvent, which checks consent, build and client. The store flag starts false and is set by
 * OnStart, so an event tracked before that is dropped rather than queued.
 */
#include "services/analytics/FacebookEventHelper.h"

#include "engine/core/Log.h"
#include "framework/native/QVUtils.h"
#include "services/analytics/ISocialClient.h"
#include "services/analytics/PellamEvent.h"
#include "services/consent/Gdpr.h"
#include "services/tracking/BrightcaskHelper.h"

namespace velmora {

// The flag is worked out on each start, but Init is requested once per run. A client that is
// already initialized is only activated, and FacebookInitCalled then stays false.
void FacebookEventHelper::OnStart() {
    const std::string channel = QVUtils::GetChannelName();
    IsPellamVersion = channel == appStoreChannel || channel == googlePlayChannel;
    if (!IsPellamVersion || FacebookInitCalled || !client)
        return;
    if (client->IsInitialized()) {
        client->ActivateApp();
        return;
    }
    client->Init(&InitCallback);
    FacebookInitCalled = true;
}

// Also runs after a failed attempt, so it asks the client for the outcome. A failure leaves
// FacebookInitCalled set, and OnStart will not request Init again.
void FacebookEventHelper::InitCallback() {
    if (!client || !client->IsInitialized()) {
        Log::Warning("Failed to Initialize the Facebook SDK");
        return;
    }
    Log::Info("Success to Initialize the Facebook SDK");
    client->ActivateApp();
}

void FacebookEventHelper::TrackAppActivateEvent() {
    if (IsPellamVersion && client && client->IsInitialized())
        client->ActivateApp();
}

void FacebookEventHelper::TrackEvent(const std::string& eventName) {
    TrackEvent(eventName, {});
}

void FacebookEventHelper::TrackEvent(const std::string& eventName, std::map<std::string, std::string> parameters) {
    // Tested before the client, so a build or player that sends nothing does not log the warning
    // below for each event.
    if (!Gdpr::BKIsOpen() || !IsPellamVersion)
        return;
    if (!client || !client->IsInitialized()) {
        Log::Warning("Facebook SDK Has Not Initialize!");
        return;
    }
    // The map is the method's own copy, so the caller's is untouched; a value already under this
    // key is replaced.
    parameters["confversion"] = BrightcaskHelper::GetConfVersion();
    client->LogAppEvent(eventName, parameters);
}

// A negative score means there is none: level 12 with score -1 sends only the level, while score 0
// still sends a rank of "0". The score travels under Rank, not under Param::Score.
void FacebookEventHelper::TrackLevel(const std::string& eventName, int level, int score) {
    if (!IsPellamVersion)
        return;
    std::map<std::string, std::string> parameters{{PellamEvent::Param::Level, std::to_string(level)}};
    if (score >= 0)
        parameters[PellamEvent::Param::Rank] = std::to_string(score);
    TrackEvent(eventName, std::move(parameters));
}

// The early return spares building the map; consent and the client's state are still left to
// TrackEvent.
void FacebookEventHelper::TrackRewarded(const std::string& eventName, const std::string& placement, int level) {
    if (!IsPellamVersion)
        return;
    TrackEvent(eventName,
               {{PellamEvent::Param::Placement, placement}, {PellamEvent::Param::Level, std::to_string(level)}});
}

void FacebookEventHelper::TrackLevelStart(int level, int score) {
    TrackLevel(PellamEvent::Name::LevelStart, level, score);
}

void FacebookEventHelper::TrackLevelRestart(int level, int score) {
    TrackLevel(PellamEvent::Name::LevelRestart, level, score);
}

void FacebookEventHelper::TrackLevelComplete(int level, int score) {
    TrackLevel(PellamEvent::Name::LevelComplete, level, score);
}

void FacebookEventHelper::TrackLevelFail(int level, int score) {
    TrackLevel(PellamEvent::Name::LevelFail, level, score);
}

void FacebookEventHelper::TrackAllLevelsComplete() {
    if (IsPellamVersion)
        TrackEvent(PellamEvent::Name::AllLevelsComplete);
}

void FacebookEventHelper::TrackRewardedVideoClick(const std::string& placement, int level) {
    TrackRewarded(PellamEvent::Name::RewardedVideoClick, placement, level);
}

void FacebookEventHelper::TrackRewardedVideoStart(const std::string& placement, int level) {
    TrackRewarded(PellamEvent::Name::RewardedVideoStart, placement, level);
}

void FacebookEventHelper::TrackRewardedVideoEnd(const std::string& placement, int level) {
    TrackRewarded(PellamEvent::Name::RewardedVideoEnd, placement, level);
}

void FacebookEventHelper::TrackRewardedVideoRewardReceived(const std::string& placement, int level) {
    TrackRewarded(PellamEvent::Name::RewardedVideoRewardReceived, placement, level);
}

VELMORA_COMPONENT(FacebookEventHelper);

} // namespace velmora
