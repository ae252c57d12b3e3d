#pragma once

#include <string>
#include <vector>

namespace bake {

inline constexpr int SampleRate = 44100;

/// One channel, with full scale at 1.
using Samples = std::vector<float>;

/// One or two channels of equal length.
using Audio = std::vector<Samples>;

constexpr std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * SampleRate);
}

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Audio& audio);

} // namespace bake
