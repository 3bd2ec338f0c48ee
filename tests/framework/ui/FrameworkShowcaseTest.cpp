/*
 * Plays through a whole scene the way a person would, with pointer presses on the screen, and
 * checks what the screens and objects then show. A tap on the main screen runs the model's open
 * command, which pushes the popup. The screen manager calls back once the popup has come in, and
 * the model then sets its shown flag and fires its cue. The close button pops the popup again, and
 * the flag is cleared.
 */
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/binding/BindingTrigger.h"
#include "engine/ui/binding/Command.h"
#include "engine/ui/binding/ViewModel.h"
#include "engine/ui/text/Text.h"
#include "framework/screens/ScreenManager.h"
#include "framework/sound/QVSound2D.h"
#include "framework/text/Common.h"
#include "framework/text/TextAdapter.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

constexpr Vec2i phone{540, 960};

/// Opens and closes the showcase's popup, and tells its stars to spring in once the popup has come in.
class PopupModel : public ViewModel {
public:
    // The model publishes the addresses of its commands and its trigger, so they must stay in
    // place for as long as something is bound to them.
    Command open{[] { ScreenManager::Instance()->PushState("Popup"); }};
    Command close{[] { ScreenManager::Instance()->PopState("Popup"); }};
    BindingTrigger cue;
    bool shown = false;

protected:
    void OnCreate() override { RegisterSource(); }
    void OnStart() override {
        // The first callback is for the popup opening and the second for it closing. Both name the
        // property as `Publish` does.
        ScreenManager::Instance()->RegisterPanelEvent(
            "Popup",
            [this] {
                Set(shown, true, "Shown");
                cue.Set();
            },
            [this] { Set(shown, false, "Shown"); });
    }
    void Publish(PropertyTable& properties) override {
        properties.Read("Open", [this] { return &open; });
        properties.Read("Close", [this] { return &close; });
        properties.Read("Cue", [this] { return &cue; });
        properties.Read("Shown", [this] { return shown; });
    }
};
VELMORA_COMPONENT(PopupModel);

/// The showcase scene: a screen manager with a main screen and a popup, tied together by binders, drawn offscreen.
class FrameworkShowcaseTest : public EngineTest {
protected:
    FrameworkShowcaseTest() : EngineTest(WindowOptions{.size = phone, .headless = true}) {
        SceneObject& app = SceneObject::Create("App");
        app.Add<QVSound2D>();
        // Must come before the scene is loaded, or the sound player would go with the old scene.
        app.KeepAcrossScenes();
        World::LoadScene("FrameworkShowcase");
        Step(2);
    }
    ~FrameworkShowcaseTest() override { Common::Reset(); }

    static void Keep(const Image& image, std::string_view name) {
        // Pictures are written only when the variable names a folder; otherwise nothing is saved.
        if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
            image.SavePng(Path(folder) / (std::string(name) + ".png"));
    }
    void Tap(Vec2 canvasPoint) {
        // Canvas points count from the centre, in units of half a pixel. {0, -560} becomes (270,
        // 480 - 280), that is (270, 200) on the 540 by 960 screen.
        const Vec2 at = Vec2(phone) * 0.5f + canvasPoint * 0.5f;
        Input::InjectPointerDown(0, at);
        // Press and lift go into separate frames, so that the game sees the button held for one.
        Step();
        Input::InjectPointerUp(0, at);
        Step();
    }
};

TEST_F(FrameworkShowcaseTest, AButtonOpensAPopupWhoseBindersFollowItsModelAndItsCloseButtonShutsIt) {
    ScreenManager& screens = *ScreenManager::Instance();
    Keep(Graphics::Screenshot(), "framework-main");
    EXPECT_EQ(World::Find("UI/Main/Title")->Get<TextAdapter>()->nowUse->GetText(), "Contact Us");
    ASSERT_TRUE(screens.IsTopMenu("Main"));
    EXPECT_FALSE(screens.IsPanelOpened("Popup"));

    Tap({0, -560});
    EXPECT_TRUE(screens.IsTopMenu("Popup"));
    EXPECT_TRUE(Common::IsPlaySoundEffect("Common:button"));
    const SceneObject& coins = *World::Find("UI/Popup/Body/Reward")->Find("Coins");
    const SceneObject& star = *World::Find("UI/Popup/Body/Stars/Star0");
    EXPECT_FALSE(coins.IsActiveSelf()) << "not before the popup has come in";
    StepSeconds(0.45f);
    EXPECT_TRUE(coins.IsActiveSelf());
    EXPECT_LT(star.LocalScale().x, 1.f) << "the stars spring in on the model's cue";
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(star.LocalScale().x, 1.f);
    const Image open = Graphics::Screenshot();
    Keep(open, "framework-popup");
    // A pixel near the screen's corner. A sum below 1.8 means that the three channels average less
    // than 0.6.
    const Color corner = open.GetPixel(10, 10);
    EXPECT_LT(corner.r + corner.g + corner.b, 1.8f) << "the main screen is dimmed " << corner.ToHex();

    Tap({0, -260});
    StepSeconds(0.4f);
    EXPECT_TRUE(screens.IsTopMenu("Main"));
    EXPECT_FALSE(World::Find("UI")->Find("Popup")->IsActiveSelf()) << "closed once its animation ended";
    // Read through the reference taken while the popup was open, which relies on closing to switch
    // objects off and not destroy them.
    EXPECT_FALSE(coins.IsActiveSelf());
}

} // namespace
} // namespace velmora
