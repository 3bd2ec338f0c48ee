/*
 * Plays effects and background music through one player object and reads back ids, clips, playing
 * state and positions. Common is called with table keys and QVSound2D with clip names, while Voice
 * holds the switches for effects and music. Part of this state is static, so the fixture's
 * destructor puts it back after each test; otherwise one test's tune would reach the next.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "flow/settings/GameSetting.h"
#include "framework/sound/QVSound2D.h"
#include "framework/sound/Voice.h"
#include "framework/text/Common.h"
#include "framework/text/SettingAsset.h"
#include "support/EngineTest.h"
#include "tables/SoundTemplate.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

class SoundTest : public EngineTest {
protected:
    SoundTest() : player(SceneObject::Create("App").Add<QVSound2D>()) { Step(); }
    ~SoundTest() override {
        Common::Reset();
        QVSound2D::s_lastPlayingBgMusicName.clear();
        Voice::IsPlayingBackMusic = Voice::IsPauseBackMusic = false;
        Voice::BgMusicName = "BGM:001";
    }

    const AudioSource& Background() const {
        for (AudioSource* source : player.Object().GetAllInChildren<AudioSource>())
            if (source->music)
                return *source;
        throw std::logic_error("no background source");
    }

    QVSound2D& player;
};

TEST_F(SoundTest, KeysPlayTheirClipsWithinTheirSwitchesAndExclusions) {
    Voice::SetVoice(false);
    EXPECT_EQ(Common::PlaySoundEffect("no such key"), -1) << "switched off, the key is not even looked up";
    Voice::SetVoice(true);
    EXPECT_EQ(Common::PlaySoundEffect("no such key"), -1);

    // A successful start returns an id above 1024; -1 stands for each refusal seen in this test:
    // switched off, unknown key, already looping, a row without a name.
    const int cream = Common::PlaySoundEffect("P001:004");
    EXPECT_GT(cream, 1024);
    EXPECT_TRUE(Common::IsPlaySoundEffect("P001:004"));
    EXPECT_EQ(Common::PlaySoundEffect("P001:004"), -1) << "a looping cream sound does not start over itself";

    // The row is copied before it is changed, so the shared table keeps its own values. The copy
    // passed in is used in place of the key's row: Common:button then stops P001:004 as it starts.
    SoundTemplate stopsCream = *SoundTemplate::Tem("Common:button");
    stopsCream.MutexAndStopSoundID = "P001:004";
    EXPECT_GT(Common::PlaySoundEffect("Common:button", 0.f, false, 1.f, false, stopsCream), cream);
    EXPECT_FALSE(Common::IsPlaySoundEffect("P001:004"));

    SoundTemplate unnamed = stopsCream;
    unnamed.Name.clear();
    EXPECT_EQ(Common::PlaySoundEffect("Common:button", 0.f, false, 1.f, false, unnamed), -1);
}

TEST_F(SoundTest, TheFirstTwoSourcesStayAndLaterOnesGoOnceSilent) {
    const int first = Common::PlaySoundEffect("P001:002");
    const int second = Common::PlaySoundEffect("P001:003");
    const int third = Common::PlaySoundEffect("Common:button");
    EXPECT_EQ(player.EffectSourceCount(), 3);
    // Three effects need three sources. After 2.5 seconds the button's clip is over and its source
    // is removed, but the count does not fall below the first two.
    StepSeconds(2.5f);
    EXPECT_EQ(player.EffectSourceCount(), 2) << "the button's source went once it was idle";
    Common::StopSoundEffect("P001:002");
    Common::StopSoundEffect("P001:003");
    StepSeconds(0.2f);
    // The icon takes over one of the two silent sources, so the count stays 2, yet it gets a fresh
    // id. Ids belong to one playing and not to a source: first and second stay finished although a
    // source of theirs is busy again.
    const int reused = Common::PlaySoundEffect("Common:icon");
    EXPECT_GT(reused, third);
    EXPECT_FALSE(QVSound2D::IsPlaying(first));
    EXPECT_FALSE(QVSound2D::IsPlaying(second));
    EXPECT_TRUE(QVSound2D::IsPlaying(reused));
    EXPECT_EQ(player.EffectSourceCount(), 2);
}

TEST_F(SoundTest, MusicKeepsItsTuneAcrossScenesAndTheSwitchResumesTheOneAsked) {
    Common::PlayBackground("BGM:009");
    EXPECT_EQ(Background().clip->name, "BGM_P002");
    StepSeconds(1.f);
    Common::PlayBackground("BGM:009");
    EXPECT_GT(Background().Time(), 0.9f) << "the same tune goes on";

    Voice::SetMusic(false, true);
    EXPECT_TRUE(Background().IsPaused());
    Voice::SetMusic(true, true);
    EXPECT_TRUE(Background().IsPlaying());
    EXPECT_EQ(Background().clip->name, "BGM_P002") << "switching music on in the shop keeps the shop's tune";
    EXPECT_GT(Background().Time(), 0.9f);

    // Requests made while music is off are kept for later: switching it on then plays BGM_01, the
    // last one asked for, instead of resuming the paused BGM_P002.
    Voice::SetMusic(false, true);
    Voice::PlayBgMusic();
    Common::PlayBackground("BGM:001");
    Voice::SetMusic(true, true);
    EXPECT_EQ(Background().clip->name, "BGM_01") << "the tune asked for while music was off";
    EXPECT_TRUE(Background().IsPlaying());
}

TEST_F(SoundTest, ClipsByNameStopOneAnotherAndMusicStartsAnew) {
    EXPECT_EQ(QVSound2D::PlayEffect("no such clip", false, 1.f, 0.f), -1);
    const int fly = QVSound2D::PlayEffect("Common_Fly", true, 1.f, 0.f);
    const int icon = QVSound2D::PlayEffect("Common_Icon", true, 1.f, 0.f);
    ASSERT_NE(QVSound2D::FindEffect(fly), nullptr);
    EXPECT_EQ(QVSound2D::FindEffect(fly)->KeyEffectId, fly);
    EXPECT_EQ(QVSound2D::FindEffect(12345), nullptr);
    QVSound2D::StopAllEffectExcept(icon);
    EXPECT_FALSE(QVSound2D::IsPlaying(fly));
    EXPECT_TRUE(QVSound2D::IsPlaying(icon));

    QVSound2D::PlayBackgroundMusic("BGM_01", 1.f);
    StepSeconds(1.f);
    QVSound2D::PlayBackgroundMusic("BGM_01", 1.f);
    EXPECT_GT(Background().Time(), 0.9f);
    QVSound2D::PlayBackgroundMusicAnew("BGM_01", 1.f);
    EXPECT_LT(Background().Time(), 0.1f) << "the same tune starts again from its beginning";
    EXPECT_TRUE(Background().IsPlaying());
}

TEST_F(SoundTest, TheBuildLanguageChoosesTextsAndClipFolders) {
    EXPECT_EQ(Common::GetString("no such key"), "");
    const std::string english = Common::GetString("CoinNotEnoigh");
    EXPECT_FALSE(english.empty());
    // GetString differs here from TextAdapter, which shows its Chinese variant for the simplified
    // and traditional languages too.
    SettingReader::Asset()->Language = SystemLanguage::ChineseSimplified;
    EXPECT_EQ(Common::GetString("CoinNotEnoigh"), english) << "only Chinese itself picks the Chinese column";
    SettingReader::Asset()->Language = SystemLanguage::Chinese;
    EXPECT_NE(Common::GetString("CoinNotEnoigh"), english);
    SettingReader::Asset()->Language = SystemLanguage::French;
    EXPECT_EQ(Common::GetString("CoinNotEnoigh"), english) << "an empty French cell falls back on English";
    // The audio folder follows the language itself: it is the French one even though the text just
    // read fell back on English.
    EXPECT_EQ(Common::LocalizationAudioPath(), "Audio/French/");
}

} // namespace
} // namespace velmora
