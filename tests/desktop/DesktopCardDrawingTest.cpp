/*
 * Opens the desktop cards and the banner through QVUtils and judges them by the pixels of a
 * screenshot and by the clicks that reach a button behind them. The fixture installs a
 * DesktopLibrary as the native side, so an action called on the bridge puts a card on the screen.
 * Each check needs frames to pass after an action or an injected pointer event before its effect
 * can be seen.
 */
#include "desktop/DesktopCard.h"
#include "desktop/DesktopLibrary.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/widgets/Button.h"
#include "framework/native/QVUtils.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace velmora {
namespace {

constexpr Vec2i phone{540, 960};

/// A cream screen with one button in the middle, and the stand-in's cards over it, drawn offscreen on a phone's screen.
class DesktopCardDrawingTest : public EngineTest {
protected:
    DesktopCardDrawingTest() : EngineTest(WindowOptions{.size = phone, .headless = true}) {
        // Both kinds are switched on before the library is built from the settings, since by
        // default the interstitial and the banner do not show.
        settings.adverts.interstitial = true;
        settings.adverts.banner = true;
        companion.emplace(settings);
        NativeLibrary::Install(&*companion);
        Spawn(R"({"name": "events", "EventSystem": {}})");
        SceneObject& screen = Spawn(R"({"name": "screen", "Canvas": {}, "children": [
            {"name": "back", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "UiImage": {"color": "#FFF6E9"}},
            {"name": "button", "RectTransform": {"sizeDelta": [400, 400]}, "UiImage": {"color": "#7FD8BE"},
             "Button": {}}]})");
        behind = screen.Find("button")->Get<Button>();
        behind->onClick.Add([this] { ++clicks; });
        Step();
    }
    // The bridge holds a plain pointer to companion, so it is cleared here, before the members are
    // destroyed.
    ~DesktopCardDrawingTest() override { NativeLibrary::Install(nullptr); }

    static void Keep(const Image& image, std::string_view name) {
        if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
            image.SavePng(Path(folder) / (std::string(name) + ".png"));
    }
    void Tap(Vec2 where) {
        // The step between down and up lets the press be handled in a frame of its own, before the
        // release.
        Input::InjectPointerDown(0, where);
        Step();
        Input::InjectPointerUp(0, where);
        Step();
    }

    Settings settings;
    std::optional<DesktopLibrary> companion;
    Button* behind = nullptr;
    int clicks = 0;
};

TEST_F(DesktopCardDrawingTest, EachCardDrawsItsPanelOverADimmedScreenAndSwallowsPresses) {
    const Vec2 centre = Vec2(phone) * 0.5f;
    Tap(centre);
    ASSERT_EQ(clicks, 1) << "the button behind takes a tap while no card shows";
    // The corner pixel lies on the cream background, away from the button, and is the brightness
    // that each dimmed shot is compared with.
    const Color open = Graphics::Screenshot().GetPixel(10, 10);

    struct Case {
        std::string_view name;
        int action;
    };
    for (const Case& test :
         {Case{"rewarded", QVUtils::ACTION_VOID_ADCOLONY_PLAY_VIDEO},
          Case{"interstitial", QVUtils::ACTION_VOID_CHARTBOOST}, Case{"quit", QVUtils::ACTION_VOID_CONFIRM_QUIT}}) {
        QVUtils::CallAction_Void(test.action, "");
        StepSeconds(0.5f);
        const Image shot = Graphics::Screenshot();
        Keep(shot, fmt::format("desktop-card-{}", test.name));
        const Color dimmed = shot.GetPixel(10, 10);
        EXPECT_LT(dimmed.r, open.r - 0.2f) << test.name << ": the screen behind is dimmed";
        const Color panel = shot.GetPixel(phone.x / 2 + 170, phone.y / 2);
        EXPECT_GT(panel.r + panel.g + panel.b, 2.f) << test.name << ": the light panel " << panel.ToHex();
        Tap(centre);
        EXPECT_EQ(clicks, 1) << test.name << ": the card takes the tap";
        companion->Card()->closeButton->Press();
        // The card does not vanish at the press itself. It needs this time to go, and the next
        // case must start without a card.
        StepSeconds(0.5f);
        EXPECT_EQ(companion->Card(), nullptr);
    }
}

TEST_F(DesktopCardDrawingTest, ACardReleasesAPressHeldOnTheScreenBehind) {
    const Vec2 centre = Vec2(phone) * 0.5f;
    Input::InjectPointerDown(0, centre);
    Step();
    QVUtils::CallAction_Void(QVUtils::ACTION_VOID_CONFIRM_QUIT, "");
    // The release is injected before any further step, so it is handled only when the card is
    // already there.
    Input::InjectPointerUp(0, centre);
    Step();
    EXPECT_EQ(clicks, 0) << "the press was let go when the card came, so its release clicks nothing";
}

TEST_F(DesktopCardDrawingTest, TheBannerLiesAlongTheBottomEdge) {
    QVUtils::CallAction_Void(QVUtils::_ACTION_VOID_START_BANNER, "");
    Step();
    const Image shot = Graphics::Screenshot();
    Keep(shot, "desktop-banner");
    // Rows count from the bottom here: 20 lies inside the banner's 75 pixels and 100 lies above
    // them.
    const Color strip = shot.GetPixel(phone.x - 20, 20);
    const Color above = shot.GetPixel(phone.x - 20, 100);
    EXPECT_GT(strip.b, strip.r + 0.2f) << "the sky-blue strip " << strip.ToHex();
    EXPECT_GT(above.r, above.b) << "cream above the 75 pixels of the banner " << above.ToHex();
}

} // namespace
} // namespace velmora
