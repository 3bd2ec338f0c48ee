/*
 * Encodes a tiny Theora clip in memory, stores it as game content and plays it through the engine
 * to check what the player shows and when. The pictures carry their own index as a brightness, so
 * a decoded pixel tells which picture is on screen and whether it is upright. EncodeClip() makes
 * the file; the fixture's constructor writes it before Player() spawns an object that refers to
 * it. Tests then step the engine and compare Frame(), Pixels(), the target texture and the
 * counters that the player's two events raise. The drawing test goes one stage further and reads
 * the colours back from a rendered frame.
 */
#include "engine/video/VideoPlayer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoClip.h"
#include "support/DrawingTest.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>
#include <theora/theoraenc.h>

namespace velmora {
namespace {

constexpr int pictureWidth = 40;
constexpr int pictureHeight = 30;
constexpr int framesPerSecond = 24;
constexpr int frameCount = 12;

/// The brightness of the upper half of picture `index`.
int TopLuma(int index) {
    // Runs from 60 for picture 0 to 192 for picture 11, inside the studio range of 16 to 235.
    // Neighbours differ by 12, about 14 grey levels after expansion to RGB, which is more than the
    // tolerance of 10 in ExpectNear(), so being one picture off fails.
    return 60 + index * 12;
}

/// Studio-range luma and chroma of pure red and pure blue, which the lower half shows side by side.
struct Ycc {
    uint8_t y, cb, cr;
};
constexpr Ycc red{81, 90, 240};
constexpr Ycc blue{41, 240, 110};
// Both splits are measured in luma samples from the top left and must stay even, because the
// chroma planes halve them.
constexpr int splitRow = 16;
constexpr int splitColumn = 16;

/// A small Ogg Theora clip, made here with the encoder: each picture tells its index by the brightness of its upper
/// half, above a red and a blue patch.
std::string EncodeClip() {
    th_info info;
    th_info_init(&info);
    // Theora codes whole 16 by 16 blocks, so the coded frame is 48 by 32 and the 40 by 30 picture
    // is a crop of it. The player must report the picture size, not this one.
    info.frame_width = 48;
    info.frame_height = 32;
    info.pic_width = pictureWidth;
    info.pic_height = pictureHeight;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    // The top of the encoder's 0 to 63 scale, to keep compression error within the colour
    // tolerance.
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_comment comment;
    th_comment_init(&comment);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);

    std::string file;
    ogg_page page;
    // Takes either ogg_stream_flush or ogg_stream_pageout, which share a signature and return zero
    // once no page is ready.
    const auto writePages = [&](int (*next)(ogg_stream_state*, ogg_page*)) {
        while (next(&stream, &page) > 0) {
            file.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
            file.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
        }
    };
    ogg_packet packet;
    // Hands out the header packets one by one until it returns zero. The first must have a page to
    // itself, hence the flush after it alone.
    for (bool first = true; th_encode_flushheader(encoder, &comment, &packet) > 0; first = false) {
        ogg_stream_packetin(&stream, &packet);
        if (first)
            writePages(ogg_stream_flush);
    }
    // Closes the header pages, so that picture data begins on a fresh page.
    writePages(ogg_stream_flush);

    // Chroma has half the luma size both ways, 24 by 16 for 4:2:0. The value 128 is neutral and
    // leaves the upper half grey.
    std::vector<uint8_t> luma(48 * 32), cb(24 * 16, 128), cr(24 * 16, 128);
    for (int row = splitRow / 2; row < 16; ++row)
        for (int column = 0; column < 24; ++column) {
            const Ycc colour = column < splitColumn / 2 ? red : blue;
            cb[static_cast<size_t>(row * 24 + column)] = colour.cb;
            cr[static_cast<size_t>(row * 24 + column)] = colour.cr;
        }
    // Only luma changes from picture to picture. In picture 2 the upper rows hold 84, while row 20
    // holds 81 at column 5 and 41 at column 20.
    for (int index = 0; index < frameCount; ++index) {
        for (int row = 0; row < 32; ++row)
            for (int column = 0; column < 48; ++column)
                luma[static_cast<size_t>(row * 48 + column)] =
                    static_cast<uint8_t>(row < splitRow ? TopLuma(index) : (column < splitColumn ? red : blue).y);
        // Each plane is width, height, stride and data, in the order Y, Cb, Cr. The planes only
        // point into the vectors.
        th_ycbcr_buffer planes{{48, 32, 48, luma.data()}, {24, 16, 24, cb.data()}, {24, 16, 24, cr.data()}};
        th_encode_ycbcr_in(encoder, planes);
        // Packets are drained after each picture. The flag on the last one marks the end of the
        // stream.
        while (th_encode_packetout(encoder, index == frameCount - 1, &packet) > 0) {
            ogg_stream_packetin(&stream, &packet);
            // Gives a page only when enough data has gathered; the flush after the loop writes the
            // remainder.
            writePages(ogg_stream_pageout);
        }
    }
    writePages(ogg_stream_flush);
    ogg_stream_clear(&stream);
    th_comment_clear(&comment);
    th_encode_free(encoder);
    th_info_clear(&info);
    return file;
}

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() { WriteContent("Video/Count.ogv", EncodeClip()); }

    // The fields are spliced into the component's JSON object, so a caller can add settings such
    // as a loop. The handlers are attached before the player is returned, so a later Play() is
    // counted from its start.
    VideoPlayer& Player(std::string_view fields = R"("clip": "Video/Count")") {
        VideoPlayer& player =
            *Spawn(fmt::format(R"({{"name": "screen", "VideoPlayer": {{{}}}}})", fields)).Get<VideoPlayer>();
        player.onPrepared.Add([this] { ++prepared; });
        player.onFinished.Add([this] { ++finished; });
        return player;
    }

    /// A pixel, counting rows from the bottom.
    static std::array<int, 4> Pixel(const VideoPlayer& player, int column, int row) {
        // Four bytes per pixel, rows without padding: the top left pixel, column 0 and row 29,
        // starts at byte (29 * 40 + 0) * 4 = 4640.
        const auto pixel = player.Pixels().subspan(static_cast<size_t>((row * pictureWidth + column) * 4), 4);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
    static void ExpectNear(std::array<int, 4> actual, std::array<int, 4> expected, std::string_view what) {
        for (size_t channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(actual[channel], expected[channel], 10) << what << " channel " << channel;
    }

    int prepared = 0;
    int finished = 0;
};

TEST_F(VideoPlayerTest, ClipsKnowTheirSizeRateAndLength) {
    const auto clip = Assets::Load<VideoClip>("Video/Count");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Width(), pictureWidth);
    EXPECT_EQ(clip->Height(), pictureHeight);
    EXPECT_EQ(clip->FramesPerSecond(), static_cast<float>(framesPerSecond));
    EXPECT_EQ(clip->FrameCount(), frameCount);
    // 12 pictures at 24 per second last half a second.
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);

    WriteContent("Video/Sound.ogv", "OggS\0\0 not a video");
    EXPECT_FALSE(Assets::TryLoad<VideoClip>("Video/Sound"));
    EXPECT_TRUE(errors.Take("Video/Sound.ogv"));
}

TEST_F(VideoPlayerTest, PlaysEveryPictureInTurnAndFinishesOnce) {
    VideoPlayer& player = Player();
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.Frame(), 0) << "the first picture is there at once";
    ASSERT_EQ(player.Pixels().size(), static_cast<size_t>(pictureWidth * pictureHeight * 4));

    // Records a picture only when it differs from the last one seen, so several steps on the same
    // picture count once and a skipped picture leaves a gap in the list.
    std::vector<int64_t> seen{player.Frame()};
    while (player.IsPlaying() && seen.size() < 100) {
        Step();
        if (player.Frame() != seen.back())
            seen.push_back(player.Frame());
        // Expands studio range to full range: picture 0 gives (60 - 16) * 255 / 219 = 51 and
        // picture 11 gives 204.
        const int grey = (TopLuma(static_cast<int>(player.Frame())) - 16) * 255 / 219;
        ExpectNear(Pixel(player, 0, pictureHeight - 1), {grey, grey, grey, 255}, "top");
        ExpectNear(Pixel(player, 0, 0), {255, 0, 0, 255}, "lower left");
        ExpectNear(Pixel(player, pictureWidth - 1, 0), {0, 0, 255, 255}, "lower right");
    }
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(finished, 1);
    // The end is noticed on a step, so the time may be off by one sixtieth of a second, plus
    // rounding.
    EXPECT_NEAR(player.Time(), 0.5f, 1.f / 60.f + 1e-4f);
    Step(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player.Frame(), frameCount - 1) << "the last picture stays";

    player.Play();
    EXPECT_EQ(player.Frame(), 0) << "played again at its end, it starts over";
}

TEST_F(VideoPlayerTest, PicturesGoIntoTheTargetTexture) {
    VideoPlayer& player = Player();
    const AssetRef<Texture> given = Texture::Create(pictureWidth, pictureHeight);
    // A texture of the right size is filled in place and remains the caller's through Stop(). One
    // of 4 by 4 is swapped for a texture that the player makes, and that one is dropped on Stop().
    player.targetTexture = given;
    player.Play();
    StepSeconds(0.25f);
    EXPECT_EQ(player.targetTexture, given);
    EXPECT_TRUE(std::ranges::equal(given->GetPixels(), player.Pixels()));

    player.Stop();
    EXPECT_EQ(player.targetTexture, given) << "a given texture stays";
    player.targetTexture = Texture::Create(4, 4);
    player.Play();
    ASSERT_TRUE(player.targetTexture);
    EXPECT_EQ(player.targetTexture->Width(), pictureWidth) << "one of another size is replaced";
    player.Stop();
    EXPECT_FALSE(player.targetTexture) << "the one that the player made is let go";
}

/// The video on a square that fills the screen, drawn.
class VideoDrawingTest : public DrawingTest {};

TEST_F(VideoDrawingTest, APlayingVideoIsDrawnUpright) {
    WriteContent("Video/Count.ogv", EncodeClip());
    VideoPlayer& player = *Spawn(R"({"name": "screen", "VideoPlayer": {"clip": "Video/Count"}})").Get<VideoPlayer>();
    // Play() comes before the material is set up, because the material is given whichever texture
    // the player holds at that moment.
    player.Play();
    AddCamera();
    AssetRef<Material> material = Unlit(Color(1.f, 1.f, 1.f, 1.f));
    material->SetTexture("_MainTex", player.targetTexture);
    Show(Square(), material, {0.f, 0.f, 2.f});
    const Image picture = DrawFrame();
    Keep(picture, "video-first-picture");
    // The patches are expected at row 20 and the grey at row 110, so a flipped picture would fail
    // all three checks.
    EXPECT_TRUE(NearColor(picture.GetPixel(10, 20), Color(1.f, 0.f, 0.f, 1.f), 0.05f));
    EXPECT_TRUE(NearColor(picture.GetPixel(60, 20), Color(0.f, 0.f, 1.f, 1.f), 0.05f));
    const float grey = static_cast<float>(TopLuma(0) - 16) / 219.f;
    EXPECT_TRUE(NearColor(picture.GetPixel(36, 110), Color(grey, grey, grey, 1.f), 0.05f));
}

TEST_F(VideoPlayerTest, LoopsPausesStopsAndNeverDecodesMoreThanIsDue) {
    VideoPlayer& player = Player(R"("clip": "Video/Count", "loop": true)");
    player.Play();
    // Two whole rounds of 0.5 seconds raise the finish twice; the remaining 0.25 seconds at 24 per
    // second lead to picture 6.
    StepSeconds(1.25f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(player.Frame(), 6);

    player.Pause();
    StepSeconds(1.f);
    EXPECT_EQ(player.Frame(), 6);
    player.Play();
    EXPECT_EQ(player.Frame(), 6) << "resumed where it paused";

    // A frame that took half a second still decodes only a few pictures.
    engine->Step(0.5f);
    // Twelve pictures are due after 0.5 seconds, but the player stops at its cap. The sum names a
    // picture of this clip only while the cap is at most 5, as the last index is 11.
    EXPECT_EQ(player.Frame(), 6 + VideoPlayer::mostPicturesPerFrame);

    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // Without a picture the index is -1 and the pixels are empty, so a stopped player can be told
    // from one that shows picture 0.
    EXPECT_EQ(player.Frame(), -1);
    EXPECT_TRUE(player.Pixels().empty());

    player.Play();
    player.Object().SetActive(false);
    EXPECT_FALSE(player.IsPlaying()) << "switched off";
}

} // namespace
} // namespace velmora
