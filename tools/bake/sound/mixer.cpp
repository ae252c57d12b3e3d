/*
 * Turns a parsed score into finished audio, with one channel for an effect and two for a loop.
 * Notes are summed into the channels, then each channel gets its reverberation, and only then is
 * it wrapped or faded, so that the echoes wrap or fade along with the notes. Loudness comes last
 * because the steps before it change the level.
 */
#include "bake/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

using std::numbers::pi;

// Seconds kept past the end of a loop for notes and echoes to ring in. What rings longer is cut
// off.
constexpr double LoopOverhang = 10;
constexpr double FadingShare = 0.35;
constexpr double HighestPeak = 0.7;
/// About the time over which the ear sums a short sound.
constexpr double LoudnessWindow = 0.1;

void AddNote(Audio& audio, const Note& note) {
    const Samples played = Play(*note.instrument, note.tone);
    const std::size_t start = SampleCount(note.start);
    // Equal-power panning: the squares of the two gains add up to 1. A pan of -1 gives 1 and 0, a
    // pan of 0 gives 0.71 to each side.
    const double angle = (note.pan + 1) * pi / 4;
    for (std::size_t side = 0; side < audio.size(); ++side) {
        const auto level = static_cast<float>(note.level * (side == 0 ? std::cos(angle) : std::sin(angle)));
        for (std::size_t at = 0; at < played.size() && start + at < audio[side].size(); ++at) {
            audio[side][start + at] += played[at] * level;
        }
    }
}

/// Schroeder's reverberator: parallel echoes that dull as they repeat, smeared by all-pass filters. `spread` lengthens
/// each delay, so that the two ears hear different rooms.
Samples Reverberation(const Samples& dry, std::size_t spread) {
    constexpr float Feedback = 0.8f;
    constexpr float Dulling = 0.4f;
    constexpr float EchoLevel = 0.09f;
    constexpr float Smear = 0.6f;

    Samples wet(dry.size());
    for (const std::size_t delay : {1103, 1201, 1297, 1381, 1459, 1543, 1627, 1741}) {
        Samples line(delay + spread);
        float dulled = 0;
        for (std::size_t at = 0; at < dry.size(); ++at) {
            float& echo = line[at % line.size()];
            wet[at] += echo * EchoLevel;
            // Mixes 0.6 of the echo with 0.4 of the last dulled value, a low-pass that takes more
            // treble on each trip. Feedback below 1 makes the echoes die out.
            dulled = std::lerp(echo, dulled, Dulling);
            echo = dry[at] + dulled * Feedback;
        }
    }
    for (const std::size_t delay : {563, 431, 227}) {
        Samples line(delay + spread);
        for (std::size_t at = 0; at < wet.size(); ++at) {
            float& held = line[at % line.size()];
            const float fed = wet[at] + held * Smear;
            wet[at] = held - fed * Smear;
            held = fed;
        }
    }
    return wet;
}

void AddRoom(Samples& samples, double amount, std::size_t side) {
    constexpr std::size_t EarSpread = 29;
    const Samples wet = Reverberation(samples, side * EarSpread);
    for (std::size_t at = 0; at < samples.size(); ++at) {
        samples[at] += wet[at] * static_cast<float>(amount);
    }
}

// Adds what lies past `length` onto the start, going round more than once if need be: with a
// length of 4, sample 9 lands on 1. The length must not be 0.
void WrapRound(Samples& samples, std::size_t length) {
    for (std::size_t at = length; at < samples.size(); ++at) {
        samples[at % length] += samples[at];
    }
    samples.resize(length);
}

void FadeOut(Samples& samples) {
    const double length = static_cast<double>(samples.size()) * FadingShare;
    for (std::size_t left = 0; static_cast<double>(left) < length; ++left) {
        // Counts back from the end: the last sample is multiplied by 0, one halfway through the
        // fade by 0.5.
        samples.rbegin()[left] *= static_cast<float>(1 - std::cos(pi * static_cast<double>(left) / length)) / 2;
    }
}

double LoudestRms(const Samples& samples) {
    const std::size_t window = SampleCount(LoudnessWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t at = 0; at < samples.size(); ++at) {
        // A running sum: a sample enters as the one a whole window earlier leaves. A sound shorter
        // than the window is still divided by all of it, so it counts as quieter.
        energy += std::pow(samples[at], 2) - (at < window ? 0 : std::pow(samples[at - window], 2));
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void SetLoudness(Audio& audio, double decibels) {
    double rms = 0;
    double peak = 0;
    for (const Samples& channel : audio) {
        const auto [lowest, highest] = std::ranges::minmax(channel);
        peak = std::max<double>({peak, -lowest, highest});
        rms = std::max(rms, LoudestRms(channel));
    }
    // One gain for both channels keeps their balance. For -20 dB and an RMS of 0.2 it is 0.5,
    // unless that would lift the peak above HighestPeak.
    const auto gain = static_cast<float>(std::min(std::pow(10, decibels / 20) / rms, HighestPeak / peak));
    for (Samples& channel : audio) {
        for (float& sample : channel) {
            sample *= gain;
        }
    }
}

} // namespace

Audio Perform(const Score& score) {
    Audio audio(score.isLoop ? 2 : 1, Samples(SampleCount(score.seconds + (score.isLoop ? LoopOverhang : 0))));
    for (const Note& note : score.notes) {
        AddNote(audio, note);
    }
    for (std::size_t side = 0; side < audio.size(); ++side) {
        AddRoom(audio[side], score.room, side);
        if (score.isLoop) {
            WrapRound(audio[side], SampleCount(score.seconds));
        } else {
            FadeOut(audio[side]);
        }
    }
    SetLoudness(audio, score.loudness);
    return audio;
}

} // namespace bake
