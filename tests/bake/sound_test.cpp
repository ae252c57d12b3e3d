/*
 * Measures baked sounds as numbers: Baked reads the samples of a WAV file, Peak gives their
 * largest swing and Levels their loudness over time, and the tests hold these against limits. The
 * score tests need no baked files, as they parse short scores written in place and check the sound
 * or the error that results.
 */
#include "bake/common/files.h"
#include "bake/sound/mixer.h"

#include <cstring>
#include <gmock/gmock.h>
#include <numeric>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::vector<std::string> Effects{"click",
                                       "levelcompleted",
                                       "catfound",
                                       "missclick",
                                       "endgame_failpopup",
                                       "endgame_hintclaim",
                                       "endgame_progressbarfill",
                                       "item_collect",
                                       "hint_used",
                                       "slide_in",
                                       "slide_out",
                                       "tada",
                                       "catdisappear",
                                       "dailylevel_failpopup",
                                       "rocket_hit",
                                       "rocket_fly",
                                       "cat_progress_fill",
                                       "cat_claim",
                                       "fw_click",
                                       "fw_claim",
                                       "fw_reward_claim",
                                       "subscription_popup_open",
                                       "minigame_cat"};

/// The first channel of a baked sound, with full scale at 1.
std::vector<double> Baked(const std::string& name) {
    constexpr std::size_t HeaderSize = 44;
    constexpr std::size_t FrameSizeAt = 32;
    const std::string bytes = ReadFile(Path(LANTERNOOK_BAKED) / "audio" / (name + ".wav"));
    std::vector<double> samples;
    // Steps by whole frames, whose size in bytes the header holds at offset 32. A 16-bit stereo
    // file has 4 there, so the second channel is skipped.
    for (std::size_t at = HeaderSize; at < bytes.size(); at += bytes[FrameSizeAt]) {
        std::int16_t sample = 0;
        // Copying the bytes avoids a misaligned read. It takes the machine's byte order to be the
        // file's, which is little-endian.
        std::memcpy(&sample, &bytes[at], sizeof sample);
        samples.push_back(sample / 32768.0);
    }
    return samples;
}

double Peak(std::span<const double> samples) {
    // Needs at least one sample, since the ranges functions have no answer for an empty range.
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

/// The level of each twentieth of a second, in decibels.
std::vector<double> Levels(const std::vector<double>& samples) {
    constexpr std::size_t Window = SampleRate / 20;
    std::vector<double> levels;
    for (std::size_t start = 0; start < samples.size(); start += Window) {
        const auto part = std::span(samples).subspan(start, std::min(Window, samples.size() - start));
        // Takes the mean square, so a steady 0.1 gives 0.01, or -20 dB. The 1e-9 keeps the
        // logarithm finite in pure silence. A short last window is still divided by the full
        // length and so reads quieter than it is.
        levels.push_back(10 * std::log10(std::inner_product(part.begin(), part.end(), part.begin(), 1e-9) / Window));
    }
    return levels;
}

TEST(Sound, EveryEffectIsUnclippedEvenlyLoudAndStartsAndEndsInSilence) {
    for (const std::string& name : Effects) {
        SCOPED_TRACE(name);
        const std::vector<double> samples = Baked(name);

        EXPECT_LT(Peak(samples), 0.72);
        // It is the loudest window that must lie between -23 and -13 dB, so quiet tails do not
        // count against an effect.
        EXPECT_NEAR(std::ranges::max(Levels(samples)), -18, 5);
        EXPECT_LT(Peak(std::span(samples).first(2)), 0.005);
        EXPECT_LT(Peak(std::span(samples).last(20)), 0.001);
    }
    EXPECT_LT(Baked("fw_click").size(), SampleCount(0.05));
}

TEST(Sound, TheMusicLoopsWithoutAClickOrAGap) {
    std::vector<double> samples = Baked("music");
    ASSERT_GE(samples.size(), SampleCount(60));
    EXPECT_LT(Peak(samples), 0.5);
    EXPECT_GT(std::ranges::min(Levels(samples)), -48);

    // A click is a kink: far more bend between neighbouring samples than the music has just before it.
    constexpr std::size_t Seam = 2000;
    // Brings the last 2000 samples to the front, so that the end of the music runs into its start
    // between indices 1999 and 2000, as it does when looping. The length asserted above makes sure
    // there are enough samples.
    std::rotate(samples.begin(), samples.end() - Seam, samples.end());
    std::vector<double> bends(Seam + 1);
    for (std::size_t at = 1; at <= Seam; ++at) {
        bends[at] = samples[at - 1] - 2 * samples[at] + samples[at + 1];
    }
    // The last two bends, at 1999 and 2000, are those that reach across the seam. The ones before
    // them show how much the music bends by itself.
    EXPECT_LE(Peak(std::span(bends).last(2)), 2 * Peak(std::span(bends).first(Seam - 1)));
}

TEST(Score, ANoteSoundsAtItsPitchAndOnItsStep) {
    // With steps of 0.25 s, two rests put the A4 at 0.5 s. The bar line takes no time.
    const Samples samples = Perform(ParseScore("length 1.5\nroom 0\nvoice a kalimba 0.25 1\na . | . A4")).front();

    EXPECT_EQ(std::ranges::max(std::span(samples).first(SampleCount(0.5))), 0);
    int cycles = 0;
    for (std::size_t at = SampleCount(0.75); at < SampleCount(1.25); ++at) {
        // Counts upward crossings of zero, one to a cycle. A4 is 440 Hz, so half a second holds
        // 220, give or take one cut off at the edges.
        cycles += samples[at - 1] < 0 && samples[at] >= 0;
    }
    EXPECT_NEAR(cycles, 220, 1);
}

TEST(Score, MistakesAreNamed) {
    // Each score has one mistake. In the last, three steps of 0.5 s make 1.5 s, which does not
    // fill the loop of 2.
    const std::pair<std::string, std::string> cases[]{
        {"length 1\nvoice a harp 0.1 1\na C5 H5", "line 3: \"H5\" is not a note"},
        {"length 1\nvoice a kazoo 0.1 1", "no instrument \"kazoo\""},
        {"length 1\nvoice a harp", "a value is missing"},
        {"length 1\nb C5", "neither a setting nor a voice"},
        {"voice a harp 0.1 1\na C5", "a length or a loop"},
        {"loop 2\nvoice a harp 0.5 1\na C5 - -", "a lasts 1.50 s"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { ParseScore(mistake.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

} // namespace
} // namespace bake
