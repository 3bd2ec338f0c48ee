#include "services/ServicesSettings.h"

#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "framework/settings/Settings.h"
#include "services/consent/GDPRCheak.h"
#include "services/consent/GDPRTemplate.h"
#include "services/tracking/BrightcaskHelper.h"
#include "services/tracking/SecretMask.h"

namespace velmora {

// Without a tracking base nothing leaves the machine, so "auto" need not look at the interfaces: the stand-in
// adverts only need to be told that the network is there.
void ServicesSettings::Apply(const Settings& settings) {
    SecretMask::Register(settings.tracking.appKey);
    SecretMask::Register(settings.attribution.appToken);
    BrightcaskHelper::Configure(settings.tracking.trackBase, settings.tracking.caskBase, settings.tracking.caFile,
                                settings.social.appId, settings.attribution.appToken);
    GDPRTemplate::privacyLinks = settings.links.privacy;
    GDPRTemplate::privacyLinkIos = settings.links.privacyIos;
    GDPRCheak::base = settings.links.consentCheckBase;
    const auto mode = Network::ParseMode(settings.device.network);
    if (!mode)
        Log::Warning("settings: device.network \"{}\" is none of auto, wifi, carrier, offline",
                     settings.device.network);
    const Network::Mode chosen = mode.value_or(Network::Mode::Auto);
    Network::SetMode(chosen == Network::Mode::Auto && settings.tracking.trackBase.empty() ? Network::Mode::Wifi
                                                                                          : chosen);
}

} // namespace velmora
