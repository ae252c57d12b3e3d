#pragma once

#include "engine/audio/audio.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/service_locator.h"

#include <map>

namespace lanternook {

class JsonFields;

struct Sound {
    SoundType type = SoundType::CLICK;
    AudioClip clip;
    float volume = 1;

    void Describe(JsonFields& fields);
};

/// Several clips for one kind of sound, played in turn or at random.
struct AudioGroup {
    SoundType type = SoundType::CLICK;
    std::vector<Sound> sounds;
    bool isRandom = false;

    void Describe(JsonFields& fields);
};

struct AudioManagerScriptableObject {
    std::vector<Sound> sounds;
    std::vector<AudioGroup> groups;
    Sound music;

    void Describe(JsonFields& fields);
};

struct AudioManagerProperties {
    /// Whether music, and sound effects, may play now.
    Delegate<bool()> getMusic;
    Delegate<bool()> getSFX;
    AudioManagerScriptableObject sounds;
    /// One for the music; the rest for effects.
    int playerCount = 8;
};

/// The music and a small pool of players for effects. An effect that finds them all busy is dropped.
class AudioManager {
public:
    explicit AudioManager(AudioManagerProperties properties);
    /// With the game's sound table, following the player's settings and the mute switch.
    AudioManager();

    void PlaySound(SoundType type);
    /// Does not restart music that is playing.
    void PlayMusic();

    void StopMusic() { _musicSource.Stop(); }
    void PauseMusic() { _musicSource.Pause(); }
    void UnPauseMusic() { _musicSource.UnPause(); }
    void StopAllSFX() { ForEffects(&AudioPlayer::Stop); }
    void PauseAllSFX() { ForEffects(&AudioPlayer::Pause); }
    void UnPauseAllSFX() { ForEffects(&AudioPlayer::UnPause); }
    void StopAllSounds() { ForAll(&AudioPlayer::Stop); }
    void PauseAllSounds() { ForAll(&AudioPlayer::Pause); }
    void UnPauseAllSounds() { ForAll(&AudioPlayer::UnPause); }

private:
    struct Choice {
        const Sound& Next();

        std::vector<Sound> sounds;
        bool isRandom = false;
        std::size_t played = 0;
    };

    void ForEffects(void (AudioPlayer::*operation)());
    void ForAll(void (AudioPlayer::*operation)());

    AudioManagerProperties _properties;
    std::map<SoundType, Choice> _choices;
    AudioPlayer _musicSource;
    std::vector<AudioPlayer> _sfxSources;
};

void PlaySound(SoundType type);
/// The same for a timeline: `.Then(Playing(SoundType::TADA))`.
Action Playing(SoundType type);

} // namespace lanternook
