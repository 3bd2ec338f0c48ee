/*
 * Runs the reward popup of a finished level 1002 through its two parts: the icon that fills with
 * progress, and the reveal of a won reward of each kind. Each case hands a made-up reward row to
 * the view model, resets the popup, steps the scene and compares what is on display. The first
 * test lets the view run the whole sequence and leaves through the popup's button. The second
 * prepares the display itself, reveals the reward and closes the popup, so that the next case
 * starts from an empty stage.
 */
#include "cake/body/CakeRoot.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/video/VideoPlayer.h"
#include "flow/items/UnlockManager.h"
#include "framework/text/TextAdapter.h"
#include "screens/result/ResultSceneTest.h"
#include "screens/reward/RewardDisplay.h"
#include "screens/reward/RewardPopView.h"

#include <gmock/gmock.h>

#include <set>

namespace velmora {
namespace {

// The accessors look up the current view on each call and dereference it, so OpenResult must have
// succeeded before they are used.
class RewardPopupTest : public ResultSceneTest {
protected:
    /// A result whose panel is live, with the reward row of the case in place of the level's own.
    void OpenResult() {
        StartLevel(1002);
        FinishLevel(2);
        ASSERT_TRUE(StepUntilNext());
    }
    RewardPopView& Pop() { return *View().unlockPop; }
    RewardDisplay& Display() { return *Pop().display; }
    // Works on a copy, so the shared row of 1002 keeps its own progress. Fields not set here, such
    // as Item, stay those of 1002. The caller must keep the returned row alive for as long as the
    // model shows it.
    UnlockTemplate RowOf(float start, float end) {
        UnlockTemplate row = *UnlockTemplate::Tem(1002);
        row.Start_progress = start;
        row.Unlock_progress = end;
        return row;
    }
};

TEST_F(RewardPopupTest, TheIconFillsFromTheOldProgressToTheNewThenOffersNextOrTheReveal) {
    OpenResult();
    struct Case {
        float start;
        float end;
        std::string first;
        std::string last;
        std::vector<std::string> between;
        bool reveal;
    };
    // The start text keeps its fraction, as in 33.5%, while the end text drops it: 98.9 reads 98%.
    // The last two cases sit on either side of the limit for the reveal, since 98.9 still offers
    // Next and 99 already counts as complete. The complete one must stay last, because the presses
    // after the loop need the reveal open.
    const std::vector<Case> cases{
        {40.f, 60.f, "40%", "60%", {"45%", "50%"}, false},
        {33.5f, 66.f, "33.5%", "66%", {"34%", "35%"}, false},
        {0.f, 98.9f, "0%", "98%", {}, false},
        {66.f, 99.f, "66%", "99%", {"70%"}, true},
    };
    // The model keeps the row that it shows until the result is left, after the last case.
    UnlockTemplate row;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        row = RowOf(c.start, c.end);
        Model().SetReward(&row);
        Pop().Reset();
        View().ShowUnloclPopUnlockUI();
        EXPECT_FALSE(View().phone->IsActiveSelf());
        // At this point the popup is open but the fill has not moved yet, so the start values can
        // still be read.
        StepSeconds(1.2f);
        EXPECT_NEAR(Model().UnlockIconFillAmount(), c.start / 100.f, 1e-4f);
        EXPECT_EQ(Model().UnlockProgressText(), c.first);
        std::set<std::string> shown;
        // The text is collected on every frame because those in between show only briefly. From
        // 33.5 to 66, for example, 34% and 35% must both turn up, which a look at the end alone
        // would miss.
        for (int frame = 0; frame < 66; ++frame) {
            Step();
            shown.insert(Model().UnlockProgressText());
        }
        EXPECT_NEAR(Model().UnlockIconFillAmount(), c.end / 100.f, 1e-4f);
        EXPECT_EQ(Model().UnlockProgressText(), c.last);
        for (const std::string& text : c.between)
            EXPECT_TRUE(shown.contains(text)) << text;
        EXPECT_EQ(View().IsUnlock(), c.reveal);
        StepSeconds(0.6f);
        EXPECT_EQ(Pop().unlockPop_GetRoot->IsActiveSelf(), c.reveal);
        EXPECT_EQ(Pop().unlockNextBtn->Object().IsActiveSelf(), !c.reveal);
        Keep(c.reveal ? "reward-reveal" : "reward-progress");
    }
    errors.Take("Icon/Account_");
    EXPECT_TRUE(View().UnlockItem().empty()) << "nothing was prepared for a reward not complete at the start";

    Press("GetNextBtn");
    // Checked straight after the press, with no frame between: using one button has to disable
    // both at once.
    Command& next = *Model().CommandNamed("GetNextBtn");
    EXPECT_FALSE(next.CanExecute()) << "the popup's buttons act once";
    EXPECT_FALSE(Model().CommandNamed("UnlockNextBtn")->CanExecute());
    EXPECT_TRUE(ScreenManager::Instance()->GetPanel("CoinPanel")->IsActiveSelf()) << "the counter is back";
    StepSeconds(0.18f);
    EXPECT_LT(Pop().unlockPopRoot->LocalScale().x, 0.05f) << "shrinks while the room loads";
    // The made-up row changed only the progress, so its item is still the one in the table's row
    // for 1002.
    EXPECT_TRUE(UnlockManager::Instance().IsUnlock(UnlockTemplate::Tem(1002)->Item));
    ASSERT_TRUE(StepUntil([] { return World::SceneName() == "FitmentScene"; }, 10.f));
}

// A won reward shows as a picture, a turning model, a turning cake or a playing clip; what is missing is logged with
// its path and leaves the reveal empty.
TEST_F(RewardPopupTest, EachKindOfRewardShowsOnItsStage) {
    OpenResult();
    struct Case {
        int kind;
        std::string path;
        std::string name;
    };
    const std::vector<Case> cases{{0, "Rewards/Picture", "picture"},
                                  {1, "Rewards/Figure", "model"},
                                  {2, "Rewards/Cake", "cake"},
                                  {3, "Rewards/Clip", "video"}};
    UnlockTemplate row; // Kept by the model until the result is left.
    // The missing pass comes second, when each kind has already been shown once, so a model or
    // clip left over from the first pass would fail the checks.
    for (const bool missing : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + (missing ? " missing" : ""));
            row = RowOf(66.f, 100.f);
            row.Model = missing ? "Rewards/Missing" : c.path;
            row.UnlockEffectType = c.kind;
            row.name = "Scraper";
            Model().SetReward(&row);
            Pop().Reset();
            // This test skips the progress animation, so it sets by hand what that would leave:
            // the popup open and the Next button hidden.
            Pop().unlockPopRoot->SetActive(true);
            Pop().unlockNextBtn->Object().SetActive(false);
            // Preparing runs as a routine over several frames. The reveal waits for its end, so
            // that the checks do not depend on how long loading takes.
            const RoutineHandle prepared = Display().StartRoutine(Display().InitGetShow(row));
            ASSERT_TRUE(StepUntil([&] { return !prepared.IsRunning(); }, 5.f));
            View().ShowGetUI(c.kind);
            StepSeconds(3.f);
            if (missing) {
                EXPECT_TRUE(errors.Take("Rewards/Missing"));
            } else {
                Keep("reward-" + c.name);
                EXPECT_EQ(Pop().getItemNameAdapter->nowUse->GetText(), "Scraper");
            }
            // The children of getShowRoot are in the order of the kinds, so the kind is also the
            // index: 2 is the cake. The stage is active even when its content is missing.
            SceneObject& shown = Display().getShowRoot->Child(c.kind);
            EXPECT_TRUE(shown.IsActive());
            switch (c.kind) {
            case 0: EXPECT_TRUE(missing || shown.Get<UiImage>()->Picture() == Assets::TryLoad<Texture>(c.path)); break;
            case 1: {
                // A model must exist exactly when its resource does. ASSERT stops the test on a
                // mismatch, before the lines below dereference the model.
                ASSERT_EQ(Display().Model() != nullptr, !missing);
                if (missing)
                    break;
                EXPECT_TRUE(Display().Model()->IsUnder(*Display().get3DObjRoot));
                const float yaw = Display().Model()->WorldEuler().y;
                StepSeconds(0.5f);
                // The absolute difference accepts either direction, and a wrap passes as well:
                // from 350 to 20 it is 330.
                EXPECT_GT(std::abs(Display().Model()->WorldEuler().y - yaw), 20.f) << "it turns";
                break;
            }
            case 2: EXPECT_TRUE(missing || Display().cake->CakeData()->cakeName == "9001"); break;
            default:
                // Without a clip the player must stay idle and its image hidden, so no empty frame
                // covers the reveal.
                EXPECT_EQ(Display().videoplayer->IsPlaying(), !missing);
                EXPECT_EQ(Display().videoplayerRawimage->Object().IsActiveSelf(), !missing);
                break;
            }
            View().CloseUnlockPop(0.2f);
            // Slightly longer than the 0.2 given to the close, so the popup has finished closing
            // when the model must be gone and the video stopped.
            StepSeconds(0.3f);
            EXPECT_EQ(Display().Model(), nullptr);
            EXPECT_FALSE(Display().videoplayer->IsPlaying());
        }
    }
    errors.Take("Icon/Account_");
    // Once the picture kind has shown, its picture follows every row's resource, which for the other kinds is none.
    for (const char* other : {"Rewards/Figure", "Rewards/Cake", "Rewards/Clip"})
        errors.Take(other);
}

} // namespace
} // namespace velmora
