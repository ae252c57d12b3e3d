/*
 * Synthesises single notes. Play adds up the decaying sine partials of an instrument, then its
 * breath of filtered noise, and finally fades in the start of the whole. Partials and breath both
 * take their frequency from HertzAt, so glides and scoops bend them alike. Instruments are plain
 * entries in a table, found by name.
 */
#include "bake/sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fmt/format.h>
#include <map>
#include <numbers>
#include <random>

namespace bake {
namespace {

using std::numbers::pi;

constexpr double ConcertA = 440;
constexpr double HighestPartial = 12000;
/// After this many decay times a partial is more than 70 dB down.
constexpr double DecaysToSilence = 8.2;

// A partial is given by its ratio to the note's frequency, its level and its decay time in
// seconds. Close pairs beat against each other: at 440 Hz, the celesta's 1 and 1.002 differ by
// 0.88 Hz. The keys are views of literals, so they stay valid.
const std::map<std::string_view, Instrument> Instruments{
    {"marimba", {.partials = {{1, 1, 0.24}, {4, 0.22, 0.05}, {9.9, 0.05, 0.015}}}},
    {"kalimba", {.partials = {{1, 1, 0.55}, {2, 0.1, 0.25}, {3, 0.04, 0.12}, {6.2, 0.09, 0.03}}}},
    {"celesta", {.partials = {{1, 0.8, 0.6}, {1.002, 0.2, 0.7}, {2, 0.2, 0.3}, {4, 0.1, 0.14}, {6.8, 0.03, 0.04}}}},
    {"harp",
     {.partials = {{1, 1, 0.6}, {2, 0.42, 0.36}, {3, 0.2, 0.22}, {4, 0.08, 0.14}, {5, 0.05, 0.09}, {7, 0.02, 0.05}},
      .attack = 0.005}},
    {"pluck", {.partials = {{1, 1, 0.11}, {2, 0.5, 0.07}, {3, 0.25, 0.045}, {4, 0.12, 0.03}, {5, 0.06, 0.02}}}},
    {"bass", {.partials = {{1, 1, 0.6}, {2, 0.45, 0.35}, {3, 0.18, 0.2}}, .attack = 0.012, .release = 0.15}},
    {"pad",
     {.partials = {{1, 0.7, 9}, {1.004, 0.3, 9}, {1.997, 0.16, 7}, {2.005, 0.1, 7}, {3.003, 0.05, 5}},
      .attack = 0.7,
      .release = 0.45}},
    {"block", {.partials = {{1, 1, 0.018}, {2.57, 0.4, 0.01}, {4.2, 0.15, 0.005}}, .attack = 0.001}},
    {"bubble", {.partials = {{1, 1, 0.04}, {2, 0.14, 0.025}}, .scoop = 10}},
    {"mew",
     {.partials = {{1, 0.7, 1}, {2, 0.8, 0.3}, {3, 0.5, 0.16}, {4, 0.3, 0.1}, {5, 0.1, 0.07}},
      .attack = 0.06,
      .release = 0.035,
      .scoop = 5}},
    {"air", {.breath = 1}},
};

// Pitches count semitones as in MIDI, where 69 is the A at 440 Hz; 81 gives 880. Fractions are
// allowed, which glides rely on.
double Hertz(double pitch) {
    return ConcertA * std::exp2((pitch - 69) / 12);
}

// The pitch slides evenly to `endPitch` over the tone and stays there. The scoop starts that many
// semitones low and dies away: a mew begins 5 below and is still 1.8 below after 0.06 seconds.
// `tone.seconds` must be above zero, as it is a divisor.
double HertzAt(const Instrument& instrument, Tone tone, double time) {
    const double scoopSeconds = std::max(instrument.attack, 0.014);
    const double slid = std::lerp(tone.pitch, tone.endPitch, std::min(time / tone.seconds, 1.0));
    return Hertz(slid - instrument.scoop * std::exp(-time / scoopSeconds));
}

void AddPartial(Samples& samples, const Instrument& instrument, Instrument::Partial partial, Tone tone) {
    // Low notes ring longer: an octave below 440 Hz the decay is 2^0.4, or about 1.32, times as
    // long.
    const double decay = partial.decay * std::pow(ConcertA / Hertz(tone.pitch), 0.4);
    double seconds = decay * DecaysToSilence;
    if (instrument.release > 0) {
        // With a release, the sound is cut short after the tone ends; a bass note lasts at most
        // 0.15 * 8.2 = 1.23 seconds more. Without one, a partial rings out whatever the tone's
        // length.
        seconds = std::min(seconds, tone.seconds + instrument.release * DecaysToSilence);
    }
    const std::size_t count = SampleCount(seconds);
    samples.resize(std::max(samples.size(), count));

    // A shrinking, turning phasor costs one multiplication a sample; its rate is worked out once a block.
    constexpr std::size_t Block = 32;
    // Starts on the real axis, so the imaginary part that is heard begins at zero. The phasor
    // carries over from block to block, which keeps the wave unbroken when the pitch moves.
    std::complex<double> phasor = partial.level;
    for (std::size_t start = 0; start < count; start += Block) {
        const double time = static_cast<double>(start) / SampleRate;
        const double damping = 1 / decay + (instrument.release > 0 && time > tone.seconds ? 1 / instrument.release : 0);
        const double turn = 2 * pi * partial.ratio * HertzAt(instrument, tone, time);
        const std::complex<double> step = std::polar(std::exp(-damping / SampleRate), turn / SampleRate);
        for (std::size_t at = start; at < std::min(start + Block, count); ++at) {
            samples[at] += static_cast<float>(phasor.imag());
            phasor *= step;
        }
    }
}

/// Noise through two state-variable band-pass filters that follow the pitch.
void AddBreath(Samples& samples, const Instrument& instrument, Tone tone) {
    constexpr double Width = 0.6;
    constexpr double Level = 2.5;
    const std::size_t count = SampleCount(tone.seconds);
    samples.resize(std::max(samples.size(), count));

    // Seeded from the length, so the same tone gets the same noise in every run.
    std::minstd_rand noise(count);
    std::array<std::array<double, 2>, 2> filters{};
    for (std::size_t at = 0; at < count; ++at) {
        const double time = static_cast<double>(at) / SampleRate;
        const double tuning = 2 * std::sin(pi * HertzAt(instrument, tone, time) / SampleRate);
        double value = 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
        for (auto& [low, band] : filters) {
            // `low` is updated first and `band` then uses the new value. The second filter takes
            // the first one's band as its input, which narrows the noise further.
            low += tuning * band;
            band += tuning * (value - low - Width * band);
            value = band;
        }
        // Silent at both ends and loudest about 37% of the way through, where the inner power
        // reaches one half.
        const double swell = std::pow(std::sin(pi * std::pow(time / tone.seconds, 0.7)), 2);
        samples[at] += static_cast<float>(value * swell * instrument.breath * Level);
    }
}

} // namespace

const Instrument& InstrumentNamed(std::string_view name) {
    const auto found = Instruments.find(name);
    if (found == Instruments.end()) {
        throw std::runtime_error(fmt::format("there is no instrument \"{}\"", name));
    }
    return found->second;
}

Samples Play(const Instrument& instrument, Tone tone) {
    Samples samples;
    for (const Instrument::Partial& partial : instrument.partials) {
        // Judged by the higher end of a glide, so that no partial slides past the limit, which is
        // well below half the sample rate. At 1760 Hz the marimba keeps its partial at 7040 Hz and
        // loses the one at 17424.
        if (partial.ratio * Hertz(std::max(tone.pitch, tone.endPitch)) < HighestPartial) {
            AddPartial(samples, instrument, partial, tone);
        }
    }
    if (instrument.breath > 0) {
        AddBreath(samples, instrument, tone);
    }

    const std::size_t attack = SampleCount(instrument.attack);
    for (std::size_t at = 0; at < std::min(attack, samples.size()); ++at) {
        // A raised cosine from 0 to 1: the harp's attack is 220 samples, and sample 110 is halved.
        // With no attack the loop does not run, so nothing is divided by zero.
        samples[at] *= static_cast<float>(1 - std::cos(pi * static_cast<double>(at) / static_cast<double>(attack))) / 2;
    }
    return samples;
}

} // namespace bake
