/*
 * Plays a short silent clip, once and looped, with a working audio driver and without one, and
 * expects the same answers from both.
 */
#include "engine/assets/content.h"
#include "engine/audio/audio.h"
#include "engine/storage/temporary_folder.h"
#include "support/engine_test.h"

#include <fstream>

namespace lanternook {
namespace {

/// The parameter is the driver to open: "dummy" mixes into nothing, and "none" does not exist.
class AudioTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    AudioTest() {
        // One second of 16-bit mono at 8000 Hz.
        constexpr char Header[] = "RIFF\xa4\x3e\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0"
                                  "data\x80\x3e\0\0";
        std::filesystem::create_directory(_content / "audio");
        // The length is given because the header contains zero bytes; the minus one leaves out the
        // literal's terminator. 8000 samples of two bytes make the 16'000 that follow.
        std::ofstream(_content / "audio/purr.wav").write(Header, sizeof Header - 1) << std::string(16'000, '\0');
        Content::SetFolder(_content.Path());
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        Audio::OpenDevice();
    }

    TemporaryFolder _content;
    const AudioClip _purr{"purr"};
};

TEST_P(AudioTest, PlaysByTheClock) {
    AudioPlayer once;
    AudioPlayer music;
    once.Play(_purr);
    music.PlayLooped(_purr);
    // Playback must go on although the game's time stands still.
    Time::SetScale(0);
    Wait(0.5f);

    once.Pause();
    once.Pause();
    Wait(2);
    EXPECT_FALSE(once.IsPlaying());
    once.UnPause();
    // The pause doesn't count: 0.5 + 0.4 seconds is still within the clip, and another 0.2 passes
    // its end.
    Wait(0.4f);
    EXPECT_TRUE(once.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(once.IsPlaying());

    EXPECT_TRUE(music.IsPlaying());
    music.Pause();
    music.Stop();
    // Stopping also ends the pause, so there is nothing to resume.
    music.UnPause();
    EXPECT_FALSE(music.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, AudioTest, testing::Values("dummy", "none"));

} // namespace
} // namespace lanternook
