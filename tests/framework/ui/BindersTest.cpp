/*
 * Puts binders under a canvas that carries a PanelModel, changes the model, lets time pass and
 * checks what the binders did to their objects. A binder finds its value by a path such as
 * PanelModel.Show; the model's setters and Announce tell it that the value has moved, and cue
 * gives triggers that are set and reset. Several checks fall halfway through an animation and
 * again after its end, so the waiting times are part of what is tested.
 */
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/PanelModel.h"
#include "framework/ui/binders/AnimatorRandomBinder.h"
#include "framework/ui/binders/FocusIndexedItemBinder.h"
#include "framework/ui/binders/ImageAlphaSetter.h"
#include "framework/ui/binders/ImageBinder.h"
#include "framework/ui/binders/MoveShowEffectBinder.h"
#include "framework/ui/binders/MultiConditionBinder.h"
#include "framework/ui/binders/ParticlePlayBinder.h"
#include "framework/ui/binders/ScaleEffectBinder.h"
#include "framework/ui/binders/ToggleMenuBinder.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace velmora {
namespace {

/// A panel model on a canvas, and binders put under it as written in a scene.
class BindersTest : public EngineTest {
protected:
    BindersTest() {
        ui = &Spawn(R"({"name": "ui", "Canvas": {}, "PanelModel": {}, "DataContext": {}})");
        model = ui->Get<PanelModel>();
    }

    template <class T>
    T& Put(std::string_view json) {
        // The step lets the binder start and bind before the test changes the model. The search
        // takes in inactive objects, since a binder's object may be switched off by then. The JSON
        // must hold a T, as the result is dereferenced.
        SceneObject& made = Spawn(json, ui);
        Step();
        return *made.GetInChildren<T>(Inactive::Include);
    }

    SceneObject* ui = nullptr;
    PanelModel* model = nullptr;
};

TEST_F(BindersTest, AToggleMenuOpensClosesAndKeepsAQuickReopenSwitchedOn) {
    ToggleMenuBinder& toggle = Put<ToggleMenuBinder>(R"({"name": "toggle", "children": [{"name": "menu"}],
        "ToggleMenuBinder": {"menuStatePath": "PanelModel.Open", "menuContent": "menu"}})");
    SceneObject& menu = *toggle.Object().Find("menu");
    // The JSON names no Button, so the object gets one along with the binder.
    Button& button = *toggle.Object().Get<Button>();
    button.Press();
    EXPECT_TRUE(model->open) << "written back";
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(menu.LocalScale().y, 1.f);
    EXPECT_NEAR(toggle.Object().LocalEuler().z, 30.f, 0.01f);
    button.Press();
    EXPECT_FALSE(model->open);
    StepSeconds(0.3f);
    EXPECT_FALSE(menu.IsActiveSelf()) << "switched off once rolled up";
    // Open, close, open, 0.1 seconds apart. The close from the second press would switch the menu
    // off at its end, after the third press; 0.4 seconds is longer than the 0.3 that sufficed for
    // a whole close above, so a close still pending would show.
    button.Press();
    StepSeconds(0.1f);
    button.Press();
    StepSeconds(0.1f);
    button.Press();
    StepSeconds(0.4f);
    EXPECT_TRUE(menu.IsActiveSelf()) << "the reopen stopped the pending close";
    EXPECT_TRUE(model->open);
}

TEST_F(BindersTest, AScaleChangesOnlyWhenTriggeredSpringingOnSetAndSnappingOnReset) {
    ScaleEffectBinder& scaler = Put<ScaleEffectBinder>(R"({"name": "star", "ScaleEffectBinder": {
        "statePath": "PanelModel.Show", "triggerPath": "PanelModel.Cue", "falseScale": [0.5, 0.5, 0.5]}})");
    const SceneObject& star = scaler.Object();
    EXPECT_FLOAT_EQ(star.LocalScale().x, 0.5f);
    model->SetShow(true);
    Step();
    EXPECT_FLOAT_EQ(star.LocalScale().x, 0.5f) << "the state alone moves nothing";
    model->cue.Set();
    StepSeconds(0.15f);
    EXPECT_GT(star.LocalScale().x, 0.5f);
    EXPECT_LT(star.LocalScale().x, 1.f);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(star.LocalScale().x, 1.f);
    // The state goes first: Reset then picks the scale for false and applies it at once, with no
    // step before the check.
    model->SetShow(false);
    model->cue.Reset();
    EXPECT_FLOAT_EQ(star.LocalScale().x, 0.5f);
}

TEST_F(BindersTest, ConditionsSwitchTheirTargetsByOrAndAnd) {
    struct Case {
        std::string_view type;
        bool inverseThird;
        std::array<bool, 3> values;
        bool targetsOn;
    };
    // With And, the values true, true, false leave the targets off; inverting the third path turns
    // its false into true, and the same values switch them on.
    const std::vector<Case> cases{
        {"And", false, {true, true, false}, false}, {"And", true, {true, true, false}, true},
        {"And", false, {true, true, true}, true},   {"Or", false, {false, false, false}, false},
        {"Or", false, {false, true, false}, true},
    };
    for (const Case& test : cases) {
        // The model outlives each gate, so its flags are cleared before the next one is spawned
        // and binds to them.
        model->flags = {};
        const std::string json = fmt::format(
            R"({{"name": "gate", "children": [{{"name": "on"}}, {{"name": "off"}}, {{"name": "both"}}],
                "MultiConditionBinder": {{"type": "{}", "targets": ["on", "both"], "inverseTargets": ["off", "both"],
                "paths": [{{"path": "PanelModel.Flag0"}}, {{"path": "PanelModel.Flag1"}},
                          {{"path": "PanelModel.Flag2", "valueInverse": {}}}]}}}})",
            test.type, test.inverseThird);
        SceneObject& gate = Put<MultiConditionBinder>(json).Object();
        for (size_t i = 0; i < 3; ++i) {
            // The flag is written straight into the array, which tells nobody, so Announce has to
            // follow with the matching name.
            model->flags[i] = test.values[i];
            model->Announce(fmt::format("Flag{}", i));
        }
        const std::string name =
            fmt::format("{} {} {}{}{}", test.type, test.inverseThird, test.values[0], test.values[1], test.values[2]);
        EXPECT_EQ(gate.Find("on")->IsActiveSelf(), test.targetsOn) << name;
        EXPECT_EQ(gate.Find("off")->IsActiveSelf(), !test.targetsOn) << name;
        // An object in both lists stays on whichever way the condition falls: being switched on by
        // one list outweighs being switched off by the other.
        EXPECT_TRUE(gate.Find("both")->IsActiveSelf()) << name;
        gate.DestroyNow();
    }
}

TEST_F(BindersTest, TheLatestShowWinsOverAHideUnderWay) {
    DissolveShowBinder& fader = Put<DissolveShowBinder>(R"({"name": "fader", "children": [
        {"name": "tip", "UiImage": {"color": "#FFFFFFC0"}}],
        "DissolveShowBinder": {"showPath": "PanelModel.Show", "target": "tip"}})");
    MoveShowEffectBinder& slider = Put<MoveShowEffectBinder>(R"({"name": "slider", "children": [
        {"name": "drawer", "RectTransform": {}}],
        "MoveShowEffectBinder": {"showPath": "PanelModel.Show", "target": "drawer", "showPos": [0, 100, 0],
                                 "hidePos": [0, -300, 0]}})");
    const SceneObject& drawer = *slider.Object().Find("drawer");
    EXPECT_FALSE(drawer.IsActiveSelf()) << "hidden by default";
    model->SetShow(true);
    StepSeconds(0.4f);
    model->SetShow(false);
    // The hide is cut off after 0.15 seconds. Left running, it would switch the objects off during
    // the 0.5 seconds that follow the new show, since a full hide takes at most 0.4, as the end of
    // the test shows.
    StepSeconds(0.15f);
    model->SetShow(true);
    StepSeconds(0.5f);
    const UiImage& tip = *fader.Object().Find("tip")->Get<UiImage>();
    EXPECT_TRUE(tip.Object().IsActiveSelf());
    // The fade returns to the alpha written in the scene, 0xC0 / 255 or about 0.75, and neither to
    // 1 nor to the lower value at which the hide was interrupted.
    EXPECT_NEAR(tip.GetColor().a, 0xC0 / 255.f, 0.01f);
    EXPECT_TRUE(drawer.IsActiveSelf());
    EXPECT_EQ(drawer.Get<RectTransform>()->AnchoredPosition(), Vec2(0, 100));
    model->SetShow(false);
    StepSeconds(0.4f);
    EXPECT_FALSE(drawer.IsActiveSelf());
    EXPECT_FALSE(tip.Object().IsActiveSelf());
}

/// A list of `count` items of 90 with spacing 10 and padding 10 above and 20 below, in a viewport 300 high.
std::string ListOf(int count, std::string_view layout) {
    // The first argument becomes the content's height, and no item objects are made: the binder
    // has childPrefabSize and the layout group to work out a row's place. The content hangs from
    // its top edge, so a larger y shows rows further down. Unrestricted movement without inertia
    // leaves it where the binder puts it.
    return fmt::format(R"({{"name": "list", "RectTransform": {{"sizeDelta": [400, 300]}},
        "ScrollRect": {{"content": "content", "movement": "Unrestricted", "inertia": false}},
        "FocusIndexedItemBinder": {{"indexPath": "PanelModel.Index", "lerpDuration": 0.5, "childPrefabSize": [90, 90]}},
        "children": [{{"name": "content", "RectTransform": {{"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                       "sizeDelta": [0, {}]}}, {}}}]}})",
                       count, layout);
}

TEST_F(BindersTest, AFocusedItemScrollsItsRowIntoViewWithinTheContent) {
    struct Case {
        std::string_view name;
        int contentHeight;
        std::string_view layout;
        int index;
        float y;
    };
    const std::string column = R"("VerticalLayoutGroup": {"spacing": 10, "padding": {"top": 10, "bottom": 20}})";
    const std::string grid = R"("GridLayoutGroup": {"spacing": [10, 10], "constraintCount": 4,
                                 "padding": {"top": 10, "bottom": 20}})";
    // A row is 90 + 10 = 100 deep, and the targets fit row * 100 - 10, not below 0: row 5 gives
    // 490, row 0 gives 0. In the grid of four columns index 3 is in row 0 and index 4 in row 1,
    // hence 90. Content 500 high cuts 490 to 480, and content no higher than the viewport stays at
    // 0.
    const std::vector<Case> cases{
        {"first row", 2000, column, 0, 0.f},           {"sixth row", 2000, column, 5, 490.f},
        {"clamped at the end", 500, column, 5, 480.f}, {"too short to scroll", 300, column, 5, 0.f},
        {"grid's first row", 2000, grid, 3, 0.f},      {"grid's second row", 2000, grid, 4, 90.f},
    };
    for (const Case& test : cases) {
        FocusIndexedItemBinder& focus = Put<FocusIndexedItemBinder>(ListOf(test.contentHeight, test.layout));
        const RectTransform& content = *focus.Object().Find("content")->Get<RectTransform>();
        model->SetIndex(test.index);
        // Half of lerpDuration has passed, so the content is still moving; after 0.3 more, 0.55 in
        // total, it has arrived.
        StepSeconds(0.25f);
        if (test.y > 0.f)
            EXPECT_GT(content.AnchoredPosition().y, 1.f) << test.name << ": on its way";
        StepSeconds(0.3f);
        EXPECT_NEAR(content.AnchoredPosition().y, test.y, 0.5f) << test.name;
        model->AnnounceAll();
        model->SetIndex(-1);
        StepSeconds(0.6f);
        EXPECT_NEAR(content.AnchoredPosition().y, test.y, 0.5f) << test.name << ": -1 and unnamed notices move nothing";
        model->SetIndex(-1);
        focus.Object().DestroyNow();
    }
}

TEST_F(BindersTest, APictureFadesInOverTheLastAndTheFirstShowsAtOnce) {
    WriteContent("UI/TestIcons.json", R"({"pictures": {"star": "UI/Star", "coin": "UI/Coin"}})");
    ImageAlphaSetter& setter = Put<ImageAlphaSetter>(R"({"name": "icons", "children": [
        {"name": "one", "UiImage": {"color": "#FFFFFF00"}}, {"name": "two", "UiImage": {"color": "#FFFFFF00"}}],
        "ImageAlphaSetter": {"path": "PanelModel.Name", "speed": 5, "image1": "one", "image2": "two",
                             "spriteTable": "UI/TestIcons"}})");
    const UiImage& one = *setter.Object().Find("one")->Get<UiImage>();
    const UiImage& two = *setter.Object().Find("two")->Get<UiImage>();
    model->SetName("star");
    Step();
    EXPECT_FLOAT_EQ(one.GetColor().a, 1.f) << "the first picture shows at once";
    EXPECT_EQ(one.Picture(), Assets::Load<Texture>("UI/Star"));
    StepSeconds(3.f);
    // The second picture goes into the other image while the first keeps its own, so the two can
    // overlap: at 0.1 seconds coin is partly in, and 3 more seconds leave time for both alphas to
    // settle.
    model->SetName("coin");
    StepSeconds(0.1f);
    EXPECT_GT(two.GetColor().a, 0.2f);
    EXPECT_LT(two.GetColor().a, 0.8f) << "later pictures cross-fade";
    StepSeconds(3.f);
    EXPECT_NEAR(two.GetColor().a, 1.f, 0.01f);
    EXPECT_NEAR(one.GetColor().a, 0.f, 0.01f);
    EXPECT_EQ(two.Picture(), Assets::Load<Texture>("UI/Coin"));
}

TEST_F(BindersTest, ALoadedEffectReplaysOnTheSamePathAndAReplacedOneLivesTwoSeconds) {
    // With playOnAwake false, an effect found playing was started by the binder and not by its own
    // loading.
    WriteContent("Effects/Test.json", R"({"name": "Burst", "ParticleSystem": {"playOnAwake": false}})");
    ParticleLoadPlayBinder& loader =
        Put<ParticleLoadPlayBinder>(R"({"name": "fx", "ParticleLoadPlayBinder": {"path": "PanelModel.Name"}})");
    model->SetName("Effects/Test");
    ParticleSystem* first = loader.particle.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPlaying());
    first->Stop();
    model->Announce("Name");
    EXPECT_EQ(loader.particle.Get(), first) << "loaded once";
    EXPECT_TRUE(first->IsPlaying()) << "and played again";
    EXPECT_EQ(loader.Object().ChildCount(), 1);

    // A new path lets go of the effect at once, but the old object remains for a while: still a
    // child after 1.5 seconds, gone after 2.5.
    model->SetName("Effects/Missing");
    EXPECT_EQ(loader.particle, nullptr);
    StepSeconds(1.5f);
    EXPECT_EQ(loader.Object().ChildCount(), 1) << "the old effect lives on";
    StepSeconds(1.f);
    EXPECT_EQ(loader.Object().ChildCount(), 0);
}

TEST_F(BindersTest, AnEffectPlaysOnItsTriggerAndStopsAtOnceOrSmoothly) {
    struct Case {
        bool smooth;
        bool activeAfterStop;
    };
    for (const Case& test : {Case{false, true}, Case{true, false}}) {
        ParticlePlayBinder& player = Put<ParticlePlayBinder>(fmt::format(
            R"({{"name": "sparkle", "children": [{{"name": "fx", "ParticleSystem": {{"playOnAwake": false}}}}],
                "ParticlePlayBinder": {{"sourcePath": "PanelModel.Cue", "fx": "fx", "useSmooth": {}}}}})",
            test.smooth));
        ParticleSystem& fx = *player.fx;
        model->cue.Set();
        EXPECT_TRUE(fx.IsPlaying()) << test.smooth;
        StepSeconds(0.5f);
        // Reset ends emission at once in both cases. The difference comes later: with useSmooth
        // the object is switched off within 1.2 seconds, without it the object stays active.
        model->cue.Reset();
        EXPECT_FALSE(fx.IsEmitting()) << test.smooth;
        StepSeconds(1.2f);
        EXPECT_EQ(fx.Object().IsActiveSelf(), test.activeAfterStop) << test.smooth;
        player.Object().DestroyNow();
    }
}

TEST_F(BindersTest, AnAnimatorTakesValuesOnARandomParameterAndKeepsAnEarlyTriggerForOneFrame) {
    WriteContent("Anim/Moods.json",
                 R"({"parameters": [{"name": "Happy", "type": "Bool"}, {"name": "Glad", "type": "Bool"},
        {"name": "Hop", "type": "Trigger"}], "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})");
    AnimatorRandomBinder& mood = Put<AnimatorRandomBinder>(R"({"name": "face", "Animator": {"controller": "Anim/Moods"},
        "AnimatorRandomBinder": {"path": "PanelModel.Show", "parameterNames": ["Happy", "Glad"]}})");
    Animator& animator = *mood.Object().Get<Animator>();
    model->SetShow(true);
    // The binder picks one of the two names at random, so the test accepts either; asking for a
    // particular one would pass just now and then.
    EXPECT_TRUE(animator.GetBool("Happy") || animator.GetBool("Glad"));

    AnimatorRandomBinder& hop = Put<AnimatorRandomBinder>(R"({"name": "hop", "Animator": {"controller": "Anim/Moods"},
        "AnimatorRandomBinder": {"path": "PanelModel.Cue", "parameterType": "Trigger", "parameterNames": ["Hop"]}})");
    Animator& hopper = *hop.Object().Get<Animator>();
    // The trigger arrives while the object is off, and is applied on enabling if that happens in
    // the same frame. After two steps it is dropped, so an old trigger does not fire when the
    // object comes back.
    hop.Object().SetActive(false);
    model->cue.Set();
    hop.Object().SetActive(true);
    EXPECT_TRUE(hopper.GetBool("Hop")) << "re-enabled within the frame, the trigger is set";
    // Clears the parameter, or the last check would see the value left by the first half.
    hopper.ResetTrigger("Hop");
    hop.Object().SetActive(false);
    model->cue.Set();
    Step(2);
    hop.Object().SetActive(true);
    EXPECT_FALSE(hopper.GetBool("Hop")) << "too late";

    Put<AnimatorRandomBinder>(R"({"name": "bare", "AnimatorRandomBinder": {"path": "PanelModel.Show"}})");
    EXPECT_TRUE(errors.Take("Require Animator Component"));
}

TEST_F(BindersTest, AnImageLoadsItsPictureByPathAndKeepsItWhenThereIsNone) {
    ImageBinder& binder = Put<ImageBinder>(R"({"name": "icon", "UiImage": {"picture": "UI/Coin"},
        "ImageBinder": {"path": "PanelModel.Name"}})");
    const UiImage& image = *binder.Object().Get<UiImage>();
    model->SetName("UI/Star");
    EXPECT_EQ(image.Picture(), Assets::Load<Texture>("UI/Star"));
    // A path that cannot be loaded leaves the picture as it was, here the star from the load
    // before, instead of blanking the image.
    model->SetName("UI/NoSuchPicture");
    EXPECT_TRUE(errors.Take("没有要加载的图片:UI/NoSuchPicture"));
    EXPECT_TRUE(errors.Take("没有要加载的图片:")) << "the empty path that the model held at the start";
    EXPECT_EQ(image.Picture(), Assets::Load<Texture>("UI/Star"));
    Put<ImageBinder>(R"({"name": "raw", "ImageBinder": {"path": "PanelModel.Name", "type": "RawImage"}})");
    EXPECT_TRUE(errors.Take("Require RawImage Component"));
}

} // namespace
} // namespace velmora
