/*
 * Turns an Ogg file in memory into RGBA pictures with libogg and libtheora. OggReader feeds in the
 * bytes and hands out packets; State reads the headers from it, which also settles the stream to
 * follow, and then owns the decoder. Next pushes one packet into the decoder, and CopyPixels
 * converts the picture the decoder holds, so the two may be called at different rates.
 */
#include "engine/video/TheoraStream.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace velmora {
namespace {

constexpr size_t readChunk = 4096;
constexpr int headerPackets = 3;
/// Pictures beyond this in either direction are refused, since each player keeps one in memory twice.
constexpr ogg_uint32_t largestSide = 4096;

/// Walks the packets of one logical stream of an Ogg file in memory.
class OggReader {
public:
    explicit OggReader(std::string_view file) : bytes(file) { ogg_sync_init(&sync); }
    // A copy would share libogg's buffers, and both destructors would free them.
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;
    ~OggReader() {
        if (hasStream)
            ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    /// The next packet of the chosen stream; before one is chosen, the first packet of every new stream.
    bool NextPacket(ogg_packet& packet) {
        for (;;) {
            // Packets left from earlier pages go first. The packet points into libogg's memory, so
            // it must be used before the next call.
            if (hasStream && ogg_stream_packetout(&stream, &packet) == 1)
                return true;
            ogg_page page;
            if (!NextPage(page))
                return false;
            // Until Choose is called, the opening page of another stream replaces the one being
            // tried, so a sound stream that comes first is dropped when the video's page arrives.
            if (!chosen && ogg_page_bos(&page)) {
                if (hasStream)
                    ogg_stream_clear(&stream);
                ogg_stream_init(&stream, ogg_page_serialno(&page));
                hasStream = true;
            }
            // Pages carrying another serial number are turned down by libogg, which is how the
            // sound is passed over.
            if (hasStream)
                ogg_stream_pagein(&stream, &page);
        }
    }
    /// Keeps to the stream of the last packet from now on.
    void Choose() { chosen = true; }

private:
    bool NextPage(ogg_page& page) {
        while (ogg_sync_pageout(&sync, &page) != 1) {
            if (offset >= bytes.size())
                return false;
            const size_t size = std::min(readChunk, bytes.size() - offset);
            char* buffer = ogg_sync_buffer(&sync, static_cast<long>(size));
            std::memcpy(buffer, bytes.data() + offset, size);
            ogg_sync_wrote(&sync, static_cast<long>(size));
            offset += size;
        }
        return true;
    }

    std::string_view bytes;
    size_t offset = 0;
    ogg_sync_state sync;
    ogg_stream_state stream;
    bool hasStream = false;
    bool chosen = false;
};

uint8_t Clamped(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

struct TheoraStream::State {
    explicit State(std::string_view bytes) : reader(bytes) {
        th_info_init(&info);
        th_comment_init(&comment);
        ReadHeaders();
        decoder = th_decode_alloc(&info, setup);
        if (!decoder)
            throw std::runtime_error("the Theora stream cannot be decoded");
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        if (decoder)
            th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    void ReadHeaders() {
        ogg_packet packet;
        int read = 0;
        // A foreign stream's first packet answers TH_ENOTFORMAT and is skipped; once a Theora
        // header has been accepted, an answer of 0 or less counts as damage. The loop stops right
        // after the third header, leaving the first picture's packet for Next.
        while (read < headerPackets && reader.NextPacket(packet)) {
            const int result = th_decode_headerin(&info, &comment, &setup, &packet);
            if (result > 0) {
                reader.Choose();
                ++read;
            } else if (read > 0 || result != TH_ENOTFORMAT) {
                throw std::runtime_error("the Theora headers are damaged");
            }
        }
        if (read < headerPackets || info.pic_width == 0 || info.pic_height == 0)
            throw std::runtime_error("the file holds no Theora video");
        if (info.pic_width > largestSide || info.pic_height > largestSide)
            throw std::runtime_error("the video is larger than the game can show");
    }

    OggReader reader;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    bool decoded = false;
};

TheoraStream::TheoraStream(std::string_view file) : bytes(file), state(std::make_unique<State>(file)) {}

TheoraStream::~TheoraStream() = default;

int TheoraStream::Width() const {
    return static_cast<int>(state->info.pic_width);
}

int TheoraStream::Height() const {
    return static_cast<int>(state->info.pic_height);
}

float TheoraStream::FramesPerSecond() const {
    const th_info& info = state->info;
    return info.fps_denominator == 0
               ? 0.f
               : static_cast<float>(info.fps_numerator) / static_cast<float>(info.fps_denominator);
}

bool TheoraStream::Next() {
    ogg_packet packet;
    if (!state->reader.NextPacket(packet))
        return false;
    ogg_int64_t granule = 0;
    const int result = th_decode_packetin(state->decoder, &packet, &granule);
    if (result == 0)
        state->decoded = true;
    // A damaged packet leaves the last picture in place, as a dropped one does.
    return true;
}

void TheoraStream::Rewind() {
    // A fresh State parses the headers again and starts a decoder without any earlier picture, so
    // CopyPixels gives zeros until Next decodes one.
    state = std::make_unique<State>(bytes);
}

void TheoraStream::CopyPixels(std::span<uint8_t> rgba) const {
    const int width = Width();
    const int height = Height();
    if (rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::invalid_argument("the pixel buffer is too small for the video");
    th_ycbcr_buffer planes;
    if (!state->decoded || th_decode_ycbcr_out(state->decoder, planes) != 0) {
        std::fill(rgba.begin(), rgba.end(), uint8_t{0});
        return;
    }
    const th_info& info = state->info;
    // Chroma is halved across for 4:2:2 and 4:2:0, and halved down for 4:2:0 only: there, luma row
    // 5 reads chroma row 2.
    const int chromaShiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int chromaShiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    // The planes cover the whole coded frame, whose sides are multiples of 16, so the visible
    // picture may start at an offset inside them.
    const int left = static_cast<int>(info.pic_x);
    const int top = static_cast<int>(info.pic_y);
    for (int row = 0; row < height; ++row) {
        const int y = top + row;
        const uint8_t* luma = planes[0].data + static_cast<ptrdiff_t>(y) * planes[0].stride;
        const uint8_t* blue = planes[1].data + static_cast<ptrdiff_t>(y >> chromaShiftY) * planes[1].stride;
        const uint8_t* red = planes[2].data + static_cast<ptrdiff_t>(y >> chromaShiftY) * planes[2].stride;
        // Rows are flipped: in a picture 240 high, row 0 lands in output row 239.
        uint8_t* out = rgba.data() + static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width) * 4;
        for (int column = 0; column < width; ++column, out += 4) {
            const int x = left + column;
            // The studio-range conversion of standard-definition video, in fixed point with 16 fractional bits.
            const int c = (luma[x] - 16) * 76309;
            const int d = blue[x >> chromaShiftX] - 128;
            const int e = red[x >> chromaShiftX] - 128;
            // Adding 32768, one half, rounds before the shift. With neutral chroma, luma 16 gives
            // 0 and luma 235 gives 255; luma 255 would give 278, which is why the results are
            // clamped.
            out[0] = Clamped((c + 104597 * e + 32768) >> 16);
            out[1] = Clamped((c - 25675 * d - 53279 * e + 32768) >> 16);
            out[2] = Clamped((c + 132201 * d + 32768) >> 16);
            out[3] = 255;
        }
    }
}

int TheoraStream::CountFrames(std::string_view file) {
    TheoraStream stream(file);
    ogg_packet packet;
    int frames = 0;
    // The constructor has read the headers already, so counting begins at the first picture. Empty
    // packets, which repeat the last picture, count too, as Next also answers true for them.
    while (stream.state->reader.NextPacket(packet))
        frames += th_packet_isheader(&packet) == 0 ? 1 : 0;
    return frames;
}

} // namespace velmora
