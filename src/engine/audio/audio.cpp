/*
 * Plays clips through SDL_mixer while keeping its own account of what is playing. Each
 * `AudioPlayer` works out from the clock and the clip's length when its sound ends, so its answers
 * are the same with or without a device. The mixer is reached through a tag: `StartChannel` puts
 * the player's tag on a free channel, and `WithChannel` finds that channel again to stop, pause or
 * resume it. Lengths and samples are cached by clip name in one global state.
 */
#include "engine/audio/audio.h"

#include "engine/assets/content.h"
#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <limits>
#include <map>

namespace lanternook {
namespace {

constexpr int SampleRate = 44'100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int MixerChannels = 16;
constexpr int NoChannel = -1;

using Samples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

struct AudioState {
    ~AudioState() {
        // The chunks must be freed while the mixer is still open; left to the member's own
        // destructor, they would go after `Mix_CloseAudio`.
        samples.clear();
        if (isOpen) {
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool isOpen = false;
    int lastTag = 0;
    std::map<std::string, float> lengths;
    std::map<std::string, Samples> samples;
    Signal<const AudioClip&> played;
};

std::string PathOf(const AudioClip& clip) {
    return Content::Path("audio/" + clip.name + ".wav");
}

float ReadLength(const AudioClip& clip) {
    SDL_AudioSpec form{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(PathOf(clip).c_str(), &form, &data, &bytes)) {
        Console::Error(Format("The sound {} cannot be read: {}", clip.name, SDL_GetError()));
        return 0;
    }
    SDL_FreeWAV(data);
    // Bytes per second: 44100 samples of 2 channels at 16 bits make 176400, so 352800 bytes last 2
    // seconds.
    const int bytesPerSecond = form.freq * form.channels * SDL_AUDIO_BITSIZE(form.format) / 8;
    return static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
}

Mix_Chunk* SamplesOf(const AudioClip& clip) {
    auto& samples = Global<AudioState>().samples;
    // A failed load is kept as a null pointer, so it is not tried again.
    if (!samples.contains(clip.name))
        samples.emplace(clip.name, Samples(Mix_LoadWAV(PathOf(clip).c_str()), Mix_FreeChunk));
    return samples.at(clip.name).get();
}

void StartChannel(int tag, const AudioClip& clip, float volume, bool isLooped) {
    // -1 asks for a free channel of whatever tag. When all are busy the new sound is dropped,
    // though its player still counts as playing.
    const int channel = Mix_GroupAvailable(-1);
    Mix_Chunk* const samples = SamplesOf(clip);
    if (channel == NoChannel || !samples)
        return;
    Mix_GroupChannel(channel, tag);
    Mix_Volume(channel, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, samples, isLooped ? -1 : 0);
}

void WithChannel(int tag, auto operation) {
    // `Mix_GroupNewer` looks only at channels still in use, paused ones included, so a sound that
    // has run out yields `NoChannel`.
    if (const int channel = Global<AudioState>().isOpen ? Mix_GroupNewer(tag) : NoChannel; channel != NoChannel)
        operation(channel);
}

double Now() {
    return Time::Elapsed(Clock::Unscaled);
}

} // namespace

float AudioClip::Length() const {
    auto& lengths = Global<AudioState>().lengths;
    if (!lengths.contains(name))
        lengths.emplace(name, ReadLength(*this));
    return lengths[name];
}

void Audio::OpenDevice() {
    auto& audio = Global<AudioState>();
    audio.isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                   Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0;
    if (audio.isOpen)
        Mix_AllocateChannels(MixerChannels);
    else
        Console::Log(Format("Playing without sound: {}", SDL_GetError()));
}

void Audio::SetMuted(bool isMuted) {
    if (Global<AudioState>().isOpen)
        Mix_MasterVolume(isMuted ? 0 : MIX_MAX_VOLUME);
}

Signal<const AudioClip&>& Audio::Played() {
    return Global<AudioState>().played;
}

AudioPlayer::AudioPlayer() : _tag(++Global<AudioState>().lastTag) {}

AudioPlayer::~AudioPlayer() {
    Stop();
}

void AudioPlayer::Start(const AudioClip& clip, float volume, bool isLooped) {
    // Without this the earlier sound would play on in its channel under the same tag.
    Stop();
    _endsAt = isLooped ? std::numeric_limits<double>::infinity() : Now() + clip.Length();
    if (Global<AudioState>().isOpen)
        StartChannel(_tag, clip, volume, isLooped);
    Audio::Played()(clip);
}

void AudioPlayer::Stop() {
    _endsAt = 0;
    _leftWhenPaused = 0;
    WithChannel(_tag, Mix_HaltChannel);
}

void AudioPlayer::Pause() {
    if (!IsPlaying())
        return;
    // Ending at 12 and paused at 9.5 leaves 2.5; resumed at 20, the clip ends at 22.5. A looped
    // clip keeps infinity throughout. The zero left in `_endsAt` makes a second `Pause` return
    // early and so spares the remainder.
    _leftWhenPaused = std::exchange(_endsAt, 0) - Now();
    WithChannel(_tag, Mix_Pause);
}

void AudioPlayer::UnPause() {
    if (_leftWhenPaused == 0)
        return;
    _endsAt = Now() + std::exchange(_leftWhenPaused, 0);
    WithChannel(_tag, Mix_Resume);
}

bool AudioPlayer::IsPlaying() const {
    return Now() < _endsAt;
}

} // namespace lanternook
