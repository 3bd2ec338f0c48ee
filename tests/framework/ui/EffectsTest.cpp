/*
 * Checks button, toggle, delay, wiggle and dissolve effects by running a small UI frame by frame
 * and looking at it between frames. The fixture spawns a panel whose button is bound to the
 * model's command, and tests that need other objects spawn them beside it. Effects run on game
 * time, so a test steps part of the way into an effect, checks, then steps past its end. `Common`
 * and `Voice` are reached through static calls, so sound and voice state changed by one test has
 * to be put back before the next.
 */
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/sound/QVSound2D.h"
#include "framework/sound/Voice.h"
#include "framework/text/Common.h"
#include "framework/ui/PanelModel.h"
#include "framework/ui/effects/CurveEffectUI.h"
#include "framework/ui/effects/DelayEnableObject.h"
#include "framework/ui/effects/EffectButton.h"
#include "framework/ui/effects/EffectButtonBinder.h"
#include "framework/ui/effects/EffectUI.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

/// A panel model with a button bound to its command, and a sound player for the button's sound.
class EffectsTest : public EngineTest {
protected:
    EffectsTest() {
        SceneObject::Create("App").Add<QVSound2D>();
        SceneObject& ui = Spawn(R"({"name": "ui", "Canvas": {}, "PanelModel": {}, "DataContext": {}, "children": [
            {"name": "go", "RectTransform": {"sizeDelta": [300, 160]}, "UiImage": {}, "Button": {},
             "EffectButtonBinder": {"path": "PanelModel.Go"}}]})");
        model = ui.Get<PanelModel>();
        binder = ui.Find("go")->Get<EffectButtonBinder>();
        button = ui.Find("go")->Get<Button>();
        // Listening starts before the first frame, so an event sent while binding would be counted
        // too. The exact counts of 1 and 2 further down therefore also show that binding to a
        // command that can run sends none.
        binder->interactableEvent.Add([this] { ++interactableChanges; });
        Step();
    }
    ~EffectsTest() override { Common::Reset(); }

    float Scale() const { return button->Object().LocalScale().x; }

    PanelModel* model = nullptr;
    EffectButtonBinder* binder = nullptr;
    Button* button = nullptr;
    int interactableChanges = 0;
};

TEST_F(EffectsTest, AClickSqueezesTheButtonRunsTheCommandAtOnceAndPlaysItsSound) {
    button->Press();
    EXPECT_EQ(model->runs, 1);
    EXPECT_TRUE(Common::IsPlaySoundEffect("Common:button"));
    StepSeconds(0.1f);
    EXPECT_LT(Scale(), 0.99f) << "pushed in";
    // This is 0.4 s after the press, by when the squeeze has to be over and the scale back at
    // exactly 1.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_EQ(model->runs, 1);
}

TEST_F(EffectsTest, WaitingForTheEffectRunsOnlyTheLastOfTwoQuickClicks) {
    binder->excuteType = EffectButtonBinder::ExcuteType::OnCompleteEffect;
    button->Press();
    StepSeconds(0.1f);
    button->Press();
    // The second click restarts the wait. If the first click's run were still pending it would be
    // due by now, since 0.35 s is enough for the effect, as the next step shows: 0.35 s after the
    // second click the command has run.
    StepSeconds(0.25f);
    EXPECT_EQ(model->runs, 0) << "0.35 s after the first click, 0.25 s after the second";
    StepSeconds(0.1f);
    EXPECT_EQ(model->runs, 1);
    // The extra half second would bring out a second run that was merely late.
    StepSeconds(0.5f);
    EXPECT_EQ(model->runs, 1);
}

TEST_F(EffectsTest, WithoutTheEffectTheScaleStaysAndTheSoundStillPlays) {
    binder->doExcuteType = EffectButtonBinder::DoExcuteType::No;
    button->Press();
    EXPECT_EQ(model->runs, 1);
    EXPECT_TRUE(Common::IsPlaySoundEffect("Common:button"));
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

TEST_F(EffectsTest, TheButtonFollowsTheCommandOnTheNextFrameAndACommandThatCannotRunDoesNot) {
    // A plain field that announces nothing, so the binder has to ask the command again by itself;
    // that is why the button still looks usable until a frame has run.
    model->allowed = false;
    EXPECT_TRUE(button->IsInteractable());
    Step();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(interactableChanges, 1);
    // A frame without a change must not send the event again.
    Step();
    EXPECT_EQ(interactableChanges, 1);
    // Calls the binder directly, past the disabled button, so that the command's own condition is
    // what stops the run.
    binder->ExcuteAction();
    EXPECT_EQ(model->runs, 0);
    model->allowed = true;
    Step();
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(interactableChanges, 2);
}

TEST_F(EffectsTest, AButtonWithoutAButtonStaysInert) {
    SceneObject& bare =
        Spawn(R"({"name": "bare", "EffectButtonBinder": {"path": "PanelModel.Go"}})", World::Find("ui"));
    Step();
    // The binder reports the lack of a button as an error and leaves its command unset, so nothing
    // can be run through it.
    EXPECT_TRUE(errors.Take("Require Button Component"));
    EXPECT_EQ(bare.Get<EffectButtonBinder>()->command, nullptr);
}

TEST_F(EffectsTest, PlainButtonsAndTogglesPlayTheButtonSound) {
    SceneObject& plain = Spawn(R"({"name": "plain", "EffectButton": {}})", World::Find("ui"));
    SceneObject& toggle =
        Spawn(R"({"name": "toggle", "Toggle": {}, "ButtonSoundEffect": {"uiType": "Toggle"}})", World::Find("ui"));
    Step();
    plain.Get<Button>()->Press();
    EXPECT_TRUE(Common::IsPlaySoundEffect("Common:button")) << "the plain button got a button and a sound";
    Common::StopSoundEffect("Common:button");

    Toggle& switcher = *toggle.Get<Toggle>();
    struct Case {
        bool voice, on, sounds;
    };
    // Turning on with the voice on is the one case that sounds; turning off, or turning on with
    // the voice off, stays silent.
    for (const Case& test : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        Voice::SetVoice(test.voice);
        // Puts the toggle in the opposite state first, so that the next call is a real change
        // whatever the previous case left behind.
        switcher.SetIsOn(!test.on, false);
        switcher.SetIsOn(test.on);
        EXPECT_EQ(Common::IsPlaySoundEffect("Common:button"), test.sounds) << test.voice << " " << test.on;
        // Without this, a sound still playing from one case would be taken for the next one's.
        Common::StopSoundEffect("Common:button");
    }
    Voice::SetVoice(true);
}

TEST_F(EffectsTest, DelayedObjectsShowAfterTheirWaitAndAnEarlySwitchOffCancelsIt) {
    SceneObject& holder = Spawn(R"({"name": "holder", "DelayEnableObject": {"delayTime": 0.5, "objects": ["badge"]},
                                    "children": [{"name": "badge"}]})");
    SceneObject& badge = *holder.Find("badge");
    EXPECT_FALSE(badge.IsActiveSelf());
    StepSeconds(0.3f);
    // Switching off at 0.3 s drops the time already waited. At the next check 0.6 s have passed in
    // all but 0.3 s since the restart, and at the one after it 0.6 s, which is past the 0.5 s
    // delay.
    holder.SetActive(false);
    holder.SetActive(true);
    StepSeconds(0.3f);
    EXPECT_FALSE(badge.IsActiveSelf()) << "the wait began again";
    StepSeconds(0.3f);
    EXPECT_TRUE(badge.IsActiveSelf());
    holder.SetActive(false);
    // The badge's own flag is cleared, not just hidden through its parent, so the next switch on
    // starts from a hidden badge.
    EXPECT_FALSE(badge.IsActiveSelf());

    holder.Get<DelayEnableObject>()->delayTime = 0.f;
    holder.SetActive(true);
    EXPECT_FALSE(badge.IsActiveSelf());
    Step();
    EXPECT_TRUE(badge.IsActiveSelf()) << "no delay shows at the first update";
}

TEST_F(EffectsTest, AWiggleSwingsAndRestsForEver) {
    SceneObject& element = Spawn(R"({"name": "wiggle", "CurveEffectUI": {}})");
    Step();
    StepSeconds(0.05f);
    EXPECT_GT(element.LocalEuler().z, 1.f);
    // The checks fall 0.05 s, 2.1 s and 2.65 s after the first frame: in the first swing, in the
    // rest, and in the second swing.
    StepSeconds(1.55f + 0.5f);
    EXPECT_NEAR(element.LocalEuler().z, 0.f, 0.01f) << "resting";
    StepSeconds(0.5f + 0.05f);
    EXPECT_GT(element.LocalEuler().z, 1.f) << "and swinging again";
}

TEST_F(EffectsTest, ADissolvingElementFadesOutThenGoesOffUnlessShownAgain) {
    SceneObject& tip = Spawn(R"({"name": "tip", "UiImage": {}, "EffectUI": {"effectType": "Dissolve"}})");
    EffectUI& effect = *tip.Get<EffectUI>();
    ASSERT_TRUE(effect.EnabledSelf());
    effect.EnableUI(true);
    EXPECT_FALSE(Tweens::IsTweening(*tip.Get<UiImage>())) << "already shown, nothing happens";
    effect.EnableUI(false);
    StepSeconds(0.25f);
    EXPECT_GT(tip.Get<UiImage>()->GetColor().a, 0.05f);
    EXPECT_LT(tip.Get<UiImage>()->GetColor().a, 0.95f) << "half way";
    // Shown again 0.25 s into the fade. A switching off left over from the hide would land within
    // the next 0.6 s, because a whole hide fits in that time, as the end of the test shows.
    effect.EnableUI(true);
    StepSeconds(0.6f);
    EXPECT_TRUE(tip.IsActiveSelf()) << "the newer show stopped the switching off";
    EXPECT_FLOAT_EQ(tip.Get<UiImage>()->GetColor().a, 1.f);
    effect.EnableUI(false);
    StepSeconds(0.6f);
    EXPECT_FALSE(tip.IsActiveSelf());
}

} // namespace
} // namespace velmora
