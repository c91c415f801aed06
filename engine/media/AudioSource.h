#pragma once
// Plays a clip from a scene object: play, stop, pause and resume, loop, mute, volume and pitch.
// Pitch resamples (1.05 is a little higher and a little shorter), and changes of volume, mute
// and pitch reach a sound that is already playing. One-shots play beside the main clip with
// their own volume scale; Stop and the end of the source end them too.
#include "engine/core/Component.h"
#include "engine/media/Audio.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Stops what the source was playing; the new clip starts at the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Starts the clip from its beginning (a playing or paused one restarts). Needs an active,
    // enabled source and a clip; otherwise nothing plays.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // The main clip is sounding: played, not paused, not stopped, not at its end.
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the main clip (0 when it isn't playing or paused).
    float Time() const;

    // The clip once more, on top of whatever plays, at Volume() x volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    float Volume() const { return _volume; }
    void SetVolume(float volume); // clamped to 0..1
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch); // clamped to 0..Audio::MaximumPitch

    ~AudioSource() override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceId Id;
        float Scale;
    };
    VoiceSettings MainSettings() const;
    void PushSettings();
    void StopEverything();
    AudioRecord MakeRecord(AudioAction action, const AudioClip* clip, float volume, bool loop) const;

    std::shared_ptr<AudioClip> _clip;
    VoiceId _voice = 0;
    bool _paused = false;
    std::vector<OneShot> _oneShots;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
};

} // namespace Engine
