/*
 * Checks the settings popup through the names its scene uses, looking up commands and properties
 * by text. A press is followed into the sound settings and back out through the property and its
 * change announcement.
 */
#include "engine/platform/Preferences.h"
#include "framework/sound/Voice.h"
#include "room/popups/SettingViewModel.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class SettingsPopupTest : public EngineTest {
protected:
    void SetUp() override {
        settings = Spawn(R"({"name": "Settings", "SettingViewModel": {}})").Get<SettingViewModel>();
        Step();
        // Listening starts after the first step, so announcements made while the popup starts up
        // are not collected.
        settings->propertyChanged.Add(&errors, [this](std::string_view name) { announced.emplace_back(name); });
    }

    SettingViewModel* settings = nullptr;
    std::vector<std::string> announced;
};

TEST_F(SettingsPopupTest, EachSwitchCommandFlipsItsSettingBackAndForthAndSaysSo) {
    // The function reads the setting itself, where true means on; the property beside it tells
    // whether the setting is closed, so the two are opposites.
    struct Case {
        const char* command;
        const char* property;
        bool (*on)();
    };
    const Case cases[] = {
        {"MusicCommand", "MusicClosed", &Voice::GetMusic},
        {"EffectCommand", "EffectClosed", &Voice::GetVoice},
        {"VibrationCommand", "VibrationClosed", &Voice::GetTouchFeedback},
    };
    for (const Case& toggle : cases) {
        const bool before = toggle.on();
        announced.clear();
        settings->CommandNamed(toggle.command)->Execute();
        EXPECT_EQ(toggle.on(), !before) << toggle.command;
        // The closed property now equals the old on value. If music was on, before is true; after
        // one press GetMusic gives false and MusicClosed gives true.
        EXPECT_EQ(settings->GetProperty(toggle.property), BindingValue(before)) << toggle.command;
        settings->CommandNamed(toggle.command)->Execute();
        EXPECT_EQ(toggle.on(), before) << toggle.command;
        // Two presses give exactly two announcements, and no other property is mentioned.
        EXPECT_EQ(announced, (std::vector<std::string>{toggle.property, toggle.property}));
    }
}

TEST_F(SettingsPopupTest, TheFixedEntriesAndThePrivacyEntryOutsideTheUnion) {
    EXPECT_EQ(settings->GetProperty("ShowVibration"), BindingValue(true));
    EXPECT_EQ(settings->GetProperty("ShowEMAIL_FEEDBACK"), BindingValue(false));
    EXPECT_EQ(settings->GetProperty("ShowGamePrivacy"), BindingValue(false));
    EXPECT_EQ(settings->GetProperty("ShowPrivacy"), BindingValue(false));
    // Names are only looked up here and nothing is executed, so a renamed command shows up without
    // opening anything.
    for (const char* name : {"MusicCommand", "SettingCommand", "CloseSetting", "PrivacyButton", "EMAIL_FEEDBACKButton",
                             "CloseEmailFeedBack", "GamePrivacyButton", "TwitterButton", "FacebookButton", "InsButton",
                             "YoutubeButton", "PellamButton"})
        EXPECT_TRUE(settings->CommandNamed(name)) << name;
}

} // namespace
} // namespace velmora
