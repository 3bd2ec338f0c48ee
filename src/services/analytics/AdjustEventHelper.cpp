/*
 * Passes the device id to the attribution client, starts it when there is a token, and forwards
 * each event unchanged. Without an installed client both do nothing.
 */
#include "services/analytics/AdjustEventHelper.h"

#include "engine/scene/SceneObject.h"
#include "framework/native/QVUtils.h"
#include "services/analytics/IAttributionClient.h"

namespace velmora {

void AdjustEventHelper::Init(const std::string& /*iOSAppToken*/, const std::string& googlePlayAppToken) {
    if (!client)
        return;
    // Set before Start, so the id is already in place when the client begins.
    client->AddSessionCallbackParameter(std::string(uidParameter), QVUtils::GetDeviceUID());
    if (googlePlayAppToken.empty())
        return;
    // Made only once a token is known, so a run without one leaves no such object behind.
    SceneObject::Create(std::string(objectName)).KeepAcrossScenes();
    client->Start({.appToken = googlePlayAppToken, .onAttributionChanged = &OnAdjustAttributionChanged});
}

void AdjustEventHelper::sendAdjustEvent(const std::string& eventToken) {
    sendAdjustEvent(eventToken, {});
}

void AdjustEventHelper::sendAdjustEvent(const std::string& eventToken,
                                        const std::vector<std::pair<std::string, std::string>>& paramList) {
    if (client)
        client->TrackEvent(eventToken, paramList);
}

} // namespace velmora
