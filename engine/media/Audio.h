#pragma once
// The sound device and our own mixer. SDL2_mixer opens the device and hands us its output
// stream; every playing sound (a voice) is mixed here, reading its clip at its own pitch with
// linear interpolation, so pitch is a true resampling rather than a speed trick.
//
// Headless mode (asked for, SDL_AUDIODRIVER=dummy, or no device could be opened) opens nothing:
// the frame loop pulls each frame's worth of samples through the same mixer, so sounds start,
// run their length and end exactly as they would on a device, and every play, stop, pause and
// resume of a source is kept in Records() for tests to read.
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class AudioAction { Play, PlayOneShot, Stop, Pause, UnPause };

// One thing a source did, with its settings at the time.
struct AudioRecord {
    AudioAction Action = AudioAction::Play;
    std::string Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Mute = false;
    bool operator==(const AudioRecord&) const = default;
};

struct VoiceSettings {
    float Volume = 1; // 0..1
    float Pitch = 1;  // 1: as recorded; 2: an octave up and half as long
    bool Loop = false;
    bool Mute = false;
};

using VoiceId = uint64_t;

class Audio {
public:
    static constexpr int SampleRate = 44100; // of the output; clips keep their own
    static constexpr float MaximumPitch = 3;

    // Opens the device, or goes headless (see above). Called by the first sound if nobody did.
    static void Initialize(bool headless = false);
    static void Shutdown();
    static bool IsInitialized();
    static bool IsHeadless();

    // "sounds/<name>.wav" in the data folder, decoded once and kept. A missing or unreadable file
    // gives nullptr and one warning per name; the game plays on without that sound.
    static std::shared_ptr<AudioClip> LoadClip(const std::string& name);
    // Makes a clip made in memory loadable by its name.
    static void AddClip(std::shared_ptr<AudioClip> clip);

    // Headless mode's account of what sources did, oldest first (the last 4096 entries).
    static const std::vector<AudioRecord>& Records();
    static void ClearRecords();
    static void Record(AudioRecord record); // sources call this; ignored outside headless mode

    // Voices, the plumbing of AudioSource. Ids are never reused; a finished voice's id reads as
    // stopped. oneShot only tells the record apart.
    static VoiceId StartVoice(std::shared_ptr<const AudioClip> clip, VoiceSettings settings);
    static void ChangeVoice(VoiceId id, VoiceSettings settings);
    static void StopVoice(VoiceId id);
    static void PauseVoice(VoiceId id, bool paused);
    static bool IsVoicePlaying(VoiceId id); // started, not finished, not paused
    static bool IsVoiceAlive(VoiceId id);   // started and not finished (paused counts)
    static float VoiceTime(VoiceId id);     // seconds into its clip; 0 once finished
    static size_t VoiceCount();

    // Mixes the next frames of output into stereo (2 floats per frame), advancing every voice.
    // The device calls it; in headless mode the frame loop does, and tests may too.
    static void Mix(float* stereo, int frames);
};

} // namespace Engine
