/*
 * Runs the consent scene: it picks a page, fills the texts, stores the two choices, and reports
 * them before the room scene takes over. The page number is static because it is set before the
 * scene loads and read by the new component's start. Choices are stored as refusals, nonzero
 * meaning refused, and both the advertising consent and the tracking code are derived from the
 * stored values, so saving must come first.
 */
#include "services/consent/Gdpr.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "framework/native/QVUtils.h"
#include "services/ads/AdsManager.h"
#include "services/consent/ConsentBridge.h"
#include "services/consent/GDPRTemplate.h"
#include "services/consent/SwitchButton.h"
#include "services/consent/TopGdprTips.h"
#include "services/tracking/BrightcaskHelper.h"

namespace velmora {
namespace {

constexpr int welcomePage = 1, detailsPage = 2, switchesPage = 3, warningPage = 4;
/// Reported when the game is sent away while the consent scene runs.
constexpr int pausedCode = 4;

bool Refused(std::string_view key) {
    return Preferences::GetInt(key) != 0;
}

void SetAndSave(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

} // namespace

bool Gdpr::BKIsOpen() {
    return !Refused(ANALYTICS);
}

// One refusal is enough to make this false; GameSettingButtonGoDGPR uses it to choose the page.
bool Gdpr::ChartBoostHasCD() {
    return !Refused(ANALYTICS) && !Refused(ADVERTISING);
}

bool Gdpr::IsEu() {
    return Preferences::GetInt(IsEUName) == 1;
}

bool Gdpr::IsUserChoose() {
    return Preferences::GetInt(UserChoose) == 1;
}

// True means allowed, the opposite of the stored number.
bool Gdpr::GetChoose(std::string_view name) {
    return Preferences::GetInt(name) == 0;
}

// The desktop has no separate device identifier, so the library's id stands for both.
std::string Gdpr::GetEmailDeviceUID() {
    return QVUtils::GetDeviceUID();
}

// The page is set before the load because Show reads it once the scene starts. A call from inside
// the consent scene changes nothing, not even the page number.
void Gdpr::ChangeToThis(int index) {
    Log::Info("---------------:ChangeToThis");
    if (World::SceneName() == sceneName)
        return;
    pageNum = index;
    World::LoadScene(std::string(sceneName));
}

// With nothing refused the details page opens, where accepting allows both. After a refusal the
// switches page opens instead, showing what is stored.
void Gdpr::GameSettingButtonGoDGPR() {
    ChangeToThis(ChartBoostHasCD() ? detailsPage : switchesPage);
}

void Gdpr::ShowOnAppLaunch() {
    Log::Info("---------------:ShowOnAppLaunch");
    if (World::SceneName() == sceneName)
        return;
    // Written to storage before the scene changes, and the only place here that makes IsEu true.
    SetAndSave(IsEUName, 1);
    pageNum = welcomePage;
    World::LoadScene(std::string(sceneName));
}

void Gdpr::StartGame() {
    World::LoadSceneInBackground(std::string(roomSceneName));
}

void Gdpr::Describe(Fields& fields) {
    fields("bg", bg);
    fields("firstPage", firstPage);
    fields("secondPage", secondPage);
    fields("thirdPage", thirdPage);
    fields("fourthPage", fourthPage);
    fields("switchbutton1", switchbutton1);
    fields("switchbutton2", switchbutton2);
    fields("firsttitle", firsttitle);
    fields("secondtitle", secondtitle);
    fields("thirdtitle", thirdtitle);
    fields("LineText", LineText);
    fields.Command("FirstPageAccept", [this] { FirstPageAccept(); });
    fields.Command("FirstPageNext", [this] { FirstPageNext(); });
    fields.Command("SecondPageAccept", [this] { SecondPageAccept(); });
    fields.Command("SecondPageNext", [this] { SecondPageNext(); });
    fields.Command("ThirdPageAccept", [this] { ThirdPageAccept(); });
    fields.Command("ThirdPageNext", [this] { ThirdPageNext(); });
    fields.Command("FourthPageAccept", [this] { FourthPageAccept(); });
    fields.Command("FourthPageNext", [this] { FourthPageNext(); });
}

void Gdpr::OnStart() {
    IsStart = true;
    TopGdprTips::Close();
    Show();
}

// The code lies outside the 0 to 3 that DoBK reports, so leaving the game is not mistaken for a
// choice.
void Gdpr::OnPause(bool paused) {
    if (paused && IsStart)
        BrightcaskHelper::Track(BrightcaskHelper::BK_EVENT_GDPR, {pausedCode});
}

// The number outlives the component, so without this reset the next load that names no page would
// reopen the last one.
void Gdpr::OnDestroy() {
    pageNum = welcomePage;
}

// The warning page, opened by itself from the consent button, shows the stored choices too, so that what it reports
// and sends is what the player chose.
void Gdpr::Show() {
    AdsManager::HideBanner();
    FillTexts();
    ShowPage(bg, true);
    switch (pageNum) {
    case welcomePage: ShowPage(firstPage, true); return;
    case detailsPage: ShowPage(secondPage, true); return;
    case switchesPage: OpenThridPage(); return;
    case warningPage:
        LoadSwitches();
        ShowPage(fourthPage, true);
        return;
    default: return;
    }
}

// Inactive objects are included because all pages but one are hidden at this point, and nothing
// fills them later. Names without the leading @ keep the text they have in the scene.
void Gdpr::FillTexts() {
    for (Text* text : Object().GetAllInChildren<Text>(Inactive::Include)) {
        const std::string& name = text->Object().name;
        if (!name.starts_with('@'))
            continue;
        if (const GDPRTemplate* row = GDPRTemplate::Tem(name))
            text->SetText(row->text);
        else
            Log::Error("GDPR: no text {} for {}", name, text->Object().FullPath());
    }
    // Set after the loop, because the loop may already have given this object its plain row
    // without the tail.
    if (!LineText)
        return;
    const GDPRTemplate* links = GDPRTemplate::Tem(LineText->Object().name);
    const GDPRTemplate* tail = GDPRTemplate::Tem("@1025");
    LineText->SetText((links ? links->text : "") + "\n" + (tail ? tail->text : ""));
}

void Gdpr::ShowPage(const Ref<SceneObject>& page, bool show) {
    if (page)
        page->SetActive(show);
}

void Gdpr::OpenThridPage() {
    ShowPage(thirdPage, true);
    LoadSwitches();
}

// Storage and switches are opposites: a stored 1 turns the switch off.
void Gdpr::LoadSwitches() {
    if (switchbutton1)
        switchbutton1->SetIson(!Refused(ANALYTICS));
    if (switchbutton2)
        switchbutton2->SetIson(!Refused(ADVERTISING));
}

// The order matters for the report, as DoBK reads what SaveSetting has just stored.
void Gdpr::FirstPageAccept() {
    SaveSetting(true, true);
    JustStartGame();
    DoBK();
}

void Gdpr::FirstPageNext() {
    ShowPage(firstPage, false);
    ShowPage(secondPage, true);
}

void Gdpr::SecondPageAccept() {
    SaveSetting(true, true);
    JustStartGame();
    DoBK();
}

void Gdpr::SecondPageNext() {
    ShowPage(secondPage, false);
    OpenThridPage();
}

// A missing switch counts as off. With both on, the choice is saved, sent and the game starts.
// Otherwise it is saved but not yet sent: the warning page comes first, and FourthPageNext sends
// it if the player goes on.
void Gdpr::ThirdPageAccept() {
    const bool bothOn = switchbutton1 && switchbutton1->Ison && switchbutton2 && switchbutton2->Ison;
    if (bothOn) {
        SaveSetting(true, false);
        JustStartGame();
        DoBK();
        return;
    }
    SaveSetting(false, false);
    ShowPage(thirdPage, false);
    ShowPage(fourthPage, true);
}

// Keeps the switches as they stand and returns to the details page without telling the library.
// Accepting there turns both on again.
void Gdpr::ThirdPageNext() {
    SaveSetting(false, false);
    ShowPage(secondPage, true);
    ShowPage(thirdPage, false);
}

// Reloads the switches from storage, so the player returns to the refusals that led to the
// warning.
void Gdpr::FourthPageAccept() {
    OpenThridPage();
    ShowPage(fourthPage, false);
}

// Nothing is saved here, since the choices are already stored by ThirdPageAccept or by an earlier
// visit.
void Gdpr::FourthPageNext() {
    PostGDPRCallback();
    JustStartGame();
    DoBK();
}

void Gdpr::SaveChoose(bool postGDPRCallback, bool isAllopen) {
    SaveSetting(postGDPRCallback, isAllopen);
}

// Allowing everything turns the switches on first, so the lines below read them as on. A missing
// switch falls back to isAllopen. Analytics on and advertising off, for example, store 0 and 1.
void Gdpr::SaveSetting(bool postCallback, bool isAllopen) {
    if (isAllopen) {
        if (switchbutton1)
            switchbutton1->SetIson(true);
        if (switchbutton2)
            switchbutton2->SetIson(true);
    }
    const bool analytics = switchbutton1 ? switchbutton1->Ison : isAllopen;
    const bool advertising = switchbutton2 ? switchbutton2->Ison : isAllopen;
    Preferences::SetInt(ANALYTICS, analytics ? 0 : 1);
    Preferences::SetInt(ADVERTISING, advertising ? 0 : 1);
    Preferences::Save();
    if (postCallback)
        PostGDPRCallback();
}

// Reads the stored value, not the switch, so it must follow the save. The analytics choice is not
// passed on.
void Gdpr::PostGDPRCallback() {
    ConsentBridge::setGDPRAdsConsent(!Refused(ADVERTISING));
}

void Gdpr::JustStartGame() {
    StartGame();
    SetAndSave(UserChoose, 1);
}

// Each refusal takes its own amount off 3, so the four results differ: 3 for both allowed, 2
// without analytics, 1 without advertising and 0 without either.
void Gdpr::DoBK() {
    constexpr int analyticsOff = 1, advertisingOff = 2, allAllowed = 3;
    const int code = allAllowed - (Refused(ANALYTICS) ? analyticsOff : 0) - (Refused(ADVERTISING) ? advertisingOff : 0);
    BrightcaskHelper::Track(BrightcaskHelper::BK_EVENT_GDPR, {code});
}

VELMORA_COMPONENT(Gdpr);

} // namespace velmora
