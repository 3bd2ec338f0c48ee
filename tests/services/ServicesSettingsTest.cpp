/*
 * Applies a settings object to the static state of the network, tracking, masking and consent
 * code, and reads that state back. Each Apply builds on the same settings with more fields filled
 * in.
 */
#include "services/ServicesSettings.h"
#include "engine/net/Reachability.h"
#include "framework/settings/Settings.h"
#include "services/consent/GDPRTemplate.h"
#include "services/tracking/BrightcaskHelper.h"
#include "services/tracking/SecretMask.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ServicesSettings, TheDefaultsSendNothingAndAutoFollowsTheMachineOnlyWithATrackBase) {
    Settings settings;
    ServicesSettings::Apply(settings);
    // Without a track base the mode is fixed to Wifi and the tracking address is only a path with
    // no host.
    EXPECT_EQ(Network::CurrentMode(), Network::Mode::Wifi);
    EXPECT_EQ(BrightcaskHelper::BK_URL, "/v1/track/");

    settings.tracking.trackBase = "https://127.0.0.1:8443";
    settings.tracking.appKey = "0123456789abcdef";
    settings.attribution.appToken = "abc123def456";
    settings.links.privacy = {"https://a.test", "https://b.test"};
    ServicesSettings::Apply(settings);
    EXPECT_EQ(Network::CurrentMode(), Network::Mode::Auto);
    EXPECT_EQ(BrightcaskHelper::BK_URL, "https://127.0.0.1:8443/v1/track/");
    // Both the app key and the attribution token are masked, wherever they stand in a text.
    EXPECT_EQ(SecretMask::Apply("key 0123456789abcdef token abc123def456"), "key **** token ****");
    EXPECT_EQ(GDPRTemplate::privacyLinks.size(), 2u);

    // A mode named in the settings wins over Auto, even with a track base.
    settings.device.network = "offline";
    ServicesSettings::Apply(settings);
    EXPECT_EQ(Network::CurrentMode(), Network::Mode::Offline);
}

} // namespace
} // namespace velmora
