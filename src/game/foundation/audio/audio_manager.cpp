#include "game/foundation/audio/audio_manager.h"

#include "device/device_info.h"
#include "engine/core/enums.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/runtime/resources_manager.h"

namespace lanternook {
namespace {

void DescribeType(JsonFields& fields, SoundType& type) {
    std::string name(EnumName(type));
    fields("type", name);
    if (!name.empty())
        type = ParseEnum<SoundType>(name).value();
}

bool IsAudible(int setting) {
    return setting == 1 && !Device::Info().IsMuteSwitchOn();
}

} // namespace

void Sound::Describe(JsonFields& fields) {
    DescribeType(fields, type);
    fields("clip", clip.name);
    std::optional<float> given = volume;
    fields("volume", given);
    volume = given.value_or(1);
}

void AudioGroup::Describe(JsonFields& fields) {
    DescribeType(fields, type);
    fields("sounds", sounds);
    fields("isRandom", isRandom);
}

void AudioManagerScriptableObject::Describe(JsonFields& fields) {
    fields("sounds", sounds);
    fields("groups", groups);
    fields("music", music);
}

AudioManager::AudioManager(AudioManagerProperties properties)
    : _properties(std::move(properties)), _sfxSources(_properties.playerCount - 1) {
    for (const Sound& sound : _properties.sounds.sounds)
        if (!_choices.try_emplace(sound.type, Choice{{sound}}).second)
            throw std::logic_error(Format("AudioManager: Audio already added. {}", EnumName(sound.type)));
    for (const AudioGroup& group : _properties.sounds.groups)
        _choices[group.type] = {group.sounds, group.isRandom};
}

AudioManager::AudioManager()
    : AudioManager({
          .getMusic = [] { return IsAudible(PlayerPrefsManager::GetMusic()); },
          .getSFX = [] { return IsAudible(PlayerPrefsManager::GetSound()); },
          .sounds = ResourcesManager::GetScriptableObject<AudioManagerScriptableObject>("AudioManagerScriptableObject")
                        .value(),
      }) {}

const Sound& AudioManager::Choice::Next() {
    return isRandom || sounds.empty() ? Random::Shared().Pick(sounds) : sounds[played++ % sounds.size()];
}

void AudioManager::PlaySound(SoundType type) {
    const auto player = std::ranges::find_if_not(_sfxSources, &AudioPlayer::IsPlaying);
    if (!_properties.getSFX() || player == _sfxSources.end())
        return;
    const Sound& sound = _choices.at(type).Next();
    player->Play(sound.clip, sound.volume);
}

void AudioManager::PlayMusic() {
    if (_properties.getMusic() && !_musicSource.IsPlaying())
        _musicSource.PlayLooped(_properties.sounds.music.clip, _properties.sounds.music.volume);
}

void AudioManager::ForEffects(void (AudioPlayer::*operation)()) {
    for (AudioPlayer& player : _sfxSources)
        (player.*operation)();
}

void AudioManager::ForAll(void (AudioPlayer::*operation)()) {
    (_musicSource.*operation)();
    ForEffects(operation);
}

void PlaySound(SoundType type) {
    Service<AudioManager>().PlaySound(type);
}

Action Playing(SoundType type) {
    return Unbound([type] { PlaySound(type); });
}

} // namespace lanternook
