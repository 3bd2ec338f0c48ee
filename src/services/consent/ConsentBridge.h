#pragma once

namespace velmora {

/// The companion library's consent actions: what it knows of the player's consent, and the advertising choice handed
/// to it. Static, for the run.
class ConsentBridge {
public:
    enum class GDPRConsentStatus { SDK_NOT_INITIALIZED = 0, HAS_USER_CONSENT = 1, NO_USER_CONSENT = 2 };

    static void setGDPRAdsConsent(bool consent);
    /// "00" and "01" are not ready, "10" is no consent, anything else consent.
    static GDPRConsentStatus GetGDPRAdsConsent();
};

} // namespace velmora
