#pragma once

#include "engine/core/signal.h"

#include <string>

namespace lanternook {

/// The sound audio/<name>.wav of the content. It is read when first needed; one that cannot be read is logged and has
/// no length.
struct AudioClip {
    std::string name;

    /// In seconds.
    float Length() const;

    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

/// The sound output. Until it is opened, and where there is none, everything works the same in silence.
class Audio {
public:
    static void OpenDevice();
    /// Players go on playing, unheard.
    static void SetMuted(bool isMuted);
    /// Hears of every clip that a player starts.
    static Signal<const AudioClip&>& Played();
};

/// Plays one clip at a time. Whether it is playing is told by the unscaled clock, never by the device.
class AudioPlayer {
public:
    AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    ~AudioPlayer();

    /// From the start, in place of whatever was playing or paused. The volume runs from 0 to 1.
    void Play(const AudioClip& clip, float volume = 1) { Start(clip, volume, false); }
    void PlayLooped(const AudioClip& clip, float volume = 1) { Start(clip, volume, true); }
    void Stop();
    void Pause();
    /// Does nothing unless paused.
    void UnPause();
    /// False while paused.
    bool IsPlaying() const;

private:
    void Start(const AudioClip& clip, float volume, bool isLooped);

    /// Tells this player's sound from the others' in the mixer.
    int _tag;
    double _endsAt = 0;
    double _leftWhenPaused = 0;
};

} // namespace lanternook
