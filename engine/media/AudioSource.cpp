/*
 * Drives mixer voices on behalf of a scene object. The source holds only voice ids: one for the
 * main clip, where 0 means none, and a list for one-shots. Setters store a value and push it to
 * the voices through PushSettings, while play, stop, pause and resume also leave a record with
 * Audio. Disabling, destroying or destructing the source ends in StopEverything, which forgets the
 * ids, so a repeated call finds nothing left to stop.
 */
#include "engine/media/AudioSource.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

AudioSource::~AudioSource() {
    StopEverything();
}

void AudioSource::OnDisable() {
    // A hidden or disabled source falls silent, as the object it belongs to is gone from the game.
    StopEverything();
}

void AudioSource::OnDestroy() {
    StopEverything();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing. A different one ends the main voice but not
    // the one-shots.
    if (clip == _clip) return;
    if (_voice) Audio::StopVoice(_voice);
    _voice = 0;
    _paused = false;
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning(
            Format("Audio: the source on \"{0}\" is disabled and cannot play.", GetGameObject().Name()));
        return;
    }
    if (!_clip) {
        Log::Debug(Format("Audio: the source on \"{0}\" has no clip to play.", GetGameObject().Name()));
        return;
    }
    if (_voice) Audio::StopVoice(_voice);
    _paused = false;
    _voice = Audio::StartVoice(_clip, MainSettings());
    Audio::Record(MakeRecord(AudioAction::Play, _clip.get(), _volume, _loop));
}

void AudioSource::Stop() {
    // Asked before StopEverything forgets the ids. If every sound has already run out, no Stop is
    // recorded.
    const bool anything = (_voice && Audio::IsVoiceAlive(_voice)) ||
                          std::any_of(_oneShots.begin(), _oneShots.end(),
                                      [](const OneShot& o) { return Audio::IsVoiceAlive(o.Id); });
    StopEverything();
    if (anything) Audio::Record(MakeRecord(AudioAction::Stop, _clip.get(), _volume, _loop));
}

void AudioSource::Pause() {
    // Only the main voice is paused; one-shots play on.
    if (!IsPlaying()) return;
    Audio::PauseVoice(_voice, true);
    _paused = true;
    Audio::Record(MakeRecord(AudioAction::Pause, _clip.get(), _volume, _loop));
}

void AudioSource::UnPause() {
    if (!IsPaused()) return;
    Audio::PauseVoice(_voice, false);
    _paused = false;
    Audio::Record(MakeRecord(AudioAction::UnPause, _clip.get(), _volume, _loop));
}

bool AudioSource::IsPlaying() const {
    return _voice && !_paused && Audio::IsVoicePlaying(_voice);
}

bool AudioSource::IsPaused() const {
    return _voice && _paused && Audio::IsVoiceAlive(_voice);
}

float AudioSource::Time() const {
    return _voice ? Audio::VoiceTime(_voice) : 0.f;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!IsActiveAndEnabled() || !clip) return;
    // Ids of finished one-shots are dropped here, so the list does not grow with every shot ever
    // played.
    std::erase_if(_oneShots, [](const OneShot& o) { return !Audio::IsVoiceAlive(o.Id); });
    VoiceSettings settings = MainSettings();
    settings.Loop = false;
    settings.Volume = std::clamp(_volume * volumeScale, 0.f, 1.f);
    // The scale is stored, not the product, so PushSettings can work the volume out again: scale
    // 0.5 at volume 0.5 plays at 0.25, and after SetVolume(1) at 0.5.
    _oneShots.push_back({Audio::StartVoice(clip, settings), volumeScale});
    Audio::Record(MakeRecord(AudioAction::PlayOneShot, clip.get(), settings.Volume, false));
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    PushSettings();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    PushSettings();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    PushSettings();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, 0.f, Audio::MaximumPitch);
    PushSettings();
}

VoiceSettings AudioSource::MainSettings() const {
    return {_volume, _pitch, _loop, _mute};
}

void AudioSource::PushSettings() {
    if (_voice) Audio::ChangeVoice(_voice, MainSettings());
    for (const auto& shot : _oneShots) {
        VoiceSettings settings = MainSettings();
        settings.Loop = false;
        // Clamped after multiplying, as in PlayOneShot: volume 0.5 with scale 3 gives 1.5, played
        // at 1.
        settings.Volume = std::clamp(_volume * shot.Scale, 0.f, 1.f);
        Audio::ChangeVoice(shot.Id, settings);
    }
}

void AudioSource::StopEverything() {
    if (_voice) Audio::StopVoice(_voice);
    _voice = 0;
    _paused = false;
    for (const auto& shot : _oneShots)
        Audio::StopVoice(shot.Id);
    _oneShots.clear();
}

AudioRecord AudioSource::MakeRecord(AudioAction action, const AudioClip* clip, float volume,
                                    bool loop) const {
    // The clip may be null, since Stop can end one-shots on a source that has no main clip; the
    // record's name is then empty.
    return {action, clip ? clip->Name() : std::string(), volume, _pitch, loop, _mute};
}

} // namespace Engine
