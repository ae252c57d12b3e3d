/*
 * Packs samples into an uncompressed WAV file in memory, by nesting length-prefixed chunks inside
 * a RIFF chunk.
 */
#include "bake/sound/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {
namespace {

template <typename Integer>
void Append(std::string& bytes, std::uint64_t value) {
    for (std::size_t byte = 0; byte < sizeof(Integer); ++byte) {
        // Writes the lowest byte first, as WAV requires. Negative samples arrive wrapped to 64
        // bits, and their low bytes are still right: -1 becomes FF FF.
        bytes += static_cast<char>(value >> (8 * byte));
    }
}

std::string Chunk(const char* name, const std::string& body) {
    std::string bytes = name;
    Append<std::uint32_t>(bytes, body.size());
    return bytes + body;
}

} // namespace

std::string EncodeWav(const Audio& audio) {
    constexpr int Uncompressed = 1;
    constexpr int Bits = 16;
    const std::size_t frameBytes = audio.size() * Bits / 8;

    std::string format;
    Append<std::uint16_t>(format, Uncompressed);
    Append<std::uint16_t>(format, audio.size());
    Append<std::uint32_t>(format, SampleRate);
    Append<std::uint32_t>(format, SampleRate * frameBytes);
    Append<std::uint16_t>(format, frameBytes);
    Append<std::uint16_t>(format, Bits);

    std::string data;
    for (std::size_t frame = 0; frame < audio.front().size(); ++frame) {
        for (const Samples& channel : audio) {
            // Clamped first, since louder sums would wrap round. Channels alternate within a
            // frame, so all must be as long as the first.
            Append<std::int16_t>(data, std::lround(std::clamp(channel[frame], -1.0f, 1.0f) * INT16_MAX));
        }
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

} // namespace bake
