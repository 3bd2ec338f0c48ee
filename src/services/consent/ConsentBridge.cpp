/*
 * Carries the advertising choice to the companion library as "1" or "0" and turns its short text
 * answer into a status.
 */
#include "services/consent/ConsentBridge.h"

#include "framework/native/QVUtils.h"

namespace velmora {

void ConsentBridge::setGDPRAdsConsent(bool consent) {
    QVUtils::CallAction_Void(QVUtils::_ACTION_VOID_SET_GDPR_CONSENT, consent ? "1" : "0");
}

ConsentBridge::GDPRConsentStatus ConsentBridge::GetGDPRAdsConsent() {
    // A missing answer becomes empty text, which matches no code below and so ends as
    // HAS_USER_CONSENT.
    const std::string answer = QVUtils::CallAction_Retstr(QVUtils::_ACTION_RETSTR_GDPR_CONSENT, "").value_or("");
    if (answer == "00" || answer == "01")
        return GDPRConsentStatus::SDK_NOT_INITIALIZED;
    return answer == "10" ? GDPRConsentStatus::NO_USER_CONSENT : GDPRConsentStatus::HAS_USER_CONSENT;
}

} // namespace velmora
