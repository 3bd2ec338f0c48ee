/*
 * Checks the Animator with small clips and controllers written as JSON content: transitions
 * between states, curves that move objects and set fields, blending of layers, and switching off
 * and on. SpawnAnimated builds the same little tree for each test, a box with a Lid and a Badge
 * below it, and only the controller differs. The tests then set parameters or call Play, let time
 * pass and read the state or the Lid's pose. Expected values follow from the straight lines
 * between the clips' keys.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace velmora {
namespace {

/// A component with authored fields for clips to key.
class Glow : public Component {
public:
    // The names given here are the ones clips use after the component's name, as in "Glow.tint".
    // Renaming one would leave its curve without a field.
    void Describe(Fields& fields) override {
        fields("glow", glow);
        fields("tint", tint);
    }

    float glow = 0.f;
    Color tint;
};
VELMORA_COMPONENT(Glow);

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // The first number of a key is its time in seconds and the rest are the value. Paths start
        // below the object that carries the Animator, so "Lid/Badge" is a grandchild of the box.
        WriteContent("Anim.json", R"({
            "Still": {"curves": [{"path": "Lid", "property": "scale", "keys": [[0, 1, 1, 1], [0.5, 1, 1, 1]]}]},
            "Slide": {"length": 2, "curves": [
                {"path": "Lid", "property": "position", "keys": [[0, 0, 0, 0], [2, 4, 0, 0]]},
                {"path": "Lid", "property": "Glow.glow", "keys": [[0, 0], [2, 1]]},
                {"path": "Lid", "property": "Glow.tint", "keys": [[0, 1, 0, 0, 1], [2, 0, 0, 1, 1]]},
                {"path": "Lid/Badge", "property": "active", "keys": [[0, 0], [1, 1]]}]},
            "Left": {"loop": true, "curves": [{"path": "Lid", "property": "position", "keys": [[0, -2, 0, 0], [1, -2, 0, 0]]}]},
            "Right": {"loop": true, "curves": [{"path": "Lid", "property": "position", "keys": [[0, 2, 0, 0], [1, 2, 0, 0]]}]},
            "Up": {"loop": true, "curves": [{"path": "Lid", "property": "position", "keys": [[0, 0, 2, 0], [1, 0, 2, 0]]}]},
            "Guest": {
                "parameters": [{"name": "Walk", "type": "Bool"}, {"name": "Wave", "type": "Trigger"},
                               {"name": "Mood", "type": "Int", "value": 1}],
                "layers": [{"name": "Base", "states": [{"name": "Idle", "tag": "Calm"}, {"name": "Walk", "tag": "Moving"},
                        {"name": "Wave", "clip": "Anim/Still", "tag": "Calm"}, {"name": "Cheer"}],
                    "transitions": [
                        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk", "mode": "If"}]},
                        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Walk", "mode": "IfNot"}]},
                        {"from": "*", "to": "Wave", "conditions": [{"parameter": "Wave", "mode": "If"}]},
                        {"from": "Wave", "to": "Idle"},
                        {"from": "Idle", "to": "Cheer", "conditions": [{"parameter": "Mood", "mode": "Greater", "threshold": 2}]}]}]},
            "Lid": {"layers": [{"name": "Base", "states": [{"name": "Rest"}, {"name": "Slide", "clip": "Anim/Slide"}]}]},
            "Sides": {"parameters": [{"name": "Go", "type": "Bool"}], "layers": [
                {"name": "Base", "states": [{"name": "Left", "clip": "Anim/Left"}, {"name": "Right", "clip": "Anim/Right"}],
                 "transitions": [{"from": "Left", "to": "Right", "duration": 1,
                                  "conditions": [{"parameter": "Go", "mode": "If"}]}]},
                {"name": "Over", "weight": 0.5, "states": [{"name": "Up", "clip": "Anim/Up"}]}]}
        })");
    }

    Animator& SpawnAnimated(std::string_view controller) {
        // Doubled braces come out of the format as single ones, and the lone {} takes the
        // controller's name.
        SceneObject& root = Spawn(fmt::format(R"({{"name": "box", "Animator": {{"controller": "Anim/{}"}},
            "children": [{{"name": "Lid", "Glow": {{}}, "children": [{{"name": "Badge"}}]}}]}})",
                                              controller));
        return *root.Get<Animator>();
    }
};

TEST_F(AnimatorTest, TransitionsFollowTheParametersAndATriggerIsUsedOnce) {
    Animator& animator = SpawnAnimated("Guest");
    struct Move {
        std::function<void()> act;
        float seconds;
        const char* state;
        const char* tag;
    };
    // The rows build on each other, as the same animator runs through all of them. Wave has no
    // condition for leaving and plays a clip of 0.5 seconds: it still shows after 0.2, and after
    // 0.6 the state is Idle again. Mood must be greater than 2, so 2 changes nothing and 3 leads
    // to Cheer.
    const Move moves[] = {
        {[] {}, 0.1f, "Idle", "Calm"},
        {[&] { animator.SetBool("Walk", true); }, 0.1f, "Walk", "Moving"},
        {[&] { animator.SetBool("Walk", false); }, 0.1f, "Idle", "Calm"},
        {[&] { animator.SetTrigger("Wave"); }, 0.2f, "Wave", "Calm"},
        {[] {}, 0.4f, "Idle", "Calm"},
        {[&] { animator.SetInteger("Mood", 2); }, 0.1f, "Idle", "Calm"},
        {[&] { animator.SetInteger("Mood", 3); }, 0.1f, "Cheer", ""},
    };
    for (const auto& [act, seconds, state, tag] : moves) {
        act();
        StepSeconds(seconds);
        const AnimatorStateInfo info = animator.CurrentStateInfo(0);
        EXPECT_TRUE(info.IsName(state)) << info.name << " instead of " << state;
        EXPECT_TRUE(info.IsTag(tag)) << state;
        // A trigger reads as false again once its transition has used it. Otherwise the transition
        // from any state would start Wave over and over.
        EXPECT_FALSE(animator.GetBool("Wave"));
    }
    // Unknown names are passed over: neither call changes the state.
    animator.SetBool("Nothing", true);
    animator.Play("Nowhere");
    EXPECT_TRUE(animator.CurrentStateInfo(0).IsName("Cheer"));
}

TEST_F(AnimatorTest, AClipKeysPosesAndFieldsBelowByPathAndPlaysFromAnyTime) {
    Animator& animator = SpawnAnimated("Lid");
    SceneObject& lid = *animator.Object().Find("Lid");
    struct Case {
        float from;
        float x;
        Color tint;
        bool badge;
    };
    // The start is a share of the clip's 2 seconds. From 0.25 the clip stands at 0.5 seconds,
    // where x is 4 × 0.25 = 1 and the badge is still off, since its key at 1 second has not come.
    // A start of 2 lies past the end and holds the last keys.
    const Case cases[] = {{0.f, 0.f, {1, 0, 0, 1}, false},
                          {0.25f, 1.f, {0.75f, 0, 0.25f, 1}, false},
                          {0.75f, 3.f, {0.25f, 0, 0.75f, 1}, true},
                          {2.f, 4.f, {0, 0, 1, 1}, true}};
    for (const auto& [from, x, tint, badge] : cases) {
        animator.Play("Slide", 0, from);
        // An update of no time applies the pose at the chosen start without moving on from it.
        animator.Update(0.f);
        EXPECT_NEAR(lid.LocalPosition().x, x, 1e-4f) << from;
        EXPECT_NEAR(lid.Get<Glow>()->glow, std::min(from, 1.f), 1e-4f) << from;
        EXPECT_LT(glm::distance(lid.Get<Glow>()->tint.ToVec4(), tint.ToVec4()), 1e-4f) << from;
        EXPECT_EQ(lid.Find("Badge")->IsActiveSelf(), badge) << from;
    }

    animator.Play("Slide", 0, 0.f);
    StepSeconds(1.f);
    // Without a start time, Play leaves a state that is already running where it is. The clip goes
    // on from 1 second to 1.5, which is 0.75 of its length and puts x at 3.
    animator.Play("Slide");
    StepSeconds(0.5f);
    EXPECT_NEAR(animator.CurrentStateInfo(0).normalizedTime, 0.75f, 0.01f);
    EXPECT_NEAR(animator.CurrentStateInfo(0).length, 2.f, 1e-4f);
    EXPECT_NEAR(lid.LocalPosition().x, 3.f, 0.05f);
}

TEST_F(AnimatorTest, LayersBlendByWeightAndATransitionCrossesOver) {
    Animator& animator = SpawnAnimated("Sides");
    SceneObject& lid = *animator.Object().Find("Lid");
    Step();
    // The base layer holds (-2, 0, 0) and the layer above pulls halfway toward (0, 2, 0), which
    // gives (-1, 1, 0).
    EXPECT_LT(glm::distance(lid.LocalPosition(), Vec3(-1, 1, 0)), 1e-4f);
    // The upper layer is silenced so that the positions below show the crossing of the base layer
    // alone.
    animator.SetLayerWeight(1, 0.f);
    animator.SetBool("Go", true);
    StepSeconds(0.5f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.NextStateInfo(0).IsName("Right"));
    // Half of the 1 second crossing has passed, so x is midway between -2 and 2. The tolerance
    // allows for a frame more or less.
    EXPECT_NEAR(lid.LocalPosition().x, 0.f, 0.1f);
    StepSeconds(0.6f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.CurrentStateInfo(0).IsName("Right"));
    EXPECT_NEAR(lid.LocalPosition().x, 2.f, 1e-4f);
}

TEST_F(AnimatorTest, ASwitchedOffAnimatorStandsAndStartsAfreshWhenSwitchedOn) {
    Animator& animator = SpawnAnimated("Lid");
    SceneObject& lid = *animator.Object().Find("Lid");
    animator.speed = 2.f;
    animator.Play("Slide", 0, 0.f);
    StepSeconds(0.5f);
    // At double speed, half a second plays 1 second of the clip, which is half of the way to 4.
    EXPECT_NEAR(lid.LocalPosition().x, 2.f, 0.05f);
    animator.SetEnabled(false);
    EXPECT_FALSE(animator.IsInitialized());
    StepSeconds(0.5f);
    // Switching off loses the state but not the pose: the Lid stays where the clip last put it.
    EXPECT_NEAR(lid.LocalPosition().x, 2.f, 0.05f);
    animator.SetEnabled(true);
    // No step lies between switching on and this check, so the first state must be entered at
    // once, with its time back at 0.
    EXPECT_TRUE(animator.CurrentStateInfo(0).IsName("Rest"));
    EXPECT_NEAR(animator.CurrentStateInfo(0).normalizedTime, 0.f, 1e-6f);
}

} // namespace
} // namespace velmora
