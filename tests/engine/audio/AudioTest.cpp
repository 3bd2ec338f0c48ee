/*
 * Checks that sounds begin, wait, pause and end by the game clock, and that this holds with and
 * without an open device. The fixture encodes two tones in memory, one second and half a second
 * long, and writes them as content, so that sources spawned from JSON can load them by path. The
 * tests then step game time and ask the source for its state, so the clip lengths are what each
 * expected time is worked out from. A second suite built on the same fixture runs with the device
 * alone and looks at how the mixer shares out channels and the music stream.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Assets.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>

namespace velmora {
namespace {

// Used both to encode the tones and to check the imported clip. At this rate the half-second tone
// is 11025 samples long.
constexpr int sampleRate = 22050;

/// An Ogg Vorbis file of a quiet tone, made here so that the tests need no packaged sound.
std::string EncodeTone(float seconds) {
    vorbis_info info;
    // The order of these calls matters: the encoder state is built from the configured info, the
    // block from the encoder state. One channel is asked for here, which is what the import test
    // expects back.
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, sampleRate, 0.1f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string file;
    ogg_page page;
    // Drains pages with either of two libogg calls: ogg_stream_pageout gives a page once enough
    // data has gathered, ogg_stream_flush forces out what is waiting. The page only points into
    // the stream's own memory, so its bytes are copied before the next call.
    const auto writePages = [&](int (*next)(ogg_stream_state*, ogg_page*)) {
        while (next(&stream, &page) > 0) {
            file.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
            file.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
        }
    };
    ogg_packet header, commentHeader, codeHeader;
    // A Vorbis stream opens with exactly these three packets in this order, and a decoder cannot
    // start without them.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing here makes the sound begin on a page of its own, as Ogg Vorbis demands.
    writePages(ogg_stream_flush);

    const int total = static_cast<int>(std::lround(seconds * sampleRate));
    // The condition is <= so that one extra round runs with a count of 0. For 11025 samples that
    // is ten rounds of 1024, one of 785, then the empty round, which adds 1 to done and so ends
    // the loop.
    for (int done = 0; done <= total;) {
        const int count = std::min(1024, total - done);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int sample = 0; sample < count; ++sample)
                buffer[0][sample] = 0.2f * std::sin(static_cast<float>(done + sample) * 0.1f);
        }
        // A count of 0 tells the encoder that the input is over. It then hands out its last blocks
        // and marks the end of the stream, which the exact clip length depends on.
        vorbis_analysis_wrote(&dsp, count);
        done += count > 0 ? count : 1;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here, because the block goes through the bitrate manager and its
            // packets come out of vorbis_bitrate_flushpacket.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(ogg_stream_pageout);
            }
        }
    }
    writePages(ogg_stream_flush);
    // Torn down in reverse: the encoder state still refers to the info, so the info is cleared
    // last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

/// Runs each test without a sound device, and again with SDL's silent stand-in for one: the timing must not differ.
class AudioTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    // Runs before each test body, so both clips exist by the time a source names them. SDL reads
    // the driver name from the environment when it starts its audio, hence the variable is set
    // before the device is opened.
    AudioTest() {
        WriteContent("Audio/Second.ogg", EncodeTone(1.f));
        WriteContent("Audio/Half.ogg", EncodeTone(0.5f));
        if (GetParam()) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            EXPECT_TRUE(AudioMixer::Current().OpenDevice());
        }
    }

    // Puts the given fields inside the AudioSource of a new object. They replace the default as a
    // whole, so a caller who passes any must name the clip too. The reference lasts only as long
    // as the spawned object.
    AudioSource& Source(std::string_view fields = R"("clip": "Audio/Second")") {
        return *Spawn(fmt::format(R"({{"name": "speaker", "AudioSource": {{{}}}}})", fields)).Get<AudioSource>();
    }
};

TEST_P(AudioTest, ClipsImportByPathAndKnowTheirLength) {
    const auto clip = Assets::Load<AudioClip>("Audio/Second");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 1.f, 1e-3f);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), sampleRate);
    EXPECT_EQ(Assets::Load<AudioClip>("Audio/Second"), clip);

    // Both loads give nothing, but the file that exists and cannot be decoded must also leave an
    // error that names it.
    EXPECT_FALSE(Assets::TryLoad<AudioClip>("Audio/Missing"));
    WriteContent("Audio/Broken.ogg", "OggS but nothing more");
    EXPECT_FALSE(Assets::TryLoad<AudioClip>("Audio/Broken"));
    EXPECT_TRUE(errors.Take("Audio/Broken.ogg"));
}

TEST_P(AudioTest, PlayingFollowsTheGameClock) {
    struct Case {
        std::string_view fields;
        float playsThrough; ///< Still playing after this much game time.
        float endsBy;       ///< Over after this much.
    };
    // The end is the clip's length divided by its pitch: 1 s at pitch 2 lasts 0.5 s, at pitch 0.5
    // it lasts 2 s. Music is the exception and takes its full second even at pitch 2. A muted
    // source still uses up its time.
    const Case cases[] = {
        {R"("clip": "Audio/Second")", 0.95f, 1.f},
        {R"("clip": "Audio/Half")", 0.45f, 0.5f},
        {R"("clip": "Audio/Second", "pitch": 2)", 0.45f, 0.5f},
        {R"("clip": "Audio/Second", "pitch": 0.5)", 1.95f, 2.f},
        {R"("clip": "Audio/Second", "music": true, "volume": 0.3)", 0.95f, 1.f},
        {R"("clip": "Audio/Second", "music": true, "pitch": 2)", 0.95f, 1.f},
        {R"("clip": "Audio/Second", "mute": true)", 0.95f, 1.f},
        {R"("clip": "Audio/Second", "loop": true)", 5.f, 1e9f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fields);
        AudioSource& source = Source(test.fields);
        EXPECT_FALSE(source.IsPlaying());
        source.Play();
        EXPECT_TRUE(source.IsPlaying()) << "in the starting frame";
        StepSeconds(test.playsThrough);
        EXPECT_TRUE(source.IsPlaying());
        // The value 1e9 marks a sound without an end, so the looping case is only checked to be
        // playing after 5 s, five times its clip. For the others the end must fall in the short
        // rest, such as the 0.05 s from 0.95 to 1.
        if (test.endsBy < 1e9f) {
            StepSeconds(test.endsBy - test.playsThrough);
            EXPECT_FALSE(source.IsPlaying());
            EXPECT_FALSE(source.IsPaused());
        }
        source.Object().DestroyNow();
    }
}

TEST_P(AudioTest, PauseHoldsThePlaceAndPlayResumesIt) {
    AudioSource& source = Source();
    source.Play();
    StepSeconds(0.5f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    StepSeconds(3.f);
    // The three seconds spent paused must not count.
    EXPECT_NEAR(source.Time(), 0.5f, 0.02f);

    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Resumed at 0.5, this brings the sound to 0.95 of its one second, and the next 0.05 finishes
    // it.
    StepSeconds(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.05f);
    EXPECT_FALSE(source.IsPlaying());

    // Played again once over, or after its clip changed while paused, it starts from the beginning.
    source.Play();
    StepSeconds(0.5f);
    source.Pause();
    // The place kept from the longer clip, 0.5 s, would already be the end of this one.
    source.clip = Assets::Load<AudioClip>("Audio/Half");
    source.Play();
    EXPECT_NEAR(source.Time(), 0.f, 1e-6f);
    StepSeconds(0.5f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioTest, DelaysOneShotsAndStopping) {
    AudioSource& source = Source();
    // The wait counts as playing, so the whole takes 0.5 + 1 = 1.5 s, and the checks fall at 1.45
    // and 1.5.
    source.PlayDelayed(0.5f);
    EXPECT_TRUE(source.IsPlaying()) << "while it waits";
    StepSeconds(1.45f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.05f);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(Assets::Load<AudioClip>("Audio/Half"), 0.5f);
    EXPECT_FALSE(source.IsPlaying()) << "a one-shot leaves the source's state alone";
    EXPECT_EQ(source.ShotCount(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(source.ShotCount(), 0);

    // Stop ends the source's own sound and its one-shots together.
    source.Play();
    source.PlayOneShot(Assets::Load<AudioClip>("Audio/Half"));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.ShotCount(), 0);

    // With looping on, the clip cannot have ended by itself, so the switching off must be what
    // stops it.
    source.loop = true;
    source.Play();
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "switched off";
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "an inactive source cannot play";
}

TEST_P(AudioTest, SuspendingTheGameStopsTheClockOfEverySound) {
    AudioSource& source = Source();
    source.Play();
    StepSeconds(0.5f);
    // Unlike Pause on the source, this leaves IsPlaying true. The two seconds stepped meanwhile do
    // not count: 0.5 + 0.45 leaves 0.05 to play.
    engine->SetPaused(true);
    StepSeconds(2.f);
    EXPECT_TRUE(source.IsPlaying());
    engine->SetPaused(false);
    StepSeconds(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.05f);
    EXPECT_FALSE(source.IsPlaying());

    // What was paused before stays paused after.
    source.Play();
    source.PlayOneShot(Assets::Load<AudioClip>("Audio/Half"));
    // Pausing the source holds its one-shots as well, which is why the half-second shot is still
    // counted after two seconds and ends only once Play has resumed it.
    source.Pause();
    engine->SetPaused(true);
    engine->SetPaused(false);
    StepSeconds(2.f);
    EXPECT_TRUE(source.IsPaused());
    EXPECT_EQ(source.ShotCount(), 1);
    source.Play();
    StepSeconds(0.5f);
    EXPECT_EQ(source.ShotCount(), 0) << "resumed with its source";
}

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Dummy" : "None"; });

// A suite name of its own lets these tests be instantiated with true alone, since without a device
// there are no channels to ask about.
class AudioDeviceTest : public AudioTest {};

TEST_P(AudioDeviceTest, EffectsTakeChannelsAndOneMusicTakesTheStream) {
    AudioSource& effect = Source();
    AudioSource& first = Source(R"("clip": "Audio/Second", "music": true, "loop": true)");
    AudioSource& second = Source(R"("clip": "Audio/Half", "music": true)");
    AudioMixer& mixer = AudioMixer::Current();

    effect.Play();
    first.Play();
    EXPECT_GE(mixer.DeviceChannel(*effect.Sounding()), 0);
    EXPECT_TRUE(mixer.RendersMusic(*first.Sounding()));
    // There is one music stream, and the latest music to start takes it over. The earlier one goes
    // unheard but still counts as playing.
    second.Play();
    EXPECT_TRUE(mixer.RendersMusic(*second.Sounding()));
    EXPECT_FALSE(mixer.RendersMusic(*first.Sounding())) << "the later music is the one heard";
    EXPECT_TRUE(first.IsPlaying()) << "but the earlier one keeps its time";

    // The one-second effect runs out here, while the looping music goes on without the stream.
    StepSeconds(1.f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(first.IsPlaying());

    // A volume above 1 is cut down to 1.
    AudioListener::SetVolume(2.f);
    EXPECT_EQ(AudioListener::Volume(), 1.f);
}

INSTANTIATE_TEST_SUITE_P(Device, AudioDeviceTest, testing::Values(true), [](const auto&) { return "Dummy"; });

} // namespace
} // namespace velmora
