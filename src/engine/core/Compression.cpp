/*
 * Packs and unpacks xz and zlib data held in memory. Each public function sets up a coder on its
 * own stack and passes it to `RunLzma` or `RunZlib`, which gives it the whole input and cleans it
 * up. `Pump` owns the output, growing it chunk by chunk and calling the coder until it reports the
 * end or the limit is passed.
 */
#include "engine/core/Compression.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace velmora::Compression {
namespace {

constexpr size_t chunk = size_t{64} << 10;
constexpr int lzmaPreset = 6;

/// Runs a stream coder that reads `input` whole and appends to its output in chunks. `step` answers true at the end.
template <class Step>
std::string Pump(size_t limit, Step step) {
    std::string output;
    for (bool finished = false; !finished;) {
        const size_t offset = output.size();
        // Output may reach one byte past the limit, which tells data that just fits from data that
        // is too long. With a limit of 100 the first room is 101 bytes: 100 bytes finish and pass,
        // 101 fail the check after the loop, and longer data fails here on the second round.
        if (offset >= limit + 1)
            throw std::runtime_error("the data unpacks to more than the limit");
        output.resize(offset + std::min(chunk, limit + 1 - offset));
        size_t produced = 0;
        finished = step(reinterpret_cast<uint8_t*>(output.data() + offset), output.size() - offset, produced);
        // Cuts off the unused room, so the next round appends right behind the real bytes.
        output.resize(offset + produced);
    }
    if (output.size() > limit)
        throw std::runtime_error("the data unpacks to more than the limit");
    return output;
}

std::string RunLzma(lzma_stream& stream, std::string_view input, size_t limit) {
    // Owns no memory for the stream itself; it only makes `lzma_end` run on return and on a throw.
    // The stream must already be initialised.
    const std::unique_ptr<lzma_stream, void (*)(lzma_stream*)> ending(&stream, lzma_end);
    stream.next_in = reinterpret_cast<const uint8_t*>(input.data());
    stream.avail_in = input.size();
    return Pump(limit, [&](uint8_t* out, size_t room, size_t& produced) {
        stream.next_out = out;
        stream.avail_out = room;
        const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
        produced = room - stream.avail_out;
        if (result != LZMA_OK && result != LZMA_STREAM_END)
            throw std::runtime_error("the xz data is damaged");
        // The coder had room for output, yet wrote nothing and has no input left, so another call
        // could not get further. Without this check, cut-off data would not be told from damaged
        // data.
        if (result == LZMA_OK && produced == 0 && stream.avail_in == 0)
            throw std::runtime_error("the xz data ends early");
        return result == LZMA_STREAM_END;
    });
}

std::string RunZlib(z_stream& stream, std::string_view input, size_t limit, bool packing) {
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, packing ? deflateEnd : inflateEnd);
    // zlib declares its input pointer without const, but does not write through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    return Pump(limit, [&](uint8_t* out, size_t room, size_t& produced) {
        stream.next_out = out;
        stream.avail_out = static_cast<uInt>(room);
        const int result = packing ? deflate(&stream, Z_FINISH) : inflate(&stream, Z_FINISH);
        produced = room - stream.avail_out;
        // `Z_BUF_ERROR` is no failure here: with `Z_FINISH`, `inflate` gives it when the room
        // fills before the stream ends, and the next chunk carries on.
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            throw std::runtime_error("the zlib data is damaged");
        // No progress before the end means the input ran out. A last call that writes nothing but
        // reports the end is fine, as when the data exactly filled the previous chunk.
        if (result != Z_STREAM_END && produced == 0)
            throw std::runtime_error("the zlib data ends early");
        return result == Z_STREAM_END;
    });
}

} // namespace

std::string LzmaCompress(std::string_view bytes) {
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_easy_encoder(&stream, lzmaPreset, LZMA_CHECK_CRC64) != LZMA_OK)
        throw std::runtime_error("cannot start the xz encoder");
    // Data that does not compress comes out slightly larger than it went in, so the limit is the
    // library's bound and not the input's size.
    return RunLzma(stream, bytes, lzma_stream_buffer_bound(bytes.size()));
}

std::string LzmaDecompress(std::string_view packed, size_t limit) {
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_stream_decoder(&stream, UINT64_MAX, 0) != LZMA_OK)
        throw std::runtime_error("cannot start the xz decoder");
    return RunLzma(stream, packed, limit);
}

std::string Deflate(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot start the zlib encoder");
    // `deflateBound` reads the settings of the stream, so it has to follow `deflateInit`.
    return RunZlib(stream, bytes, deflateBound(&stream, static_cast<uLong>(bytes.size())), true);
}

std::string Inflate(std::string_view packed, size_t limit) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw std::runtime_error("cannot start the zlib decoder");
    return RunZlib(stream, packed, limit, false);
}

} // namespace velmora::Compression
