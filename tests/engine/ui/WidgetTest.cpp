/*
 * Drives toggles, buttons, text fields, animators, texts and scroll lists through injected input
 * and checks what they report. The fixture spawns one shared scene and steps it once, so that a
 * test begins with widgets that have settled. Input goes in as screen pixels and takes effect
 * during a step, which is why a step follows an injection before anything is read. Tests that need
 * more spawn it under the scene's canvas, where the same half pixel per unit applies.
 */
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/UiAnimation.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

// Canvas point (x, y) is pixel (270 + x / 2, 480 + y / 2); each widget sits 300 units apart on a row.
constexpr std::string_view scene = R"({"name": "root", "children": [
    {"name": "events", "EventSystem": {}},
    {"name": "canvas", "Canvas": {}, "children": [
        {"name": "group", "ToggleGroup": {}},
        {"name": "button", "RectTransform": {"anchoredPosition": [-300, 400], "sizeDelta": [200, 120]},
         "EmptyGraphic": {}, "Button": {}},
        {"name": "a", "RectTransform": {"anchoredPosition": [-300, 0], "sizeDelta": [200, 120]},
         "EmptyGraphic": {}, "Toggle": {"group": "group", "isOn": true}},
        {"name": "b", "RectTransform": {"anchoredPosition": [0, 0], "sizeDelta": [200, 120]},
         "EmptyGraphic": {}, "Toggle": {"group": "group", "isOn": true}},
        {"name": "c", "RectTransform": {"anchoredPosition": [300, 0], "sizeDelta": [200, 120]},
         "EmptyGraphic": {}, "Toggle": {"group": "group"}},
        {"name": "field", "RectTransform": {"anchoredPosition": [0, -400], "sizeDelta": [600, 120]},
         "EmptyGraphic": {}, "TextField": {"textComponent": "shown", "placeholder": "hint", "characterLimit": 6},
         "children": [
            {"name": "shown", "RectTransform": {"sizeDelta": [600, 120]}, "Text": {"raycastTarget": false}},
            {"name": "hint", "RectTransform": {"sizeDelta": [600, 120]},
             "Text": {"text": "Name", "raycastTarget": false}}]}]}]})";

class WidgetTest : public EngineTest {
protected:
    // The scene is stepped here so that the toggle group has already sorted out its members when a
    // test adds its handlers.
    WidgetTest() : root(Spawn(scene)) { Step(); }

    // Press and release fall into separate steps, so that the widget sees both. The point (-300,
    // 400) becomes pixel (120, 680), the middle of the button.
    void Tap(Vec2 canvasPoint) {
        const Vec2 pixel = Vec2(270, 480) + canvasPoint * 0.5f;
        Input::InjectPointerDown(0, pixel);
        Step();
        Input::InjectPointerUp(0, pixel);
        Step();
    }
    // The name must be that of a toggle directly under the canvas, as the results of Find and Get
    // are used unchecked.
    Toggle& ToggleOf(std::string_view name) {
        return *root.Find(std::string("canvas/") + std::string(name))->Get<Toggle>();
    }

    SceneObject& root;
};

TEST_F(WidgetTest, AGroupKeepsOneToggleOn) {
    EXPECT_THAT((std::vector{ToggleOf("a").IsOn(), ToggleOf("b").IsOn(), ToggleOf("c").IsOn()}),
                ElementsAre(true, false, false))
        << "the second toggle authored on gives way";
    // Handlers are added after the group has settled, so the list holds changes made by the taps
    // and not those of loading.
    std::vector<std::string> changes;
    for (const char* name : {"a", "b", "c"})
        ToggleOf(name).onValueChanged.Add(
            [&changes, name](bool on) { changes.push_back(name + std::string(on ? " on" : " off")); });

    // This is the middle of toggle c. The old toggle is switched off before the new one goes on,
    // and listeners may see that moment with neither on.
    Tap({300, 0});
    EXPECT_THAT(changes, ElementsAre("a off", "c on"));
    // A refused tap must not announce anything either; the final list of three changes proves it.
    Tap({300, 0});
    EXPECT_TRUE(ToggleOf("c").IsOn()) << "the group does not allow all off";
    root.Find("canvas/group")->Get<ToggleGroup>()->allowSwitchOff = true;
    Tap({300, 0});
    EXPECT_EQ(root.Find("canvas/group")->Get<ToggleGroup>()->ActiveToggle(), nullptr);
    EXPECT_THAT(changes, ElementsAre("a off", "c on", "c off"));
}

TEST_F(WidgetTest, ButtonsClickOnlyWhileTheyAndTheirGroupsAllowIt) {
    Button& button = *root.Find("canvas/button")->Get<Button>();
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    Tap({-300, 400});
    button.SetInteractable(false);
    Tap({-300, 400});
    button.SetInteractable(true);
    // The group sits on the button's own object and overrules it: the button's own flag is true
    // again by now, yet it takes no clicks.
    CanvasGroup& group = root.Find("canvas/button")->Add<CanvasGroup>();
    group.interactable = false;
    Tap({-300, 400});
    EXPECT_FALSE(button.IsInteractable());
    group.interactable = true;
    Tap({-300, 400});
    // The first and the last tap count, the two in between do not.
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ATextFieldTakesTypedTextUntilReturn) {
    TextField& field = *root.Find("canvas/field")->Get<TextField>();
    const Text& shown = *root.Find("canvas/field/shown")->Get<Text>();
    const Graphic& hint = *root.Find("canvas/field/hint")->Get<Graphic>();
    std::vector<std::string> ended;
    field.onEndEdit.Add([&ended](std::string_view text) { ended.emplace_back(text); });
    EXPECT_EQ(hint.Tint().a, 1.f);

    Input::InjectText("typed");
    Step();
    EXPECT_EQ(field.GetText(), "") << "not before it is pressed";

    // The field's middle lies at this point. Focus alone hides the hint, before a character has
    // been typed.
    Tap({0, -400});
    ASSERT_TRUE(field.IsFocused());
    EXPECT_EQ(hint.Tint().a, 0.f);
    // The newline is dropped before the limit applies. Three characters of tag, two Chinese ones
    // and the c make six, so the limit counts characters and not bytes.
    Input::InjectText("<b>蛋\n糕cake");
    Step();
    EXPECT_EQ(field.GetText(), "<b>蛋糕c") << "one line, cut to six characters";
    EXPECT_FALSE(shown.richText) << "what the player types is never read as tags";
    // Two presses with a release between them take off the c and then 糕, which is three bytes
    // long.
    Input::InjectKey(Input::Key::Backspace, true);
    Step();
    Input::InjectKey(Input::Key::Backspace, false);
    Step();
    Input::InjectKey(Input::Key::Backspace, true);
    Step();
    EXPECT_EQ(field.GetText(), "<b>蛋") << "a whole character goes at a time";
    Input::InjectKey(Input::Key::Return, true);
    Step();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(shown.GetText(), "<b>蛋") << "no caret once typing ends";
    // The end is reported once, with the text as it stood at Return.
    EXPECT_THAT(ended, ElementsAre("<b>蛋"));
}

TEST_F(WidgetTest, AnAnimatorPlaysNamedAnimationsOnItsParts) {
    // The file is written before the animator that names it is spawned. The animator's path is the
    // file without its extension, followed by the name of the entry in it.
    WriteContent("UI/Animations.json", R"({"Finger": {"animations": {"press": {"duration": 1, "tracks": [
        {"part": "hand", "keys": [
            {"time": 0, "position": [0, 0], "scale": [1, 1], "alpha": 1, "picture": "UI/HandUp"},
            {"time": 0.5, "position": [100, -50], "scale": [0.8, 0.8], "picture": "UI/HandDown"},
            {"time": 1, "position": [0, 0], "alpha": 0}]}]}}}})");
    SceneObject& figure = Spawn(R"({"name": "finger", "UiAnimator": {"animations": "UI/Animations/Finger"},
        "children": [{"name": "hand", "UiImage": {}}]})",
                                root.Find("canvas"));
    UiAnimator& animator = *figure.Get<UiAnimator>();
    const UiImage& hand = *figure.Find("hand")->Get<UiImage>();
    std::vector<std::string> ends;
    // The name arrives as a view, so it is copied into a string that outlives the call.
    animator.onComplete.Add([&ends](std::string_view name) { ends.emplace_back(name); });

    animator.Play("press", true);
    // Halfway between the keys at 0 and 0.5, position and scale are halfway too: (50, -25) and
    // 0.9. A picture cannot be blended and holds until the next key that names one.
    animator.SetTime(0.25f);
    EXPECT_EQ(Vec2(figure.Find("hand")->LocalPosition()), Vec2(50, -25));
    EXPECT_NEAR(figure.Find("hand")->LocalScale().x, 0.9f, 1e-5f);
    EXPECT_EQ(hand.Picture()->name, "HandUp");
    animator.SetTime(0.75f);
    EXPECT_EQ(hand.Picture()->name, "HandDown");
    // The key at 0.5 has no alpha, so the blend runs from 1 at time 0 to 0 at time 1 and gives
    // 0.25 at 0.75.
    EXPECT_NEAR(hand.Tint().a, 0.25f, 1e-5f) << "blended between the keys that have an alpha";

    animator.SetColor(Color::white.WithAlpha(0.5f));
    // The key's alpha of 1 is multiplied by the figure's 0.5. Going back to the start also fixes
    // the time from which the next steps count.
    animator.SetTime(0.f);
    EXPECT_NEAR(hand.Tint().a, 0.5f, 1e-5f) << "the graphic's colour fades the figure";
    // From time 0, two and a half seconds of a one second loop pass its end twice. Jumping with
    // SetTime has reported no end.
    StepSeconds(2.5f);
    EXPECT_THAT(ends, ElementsAre("press", "press")) << "a loop ends each time round";

    // A time scale of zero holds the animation where it is without stopping it.
    animator.timeScale = 0.f;
    const float frozen = animator.Time();
    Step(10);
    EXPECT_EQ(animator.Time(), frozen);

    animator.timeScale = 1.f;
    animator.Play("press", false);
    // Three seconds are well past the end, yet an animation that does not loop reports it a single
    // time.
    StepSeconds(3.f);
    EXPECT_TRUE(animator.IsComplete());
    EXPECT_THAT(ends, ElementsAre("press", "press", "press"));

    // An unknown name is logged and leaves no animation current, rather than letting the previous
    // one go on.
    animator.Play("wave", false);
    EXPECT_TRUE(errors.Take("has no animation \"wave\""));
    EXPECT_TRUE(animator.CurrentAnimation().empty());
}

TEST_F(WidgetTest, TextIsDrawnAtTheScreensPixelSizeAfterAResize) {
    SceneObject& label = Spawn(R"({"name": "label", "RectTransform": {"sizeDelta": [600, 120]},
        "Text": {"text": "Cake", "fontSize": 48}})",
                               root.Find("canvas"));
    Step();
    // The canvases are brought up to date before the text is filled into a mesh, since the glyph
    // size depends on the canvas's scale.
    Canvas::UpdateAll();
    Text& text = *label.Get<Text>();
    UiMesh mesh;
    text.Populate(mesh);
    EXPECT_EQ(text.Laid().chars.front().pixelSize, 24) << "half a pixel per unit on a screen 540 wide";
    Step();
    // Taken after a further step, so that the later increase comes from the resize and not from
    // the first layout.
    const uint64_t version = text.Version();
    Screen::SetWindowSize({1080, 1920}, Screen::defaultDpi);
    Step();
    EXPECT_GT(text.Version(), version) << "the text asks to be laid out again";
    // The new layout is made here; the higher version just asks for it. At 1080 pixels a unit is a
    // whole pixel, so 48 stays 48.
    text.Populate(mesh);
    EXPECT_EQ(text.Laid().chars.front().pixelSize, 48);
}

TEST_F(WidgetTest, ListsGoToNormalisedPositionsAndShortContentRestsAtItsPivot) {
    SceneObject& view = Spawn(R"({"name": "view", "RectTransform": {"sizeDelta": [400, 400]},
        "ScrollRect": {"content": "content"}, "children": [
            {"name": "content", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                  "sizeDelta": [0, 1000]}}]})",
                              root.Find("canvas"));
    ScrollRect& list = *view.Get<ScrollRect>();
    RectTransform& content = *view.Find("content")->Get<RectTransform>();
    EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1.f);
    for (const float position : {0.f, 0.5f, 1.f}) {
        list.SetNormalizedPosition(RectAxis::Vertical, position);
        // The content is 1000 high in a view of 400, which leaves 600 to scroll. Position 1 is the
        // top with an offset of 0, position 0 the bottom with an offset of 600, and 0.5 gives 300.
        EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 600.f * (1.f - position));
        EXPECT_FLOAT_EQ(list.NormalizedPosition().y, position);
    }
    // The content is stretched to the width of the view, so there is nothing to scroll in this
    // direction.
    list.SetNormalizedPosition(RectAxis::Horizontal, 0.7f);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 0.f) << "no room to move sideways";

    // Now the content is shorter than the view by 100 and is pushed 150 away from its resting
    // place.
    content.SetSizeDelta({0, 300});
    content.SetAnchoredPosition({0, 150});
    StepSeconds(1.f);
    EXPECT_NEAR(content.AnchoredPosition().y, 0.f, 0.5f) << "a short list springs back to the top";
}

TEST_F(WidgetTest, PullingAListPastItsEndFollowsItsMovement) {
    // Inertia is off in these scenes, so what happens after the release comes from the movement
    // mode alone.
    struct {
        ScrollRect::Movement movement;
        float lowest; ///< Of the content's position while pulled 300 units past its top.
        float highest;
        float afterward; ///< A second after the release.
    } const cases[] = {
        {ScrollRect::Movement::Unrestricted, -250.5f, -249.5f, -250.f},
        {ScrollRect::Movement::Elastic, -249.f, -20.f, 0.f},
        {ScrollRect::Movement::Clamped, -0.5f, 0.5f, 0.f},
    };
    for (const auto& test : cases) {
        SceneObject& view = Spawn(R"({"name": "view", "RectTransform": {"anchoredPosition": [0, -200],
            "sizeDelta": [400, 400]}, "EmptyGraphic": {}, "ScrollRect": {"content": "content", "inertia": false},
            "children": [{"name": "content", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                          "pivot": [0.5, 1], "sizeDelta": [0, 1000]}}]})",
                                  root.Find("canvas"));
        view.Get<ScrollRect>()->movement = test.movement;
        const RectTransform& content = *view.Find("content")->Get<RectTransform>();
        Step();
        // Pixel (270, 380) is canvas point (0, -200), the middle of the view.
        Vec2 finger{270, 380};
        Input::InjectPointerDown(0, finger);
        Step();
        // Six moves of 25 pixels are 300 canvas units. The finger ends at pixel 230, below the
        // view's lower edge at 280, so the drag has to stay with the view that was pressed. The
        // unrestricted list ends at -250, one move of 50 units behind the finger.
        for (int frame = 0; frame < 6; ++frame) {
            finger.y -= 25.f;
            Input::InjectPointerMove(0, finger);
            Step();
        }
        const float pulled = content.AnchoredPosition().y;
        EXPECT_GE(pulled, test.lowest) << static_cast<int>(test.movement);
        EXPECT_LE(pulled, test.highest) << static_cast<int>(test.movement);
        Input::InjectPointerUp(0, finger);
        StepSeconds(1.f);
        EXPECT_NEAR(content.AnchoredPosition().y, test.afterward, 0.5f) << static_cast<int>(test.movement);
        // The next case puts its view in the same spot, so this one has to be gone before the next
        // press.
        view.DestroyNow();
        Step();
    }
}

} // namespace
} // namespace velmora
