#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace velmora {

/// Decodes the Theora pictures of an Ogg file in memory, one after the other. Other streams in the file, such as its
/// sound, are passed over. Owned by the one who plays the clip; the bytes must outlive it.
class TheoraStream {
public:
    /// Throws `std::runtime_error` when the bytes hold no readable Theora stream.
    explicit TheoraStream(std::string_view bytes);
    TheoraStream(const TheoraStream&) = delete;
    TheoraStream& operator=(const TheoraStream&) = delete;
    ~TheoraStream();

    int Width() const;
    int Height() const;
    float FramesPerSecond() const;

    /// Decodes the next picture; false at the end of the stream.
    bool Next();
    /// Back to before the first picture.
    void Rewind();
    /// The last decoded picture, 8-bit RGBA, rows from the bottom up as textures take them.
    void CopyPixels(std::span<uint8_t> rgba) const;

    /// How many pictures the bytes hold, without decoding them.
    static int CountFrames(std::string_view bytes);

private:
    struct State;

    std::string_view bytes;
    std::unique_ptr<State> state;
};

} // namespace velmora
