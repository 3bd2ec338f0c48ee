/*
 * Drives start-up's consent decision, the settings button, the room's banner and the partner link
 * comparison, with a recorded native library standing in for the phone's. Start-up is judged by
 * the scene it ends in and by the integers it leaves in Preferences, where 1 under ANALYTICS or
 * ADVERTISING means that kind is refused. Consent state lives partly in Preferences and partly in
 * static fields such as GDPRChecked, pageNum and ButtonShow, so the tests set or reset both before
 * calling Create. Scene changes and new objects take effect on a stepped frame, which is why
 * checks follow Step or StepSeconds.
 */
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/native/QVUtils.h"
#include "services/ServicesTest.h"
#include "services/consent/GDPRCheak.h"
#include "services/consent/Gdpr.h"
#include "services/consent/GdprInit.h"
#include "services/consent/TopGdprTips.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

/// Start-up's consent decision, with the two scenes it may go to.
class ConsentCheckTest : public ServicesTest {
protected:
    // Both possible destinations exist as empty scenes, so a decision can load either one without
    // the packaged content.
    ConsentCheckTest() {
        WriteContent("Scenes/FitmentScene.json", R"({"objects": []})");
        WriteContent("Scenes/GDPR.json", R"({"objects": []})");
    }
    /// The scene that start-up went to, once it has.
    std::string Decided() {
        // Two seconds of frames leave time for the decision and for the scene load that follows
        // it.
        StepSeconds(2.f);
        return World::SceneName();
    }
};

TEST_F(ConsentCheckTest, TheFirstRunAsksTheLibraryAndGoesWhereItSays) {
    // The answer is two characters. "10" is the one case that marks the player as EU and opens the
    // consent scene, while "00" goes to the room but leaves the check unmarked, so nothing records
    // it as done. An empty answer counts as checked and not EU, just like "11".
    struct Case {
        std::string answer;
        std::string scene;
        int checked, eu;
    };
    const std::vector<Case> cases{
        {"10", "GDPR", 1, 1},
        {"11", "FitmentScene", 1, 0},
        {"", "FitmentScene", 1, 0},
        {"00", "FitmentScene", 0, 0},
    };
    for (const Case& test : cases) {
        Preferences::DeleteAll();
        // Goes back to a neutral scene, because the second, third and fourth cases all end in
        // FitmentScene and would pass on the name left by the case before.
        World::LoadScene("Empty");
        WriteContent("Scenes/Empty.json", R"({"objects": []})");
        Step();
        // A static flag outlives the wiped preferences, so it is reset by hand for a true first
        // run.
        GdprInit::GDPRChecked = false;
        library.answers[QVUtils::_ACTION_RETSTR_GDPR_CONSENT] = test.answer;
        GdprInit::Create();
        EXPECT_EQ(Decided(), test.scene) << test.answer;
        EXPECT_EQ(Preferences::GetInt(GdprInit::IsCheaked), test.checked) << test.answer;
        EXPECT_EQ(Preferences::GetInt(Gdpr::IsEUName), test.eu) << test.answer;
        EXPECT_EQ(GdprInit::GDPRChecked, test.checked == 1) << test.answer;
    }
}

TEST_F(ConsentCheckTest, ALaterRunAsksAgainUntilBothKindsAreAllowed) {
    // These values describe a player who was checked, is in the EU and has chosen, but refused
    // advertising. A choice already made does not stop the question while a refusal stands.
    Preferences::SetInt(GdprInit::IsCheaked, 1);
    Preferences::SetInt(Gdpr::IsEUName, 1);
    Preferences::SetInt(Gdpr::UserChoose, 1);
    Preferences::SetInt(Gdpr::ADVERTISING, 1);
    GdprInit::Create();
    EXPECT_EQ(Decided(), "GDPR");
    EXPECT_EQ(Gdpr::pageNum, 1);

    World::LoadScene("FitmentScene");
    Step();
    // With no refusal left, the same stored player goes straight to the room.
    Preferences::SetInt(Gdpr::ADVERTISING, 0);
    GdprInit::Create();
    EXPECT_EQ(Decided(), "FitmentScene");
    EXPECT_THAT(library.calls, testing::IsEmpty()) << "the library is not asked again";
}

TEST_F(ConsentCheckTest, TheSettingsButtonOpensTheSwitchesOnlyAfterARefusal) {
    // Nothing is refused yet, so the button leads to page 2. Once ANALYTICS is 1 it leads to page
    // 3, where the switches are.
    Gdpr::GameSettingButtonGoDGPR();
    Step();
    EXPECT_EQ(Gdpr::pageNum, 2);
    World::LoadScene("FitmentScene");
    Step();
    Preferences::SetInt(Gdpr::ANALYTICS, 1);
    Gdpr::GameSettingButtonGoDGPR();
    EXPECT_EQ(Gdpr::pageNum, 3);
}

/// The banner of the room, from the packaged template.
class ConsentBannerTest : public ServicesTest {
protected:
    ConsentBannerTest() {
        // The banner's preconditions are a finished check, an EU player and at least one refused
        // kind. The tests below turn the last one off and on through ADVERTISING.
        GdprInit::GDPRChecked = true;
        Preferences::SetInt(Gdpr::IsEUName, 1);
        Preferences::SetInt(Gdpr::ADVERTISING, 1);
        WriteContent("Scenes/GDPR.json", R"({"objects": []})");
    }
};

TEST_F(ConsentBannerTest, ComesUpOnceThenGivesWayToTheButtonAndGoesWhenConsentIsGiven) {
    TopGdprTips::Create();
    Step();
    ASSERT_TRUE(TopGdprTips::Inst);
    EXPECT_FALSE(TopGdprTips::ButtonShow);
    // This reference points into the banner, so it may be read only while the banner lives, which
    // ends at the third Create below.
    const RectTransform& strip = *TopGdprTips::Inst->rect;
    EXPECT_GT(strip.AnchoredPosition().y, 100.f) << "it starts above its place";
    StepSeconds(1.1f);
    EXPECT_EQ(strip.AnchoredPosition(), Vec2(0.f)) << "and slides in over a second";
    EXPECT_THAT(World::Find("GDPR/bg/Text")->Get<Text>()->GetText(), testing::StartsWith("You are limiting"));
    // Create acts on what it finds. With a banner already up it adds no second one and turns
    // ButtonShow on instead.
    TopGdprTips::Create();
    Step();
    EXPECT_TRUE(TopGdprTips::ButtonShow) << "a second room entry while it is up";
    EXPECT_EQ(World::Stage().GetAllInChildren<TopGdprTips>().size(), 1u);

    // With the refusal withdrawn, Create takes the banner down and clears ButtonShow as well.
    Preferences::SetInt(Gdpr::ADVERTISING, 0);
    TopGdprTips::Create();
    Step();
    EXPECT_FALSE(TopGdprTips::Inst);
    EXPECT_FALSE(TopGdprTips::ButtonShow);

    Preferences::SetInt(Gdpr::ADVERTISING, 1);
    TopGdprTips::Create();
    Step();
    EXPECT_TRUE(TopGdprTips::Inst) << "a later refusal brings it back";
}

TEST_F(ConsentBannerTest, ATapEndsTheLevelThenOpensTheSwitches) {
    TopGdprTips::Create();
    Step();
    std::vector<std::string> order;
    // The callback runs inside Press and records the page at that moment. It must still read 1,
    // which proves the level ends before the consent page is chosen.
    TopGdprTips::SetOutGameLevelEnd(
        [&] { order.push_back(std::string("level end on page ") + std::to_string(Gdpr::pageNum)); });
    World::Find("GDPR/bg")->Get<Button>()->Press();
    order.push_back(std::string("page ") + std::to_string(Gdpr::pageNum));
    // The page number changes within the tap, but the scene name is checked after a frame has
    // passed.
    Step();
    EXPECT_THAT(order, testing::ElementsAre("level end on page 1", "page 3"));
    EXPECT_EQ(World::SceneName(), "GDPR");
    EXPECT_FALSE(TopGdprTips::isshow);
}

TEST(PartnerLinkCheck, NamesTheLinksThatEitherSideLacks) {
    // Link a differs from the partner's by a trailing slash and still matches. Link c is wanted
    // but absent locally, link b is local but not wanted, and b's address is read from the tag
    // since its visible text is just a letter. A closing line ends the report.
    const std::string local = "<link=\"https://a.test/\">https://a.test/</link>\n<link=\"https://b.test\">b</link>";
    EXPECT_THAT(GDPRCheak::Compare(local, {"https://a.test", "https://c.test"}),
                testing::ElementsAre("<color=red>GDPR缺少链接:https://c.test</color>",
                                     "<color=red>GDPR本地未删除链接:https://b.test</color>",
                                     "<color=red>GDPR链接检测完毕!</color>"));
}

} // namespace
} // namespace velmora
