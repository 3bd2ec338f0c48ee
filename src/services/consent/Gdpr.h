#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace velmora {

class SwitchButton;
class RectTransform;
class Text;

/// The consent scene "GDPR" and the stored consent that the rest of the game asks about: analytics gates tracking and
/// the social events, both kinds together gate the interstitial gap. The component lives as long as the consent
/// scene; the static part lives for the run and reads the preferences each time.
class Gdpr : public Component {
public:
    static constexpr std::string_view UserChoose = "UserChoose";
    static constexpr std::string_view IsEUName = "IsEUName";
    static constexpr std::string_view ANALYTICS = "ANALYTICS";
    static constexpr std::string_view ADVERTISING = "ADVERTISING";
    static constexpr std::string_view sceneName = "GDPR";
    static constexpr std::string_view roomSceneName = "FitmentScene";

    static bool BKIsOpen();
    static bool ChartBoostHasCD();
    static bool IsEu();
    static bool IsUserChoose();
    static bool GetChoose(std::string_view name);
    static std::string GetEmailDeviceUID();
    static void ChangeToThis(int index);
    static void GameSettingButtonGoDGPR();
    static void ShowOnAppLaunch();
    static void StartGame();

    void Describe(Fields& fields) override;

    void FirstPageAccept();
    void FirstPageNext();
    void SecondPageAccept();
    void SecondPageNext();
    void ThirdPageAccept();
    void ThirdPageNext();
    void FourthPageAccept();
    void FourthPageNext();
    void SaveChoose(bool postGDPRCallback, bool isAllopen);

    /// The page that the scene opens on; back to 1 when the scene ends.
    static inline int pageNum = 1;

    Ref<SceneObject> bg, firstPage, secondPage, thirdPage, fourthPage;
    Ref<SwitchButton> switchbutton1; ///< Analytics.
    Ref<SwitchButton> switchbutton2; ///< Advertising.
    /// The pages' title rectangles; the pages lay themselves out, so nothing reads them.
    Ref<RectTransform> firsttitle, secondtitle, thirdtitle;
    Ref<Text> LineText;
    bool IsStart = false;

protected:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    void Show();
    void FillTexts();
    void OpenThridPage();
    void LoadSwitches();
    void SaveSetting(bool postCallback, bool isAllopen);
    void PostGDPRCallback();
    void JustStartGame();
    void DoBK();
    static void ShowPage(const Ref<SceneObject>& page, bool show);
};

} // namespace velmora
