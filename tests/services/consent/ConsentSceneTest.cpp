/*
 * Plays the packaged consent scene offscreen at phone size, pressing its buttons by path and
 * checking which page shows, what is stored and what the companion library is told. The pages lead
 * from the welcome through the explanation to the switches, and a refusal adds a warning page
 * before the room. Preferences hold refusals as 1, so a switch that is on matches a stored 0.
 * Later tests place the banner and the consent button in a small room scene and check their pixels
 * and visibility. Setting the environment variable VELMORA_TEST_SHOTS to a folder makes the tests
 * save screenshots there.
 */
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/native/NativeLibrary.h"
#include "services/consent/GDPRTemplate.h"
#include "services/consent/Gdpr.h"
#include "services/consent/GdprInit.h"
#include "services/consent/SwitchButton.h"
#include "services/consent/TopGdprTips.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace velmora {
namespace {

// A portrait screen. Both the pixel checks and the injected taps depend on this size.
constexpr Vec2i phone{540, 960};

/// Writes down the companion library's void calls.
class ConsentLibrary : public NativeLibrary {
public:
    // Stores the action and its parameter as one text, so action 132 with parameter 1 is matched
    // as "132 1".
    void CallVoid(int action, const std::string& param) override {
        calls.push_back(fmt::format("{} {}", action, param));
    }
    // Gives no answer at all, so these tests rely on stored values rather than on a reply from the
    // library.
    std::optional<std::string> CallReturningString(int, const std::string&) override { return std::nullopt; }
    void CallVoidWithCallback(int, int, const std::string&) override {}

    std::vector<std::string> calls;
};

/// The consent scene on a phone's screen, offscreen, with an empty room to go on to.
class ConsentSceneTest : public EngineTest {
protected:
    ConsentSceneTest() : EngineTest(WindowOptions{.size = phone, .headless = true}) {
        // The library is a member of this fixture and is installed by address, so the destructor
        // has to uninstall it before the member is destroyed.
        NativeLibrary::Install(&library);
        WriteContent("Scenes/FitmentScene.json", R"({"objects": []})");
        // The empty entry in the middle checks that the links text skips it without leaving a
        // blank line.
        GDPRTemplate::privacyLinks = {"https://privacy.example.test/one", "", "https://privacy.example.test/two"};
    }
    ~ConsentSceneTest() override { NativeLibrary::Install(nullptr); }

    /// From another scene, since leaving the consent scene sends it back to its first page.
    void Open(int page) {
        World::LoadScene(std::string(Gdpr::roomSceneName));
        Step();
        // The page is set after the room has loaded and before the consent scene does. Set any
        // earlier, leaving the consent scene would reset it to 1.
        Gdpr::pageNum = page;
        World::LoadScene(std::string(Gdpr::sceneName));
        Step(3);
    }
    /// Switched off or not.
    static SceneObject& Find(std::string_view path) {
        // The walk cannot stop early, so the first match is kept and later ones are ignored.
        SceneObject* found = nullptr;
        World::Stage().Walk([&](SceneObject& object) {
            // The leading slash on both sides makes the match start at a whole name: "page1" fits
            // ".../page1" but not ".../mypage1".
            if (!found && ("/" + object.FullPath()).ends_with("/" + std::string(path)))
                found = &object;
        });
        // A missing path fails the test here, and the stage is returned so that callers still get
        // a valid object.
        EXPECT_TRUE(found) << path;
        return found ? *found : World::Stage();
    }
    static bool Shown(std::string_view page) { return Find(page).IsActive(); }
    /// And lets a frame pass, as between two taps.
    void Press(std::string_view path) {
        // Calls the button directly, without pointer input, so it works whatever covers the
        // button. The tapping test below goes through real input instead.
        Find(path).Get<Button>()->Press();
        Step();
    }
    static SwitchButton& Switch(std::string_view name) { return *Find(name).Get<SwitchButton>(); }
    static void Keep(std::string_view name) {
        if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
            Graphics::Screenshot().SavePng(Path(folder) / (std::string(name) + ".png"));
    }

    ConsentLibrary library;
};

TEST_F(ConsentSceneTest, EachPageOpensAloneWithItsTexts) {
    for (int page = 1; page <= 4; ++page) {
        Open(page);
        Keep(fmt::format("consent-page{}", page));
        // All sixteen pairs are checked, so a page that forgets to hide another is caught as well
        // as one that fails to open.
        for (int other = 1; other <= 4; ++other)
            EXPECT_EQ(Shown(fmt::format("page{}", other)), other == page) << page << " " << other;
    }
    // The loop ends on page 4, so the texts of the other pages are switched off and must be asked
    // for. Names starting with @ mark the texts that have to be filled, with @1025 as the
    // exception.
    const auto texts = World::Stage().GetAllInChildren<Text>(Inactive::Include);
    for (const Text* text : texts)
        if (text->Object().name.starts_with('@') && text->Object().name != "@1025")
            EXPECT_FALSE(text->GetText().empty()) << text->Object().FullPath();
    EXPECT_EQ(Find("page3/card/links/@1017").Get<Text>()->GetText(),
              "<link=\"https://privacy.example.test/one\">https://privacy.example.test/one</link>\n"
              "<link=\"https://privacy.example.test/two\">https://privacy.example.test/two</link>\n")
        << "an empty link opens nothing, so it is left out";
}

TEST_F(ConsentSceneTest, AcceptingEverythingStoresConsentAndGoesToTheRoom) {
    // Starts from a stored refusal, so accepting has to overwrite it rather than merely leave the
    // defaults alone.
    Preferences::SetInt(Gdpr::ANALYTICS, 1);
    Open(1);
    Press("page1/card/accept");
    EXPECT_TRUE(Gdpr::ChartBoostHasCD());
    EXPECT_TRUE(Gdpr::IsUserChoose());
    EXPECT_THAT(library.calls, testing::Contains("132 1"));
    EXPECT_TRUE(StepUntil([] { return World::SceneName() == Gdpr::roomSceneName; }, 5.f));
}

TEST_F(ConsentSceneTest, RefusingAnalyticsLeadsThroughTheWarningToTheRoom) {
    Open(1);
    Press("page1/card/manage");
    EXPECT_TRUE(Shown("page2"));
    Press("page2/card/next");
    EXPECT_TRUE(Shown("page3"));
    // Nothing is stored yet, and the switches start in the allowed position.
    EXPECT_TRUE(Switch("switch1").Ison);
    Press("switch1/dot");
    Step();
    Keep("consent-page3-refused");
    EXPECT_FALSE(Switch("switch1").Ison);
    EXPECT_FALSE(Find("switch1/open").IsActiveSelf()) << "the on background hides";

    // Accepting with a switch off stores the choices but opens the warning instead of finishing.
    // The library must not be told yet, since the player can still go back.
    Press("page3/card/accept");
    EXPECT_TRUE(Shown("page4"));
    EXPECT_FALSE(Shown("page3"));
    EXPECT_EQ(Preferences::GetInt(Gdpr::ANALYTICS), 1);
    EXPECT_EQ(Preferences::GetInt(Gdpr::ADVERTISING), 0);
    EXPECT_THAT(library.calls, testing::Not(testing::Contains(testing::StartsWith("132"))));

    // Going back rebuilds nothing from defaults: switch1 stays off because ANALYTICS is stored as
    // 1.
    Press("page4/card/update");
    EXPECT_TRUE(Shown("page3"));
    EXPECT_FALSE(Switch("switch1").Ison) << "the switches show the stored choice";
    Press("page3/card/accept");
    Press("page4/card/continue");
    // The parameter of action 132 follows advertising and not analytics, so it is 1 here although
    // analytics was refused.
    EXPECT_THAT(library.calls, testing::Contains("132 1")) << "advertising stays allowed";
    EXPECT_TRUE(Gdpr::IsUserChoose());
    EXPECT_TRUE(StepUntil([] { return World::SceneName() == Gdpr::roomSceneName; }, 5.f));
}

TEST_F(ConsentSceneTest, APlayerTapsThroughToTheSwitches) {
    Open(1);
    for (const char* button : {"page1/card/manage", "page2/card/next"}) {
        const RectTransform& rect = *Find(button).Get<RectTransform>();
        // Two opposite corners averaged give the centre of the button, which is then turned into
        // screen pixels for the injected pointer.
        const auto corners = rect.WorldCorners();
        const Vec2 screen = WorldToScreenPoint(rect, (corners[0] + corners[2]) * 0.5f);
        Input::InjectPointerDown(0, screen);
        // Press and release fall in separate frames, as a real tap would, and the extra frames
        // afterwards let the next page come up before it is tapped.
        Step();
        Input::InjectPointerUp(0, screen);
        Step(2);
    }
    EXPECT_TRUE(Shown("page3"));
    EXPECT_FALSE(Shown("page1"));
    EXPECT_FALSE(Shown("page2"));
}

TEST_F(ConsentSceneTest, TheWarningPageOpenedAloneKeepsTheStoredChoices) {
    // Analytics is allowed and advertising refused, the reverse of the earlier test, so mixed-up
    // switches would show.
    Preferences::SetInt(Gdpr::ANALYTICS, 0);
    Preferences::SetInt(Gdpr::ADVERTISING, 1);
    Open(4);
    EXPECT_TRUE(Switch("switch1").Ison);
    EXPECT_FALSE(Switch("switch2").Ison);
    // Continuing straight from the warning must send the stored state. With ADVERTISING at 1 the
    // library gets "132 0".
    Press("page4/card/continue");
    EXPECT_THAT(library.calls, testing::Contains("132 0")) << "the stored refusal, not a consent";
    EXPECT_EQ(Preferences::GetInt(Gdpr::ADVERTISING), 1);
}

TEST_F(ConsentSceneTest, TheBannerRestsAcrossTheTopOfTheRoom) {
    // The room has an event system but no canvas, so what appears on the screen comes from the
    // banner.
    WriteContent("Scenes/Room.json", R"({"objects": [{"name": "events", "EventSystem": {}}]})");
    World::LoadScene("Room");
    Step();
    GdprInit::GDPRChecked = true;
    Preferences::SetInt(Gdpr::IsEUName, 1);
    Preferences::SetInt(Gdpr::ANALYTICS, 1);
    TopGdprTips::Create();
    // The slide takes one second, so the strip is at rest when the picture is taken.
    StepSeconds(1.2f);
    const Image shot = Graphics::Screenshot();
    Keep("consent-banner");
    // Rows count from the bottom, so y = 960 - 30 = 930 lies 30 pixels under the top edge. The
    // second sample, at 270 by 480, is the middle of the screen and has to stay dark.
    const Color strip = shot.GetPixel(phone.x / 2, phone.y - 30);
    EXPECT_GT(strip.r, strip.b + 0.1f) << "the strawberry strip at the top: " << strip.ToHex();
    const Color below = shot.GetPixel(phone.x / 2, phone.y / 2);
    EXPECT_LT(below.r, 0.2f) << "and nothing below it: " << below.ToHex();
}

TEST_F(ConsentSceneTest, TheConsentButtonShowsWhileTheBannerHasBeenSeenAndOpensTheWarning) {
    WriteContent("Scenes/Room.json", R"({"objects": [{"name": "events", "EventSystem": {}},
        {"name": "canvas", "Canvas": {}, "children": [{"name": "button", "template": "GDPR/GDPRButton"}]}]})");
    World::LoadScene("Room");
    Step(2);
    SceneObject& button = Find("canvas/button");
    // The button object is present from the start, but its background and icon images stay
    // disabled until ButtonShow is set.
    EXPECT_FALSE(button.Get<UiImage>()->IsEnabled());
    EXPECT_FALSE(Find("canvas/button/icon").Get<UiImage>()->IsEnabled());
    TopGdprTips::ButtonShow = true;
    Step();
    Keep("consent-button");
    EXPECT_TRUE(button.Get<UiImage>()->IsEnabled());
    EXPECT_TRUE(Find("canvas/button/icon").Get<UiImage>()->IsEnabled());
    // Set by hand so that the press has something to clear. A pressed consent button resets it and
    // opens page 4, the warning, rather than the first page.
    TopGdprTips::isshow = true;
    Press("canvas/button");
    EXPECT_FALSE(TopGdprTips::isshow);
    Step();
    EXPECT_EQ(World::SceneName(), "GDPR");
    EXPECT_TRUE(Shown("page4"));
}

} // namespace
} // namespace velmora
