/*
 * Plays a level to its end and checks the popup that offers a reward decoration before the result
 * screen. The fixture swaps in a level loader that adds a decoration to one level, and a test that
 * needs a video also installs the desktop library. The tests then press the popup's buttons
 * through its view model and look at three things: the tracked events, the children of the cake's
 * stand, and whether the result follows. Declining, having no video, closing a video early,
 * watching it through and the switched-off feature are each covered.
 */
#include "cake/body/DishRoot.h"
#include "desktop/DesktopCard.h"
#include "desktop/DesktopLibrary.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Tweens.h"
#include "flow/game/LevelBrowserState.h"
#include "flow/settings/GameConfig.h"
#include "room/decorate/DecorateView.h"
#include "room/decorate/DecorateViewModel.h"
#include "screens/result/ResultSceneTest.h"
#include "services/ServicesSettings.h"
#include "services/ads/AdsManager.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

/// Level 1001 with a reward decoration: the test crown, mounted on the stand of the cake's model.
AssetRef<LevelDefineAsset> LoadDecorated(std::string_view resource) {
    // Wraps the usual loader, so other levels and a failed load pass through unchanged.
    AssetRef<LevelDefineAsset> level = LevelDefineAsset::Load(resource);
    if (level && level->cakeName == "1001") {
        level->decoratePrefab = ObjectTemplate::Import("Rewards/Crown");
        level->decorateRootName = "Stand";
        level->smallDecorateScale = 0.2f;
    }
    return level;
}

class DecoratePopupTest : public ResultSceneTest {
protected:
    // The loader must be in place before a test starts its level, since the decoration is added
    // while the level loads.
    DecoratePopupTest() {
        DataManager::SetLevelDefineLoader(&LoadDecorated);
        Network::SetMode(Network::Mode::Wifi);
    }
    // The loader, the library and the switch are shared by the whole process, so they are put back
    // for the next test. This body runs before the members are destroyed, so the installed pointer
    // is cleared while the library still exists.
    ~DecoratePopupTest() override {
        DataManager::SetLevelDefineLoader(&LevelDefineAsset::Load);
        NativeLibrary::Install(nullptr);
        GameConfig::enableDecorate = true;
    }
    // Called before the popup opens. The library is built from the applied settings and installed
    // before the adverts start up.
    void InstallAdverts() {
        ServicesSettings::Apply(settings);
        library.emplace(settings);
        NativeLibrary::Install(&*library);
        AdsManager::Init();
    }
    /// Finishes level 1001 and waits for the popup's view to be there.
    void OpenPopup() {
        StartLevel(1001);
        FinishLevel(1);
        // Waits for the preview as well as the view, because the tests dereference both.
        ASSERT_TRUE(StepUntil([] { return Popup().decorateView && Popup().decorateView->Preview(); }, 5.f));
    }
    static DecorateViewModel& Popup() { return *DecorateViewModel::Instance(); }
    // The stand is looked up afresh on each call; its child count tells whether a decoration was
    // placed.
    static SceneObject* Mount() {
        return Game::GetState<LevelBrowserState>()->useDish->cakeRoot->ModelObject()->Find("Stand");
    }
    static bool ResultShows() { return ScreenManager::Instance()->IsTopMenu("Account"); }

    Settings settings;
    std::optional<DesktopLibrary> library;
};

// The popup opens over the finished cake once its opening is over, with a turning preview, and Next a moment later.
TEST_F(DecoratePopupTest, NextDeclinesAndTheResultGoesOn) {
    StartTracking();
    OpenPopup();
    DecorateView& view = *Popup().decorateView;
    EXPECT_TRUE(ScreenManager::Instance()->IsTopMenu("DecoratePanel"));
    EXPECT_FLOAT_EQ(view.Preview()->LocalScale().x, 200.f);
    EXPECT_FALSE(view.nextBtnTrans->IsActiveSelf());
    EXPECT_TRUE(Tweens::IsTweening(*view.Preview()));
    StepSeconds(0.5f);
    Keep("decorate-popup");
    EXPECT_FALSE(ResultShows()) << "the photo waits for the popup";
    ASSERT_TRUE(StepUntil([&] { return view.nextBtnTrans->IsActiveSelf(); }, 2.f));
    Popup().NextButton()->Execute();
    // The second press must do nothing: the tracked list below holds a single "3 Crown" after the
    // opening's "0 Crown".
    Popup().NextButton()->Execute();
    EXPECT_EQ(Mount()->ChildCount(), 0) << "declined, the cake stays as it was";
    EXPECT_THAT(Tracked("rewardedPopup"), ElementsAre("0 Crown", "3 Crown"));
    EXPECT_TRUE(StepUntil([] { return ResultShows(); }, 5.f));
    EXPECT_TRUE(StepUntilNext());
    errors.Take("Unlock/Blade");
}

// Without a video the tap is reported, and the player may choose again.
TEST_F(DecoratePopupTest, WithoutAVideoThePlayerChoosesAgain) {
    StartTracking();
    OpenPopup();
    // No library is installed here, so the request fails at once. The flag is already clear on
    // return, and the second tap is therefore tracked as well.
    Popup().GetRewardButton()->Execute();
    EXPECT_FALSE(Popup().IsClickDecorateNext());
    Popup().GetRewardButton()->Execute();
    EXPECT_THAT(Tracked("rewardedPopup"), ElementsAre("0 Crown", "1 Crown", "1 Crown"));
    EXPECT_TRUE(ScreenManager::Instance()->IsTopMenu("DecoratePanel"));
    errors.Take("Unlock/Blade");
}

// A watched video puts the decoration on the cake with a pop; a closed one and a second tap change nothing.
TEST_F(DecoratePopupTest, AWatchedVideoPutsTheDecorationOnTheCake) {
    InstallAdverts();
    OpenPopup();
    Popup().GetRewardButton()->Execute();
    ASSERT_TRUE(StepUntil([&] { return library->Card() != nullptr; }, 2.f));
    const DesktopCard* card = library->Card();
    // Tapped while the first card is still up; the unchanged card pointer shows that no second
    // request was made.
    Popup().GetRewardButton()->Execute();
    Step();
    EXPECT_EQ(library->Card(), card) << "one request for two taps";
    // Closing with false stands for a video not watched to its end: nothing is mounted, and the
    // choice opens again.
    library->Card()->Close(false);
    ASSERT_TRUE(StepUntil([&] { return !Popup().IsClickDecorateNext(); }, 3.f)) << "free to choose again";
    EXPECT_EQ(Mount()->ChildCount(), 0);
    Popup().GetRewardButton()->Execute();
    // This card is left alone to run to its end, hence the longer wait.
    ASSERT_TRUE(StepUntil([] { return Popup().Decoration() != nullptr; }, 8.f));
    SceneObject& crown = *Popup().Decoration();
    EXPECT_EQ(crown.Parent(), Mount());
    float largest = 0.f;
    // The pop rises and falls within these 60 frames, so the peak is collected frame by frame. A
    // sampled peak can fall slightly short of the true one, which the tolerance allows for.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        largest = std::max(largest, crown.LocalScale().x);
    }
    EXPECT_NEAR(largest, DecorateViewModel::popScale, 0.02f);
    EXPECT_NEAR(crown.LocalScale().x, 1.f, 1e-3f) << "back within a second";
    ASSERT_TRUE(StepUntil([] { return ResultShows(); }, 5.f));
    ASSERT_TRUE(StepUntilNext());
    Keep("decorate-result");
    errors.Take("RV callback");
    errors.Take("Unlock/Blade");
}

TEST_F(DecoratePopupTest, WithTheSwitchOffThereIsNoPopup) {
    // Set before the level starts; the fixture's destructor turns it on again.
    GameConfig::enableDecorate = false;
    StartLevel(1001);
    FinishLevel(1);
    EXPECT_TRUE(StepUntil([] { return ResultShows(); }, 3.f));
    EXPECT_FALSE(ScreenManager::Instance()->GetPanel("DecoratePanel")->IsActiveSelf());
    errors.Take("Unlock/Blade");
}

} // namespace
} // namespace velmora
