#pragma once

#include "engine/core/Files.h"

#include <string>
#include <vector>

namespace velmora {

class Fields;

/// What a player or a packager may set outside the game, from one optional JSON file. Read once at start-up by the
/// application, which hands it to the services and the desktop companion; it lives for the whole run.
struct Settings {
    struct Tracking {
        void Describe(Fields& fields);

        std::string appId, appKey;
        std::string trackBase; ///< "https://host[:port]"; empty sends nothing.
        std::string caskBase;
        std::string caFile; ///< Certificates to trust instead of the system's, for tests.
    };
    struct Social {
        void Describe(Fields& fields);
        std::string appId;
    };
    struct Attribution {
        void Describe(Fields& fields);
        std::string appToken;
    };
    struct Links {
        void Describe(Fields& fields);

        std::string twitter, facebook, instagram, youtube, site, storeHost;
        std::vector<std::string> privacy; ///< The consent page's links.
        std::string privacyIos, consentCheckBase;
    };
    struct Device {
        void Describe(Fields& fields);

        std::string network = "auto"; ///< "auto", "wifi", "carrier" or "offline".
        std::string consent = "11";
        std::string channel = "DESKTOP";
    };
    struct Adverts {
        void Describe(Fields& fields);

        bool rewarded = true;
        bool interstitial = false;
        bool banner = false;
    };

    void Describe(Fields& fields);

    /// The defaults when the file is missing; throws `JsonError`, naming the file and the field, when it is bad.
    static Settings Load(const Path& file);
    /// `$XDG_CONFIG_HOME/velmora/settings.json`, or under ~/.config.
    static Path DefaultFile();

    Tracking tracking;
    Social social;
    Attribution attribution;
    Links links;
    Device device;
    Adverts adverts;
};

} // namespace velmora
