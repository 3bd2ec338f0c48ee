/*
 * Leads start-up to one of two exits, the consent scene or the game. A flag stored by an earlier
 * run settles the choice at once from the saved consent. Otherwise a component asks the companion
 * library when it starts and then every half second, until a status arrives or two reads have
 * failed.
 */
#include "services/consent/GdprInit.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "services/consent/ConsentBridge.h"
#include "services/consent/Gdpr.h"

namespace velmora {

void GdprInit::Create() {
    if (Preferences::GetInt(IsCheaked) != 0) {
        GDPRChecked = true;
        if (!Gdpr::IsEu() || (Gdpr::ChartBoostHasCD() && Gdpr::IsUserChoose()))
            Gdpr::StartGame();
        else
            Gdpr::ShowOnAppLaunch();
        return;
    }
    SceneObject::Create(std::string(objectName)).Add<GdprInit>();
}

void GdprInit::OnStart() {
    Inst = this;
    Object().KeepAcrossScenes();
    GetStata();
}

void GdprInit::OnUpdate() {
    if (!IsUpdate)
        return;
    time += Time::UnscaledDelta();
    if (time >= pollSeconds) {
        GetStata();
        // The remainder is kept instead of reset to zero, so late frames do not stretch the
        // interval: 0.62 leaves 0.12 towards the next read.
        time -= pollSeconds;
    }
}

void GdprInit::OnDestroy() {
    if (Inst == this)
        Inst = nullptr;
}

void GdprInit::Known() {
    Preferences::SetInt(IsCheaked, 1);
    Preferences::Save();
    GDPRChecked = true;
    IsUpdate = false;
    Object().Destroy();
    Inst = nullptr;
}

void GdprInit::GetStata() {
    if (!IsUpdate)
        return;
    switch (ConsentBridge::GetGDPRAdsConsent()) {
    case ConsentBridge::GDPRConsentStatus::NO_USER_CONSENT:
        Log::Info("--------------GDPR检测成功:NO_USER_CONSENT");
        Known();
        Gdpr::ShowOnAppLaunch();
        return;
    case ConsentBridge::GDPRConsentStatus::HAS_USER_CONSENT:
        Log::Info("--------------GDPR检测成功:HAS_USER_CONSENT");
        Known();
        Gdpr::StartGame();
        return;
    case ConsentBridge::GDPRConsentStatus::SDK_NOT_INITIALIZED:
        FirstFaildNum += 1;
        Log::Info("--------------GDPR检测失败:{}", FirstFaildNum);
        if (FirstFaildNum >= failuresBeforeStart) {
            // Nothing is stored on this path, so the next run polls again. GDPRChecked stays false
            // as well, which keeps TopGdprTips from bringing its banner up.
            IsUpdate = false;
            Gdpr::StartGame();
        }
        return;
    }
}

VELMORA_COMPONENT(GdprInit);

} // namespace velmora
