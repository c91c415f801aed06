/*
 * Mixes the playing voices in software into stereo floats, either for SDL_mixer on the device's
 * thread or, when headless, into a throwaway buffer frame by frame so that voices still advance
 * and end. Clips are loaded by name into a cache, and StartVoice turns a clip into a voice whose
 * id the later calls use. Game calls and mixer share one state object, with a mutex over the voice
 * list. Starting a voice initializes audio on demand; a world reset drops voices, clips and
 * records but leaves the device open.
 */
#include "engine/media/Audio.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

namespace Engine {

namespace {

constexpr size_t MaximumRecords = 4096;
constexpr int DeviceChunkFrames = 1024;

// Shares ownership of its clip, so clearing the clip cache cannot free samples that are still
// being mixed.
struct Voice {
    VoiceId Id = 0;
    std::shared_ptr<const AudioClip> Clip;
    double Position = 0; // in frames of the clip, fractional
    VoiceSettings Settings;
    bool Paused = false;
};

struct AudioState {
    // Guards the voices: the device's thread mixes while the game starts and stops sounds.
    std::mutex Mutex;
    std::vector<Voice> Voices;
    // Starts at 1 because StartVoice returns 0 for "no voice". Neither a reset nor a shutdown
    // rewinds it, so an old id does not match a newer voice.
    VoiceId NextId = 1;

    // Nothing from here down is covered by the mutex; Mix, which the device's thread runs, must
    // not touch it.
    bool Initialized = false;
    bool Headless = false;
    bool DeviceOpen = false;
    bool Hooked = false; // the frame pump and reset hook are registered (once per process)
    // Fraction of a sample frame left over from the last headless pump, always below 1 between
    // pumps.
    double PumpCarry = 0;
    std::vector<float> PumpBuffer;

    std::map<std::string, std::shared_ptr<AudioClip>> Clips; // nullptr: looked for, not found
    std::vector<AudioRecord> Records;
};

AudioState& S() {
    // Never destroyed: sources that outlive main's scope still stop their voices safely at exit.
    static AudioState* state = new AudioState;
    return *state;
}

// Call with the mutex held; the pointer is good only until the lock is released or the voice list
// changes.
Voice* FindVoice(AudioState& s, VoiceId id) {
    for (auto& v : s.Voices)
        if (v.Id == id) return &v;
    return nullptr;
}

// The hint, or the SDL_AUDIODRIVER variable when no hint is set (SDL_GetHint falls back to it).
bool DummyDriverAsked() {
    const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    return driver && SDL_strcasecmp(driver, "dummy") == 0;
}

// One stereo frame is two floats, 8 bytes, so 8192 bytes ask for 1024 frames.
void DeviceCallback(void*, Uint8* stream, int bytes) {
    Audio::Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

// Headless: hear nothing, but let each frame's real time pass through the mixer.
void PumpHeadless() {
    auto& s = S();
    if (!s.Initialized || !s.Headless) return;
    s.PumpCarry += static_cast<double>(Time::UnscaledDeltaTime()) * Audio::SampleRate;
    const int frames = static_cast<int>(s.PumpCarry);
    if (frames <= 0) return;
    // Keeps the fraction so rounding does not slow the clock: 735.6 frames mix 735 now and carry
    // 0.6 into the next frame.
    s.PumpCarry -= frames;
    s.PumpBuffer.resize(static_cast<size_t>(frames) * 2);
    Audio::Mix(s.PumpBuffer.data(), frames);
}

void ResetForWorld() {
    auto& s = S();
    {
        std::lock_guard lock(s.Mutex);
        s.Voices.clear();
    }
    s.PumpCarry = 0;
    s.Records.clear();
    s.Clips.clear();
}

void HookIntoWorld() {
    auto& s = S();
    // The flag survives Shutdown, since registering again would pump the mixer twice per frame.
    if (s.Hooked) return;
    s.Hooked = true;
    World::AddSystem(FramePhase::Input, PumpHeadless, -100);
    World::AddResetHook(ResetForWorld);
}

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(Format("Audio: no sound device ({0}); sounds are only recorded.", SDL_GetError()));
        return false;
    }
    // Our mixer writes floats in stereo at our rate; SDL converts to whatever the device wants.
    if (Mix_OpenAudioDevice(Audio::SampleRate, AUDIO_F32SYS, 2, DeviceChunkFrames, nullptr, 0) != 0) {
        Log::Warning(
            Format("Audio: the sound device did not open ({0}); sounds are only recorded.", Mix_GetError()));
        // Shutdown quits the subsystem only when the device opened, so a half-finished start is
        // undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_HookMusic(DeviceCallback, nullptr);
    return true;
}

} // namespace

// Once initialized, further calls change nothing, whatever they pass for headless, until Shutdown.
void Audio::Initialize(bool headless) {
    auto& s = S();
    HookIntoWorld();
    if (s.Initialized) return;
    s.Headless = headless || DummyDriverAsked();
    if (!s.Headless) {
        s.DeviceOpen = OpenDevice();
        // A device that fails to open falls back to headless, so voices still run their course.
        s.Headless = !s.DeviceOpen;
    }
    s.Initialized = true;
    Log::Debug(s.Headless ? "Audio: headless, sounds are recorded." : "Audio: sound device open.");
}

void Audio::Shutdown() {
    auto& s = S();
    if (!s.Initialized) return;
    if (s.DeviceOpen) {
        // Unhook first, outside our lock: the mixer takes the device's lock to swap the hook.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.DeviceOpen = false;
    }
    {
        std::lock_guard lock(s.Mutex);
        s.Voices.clear();
    }
    s.Initialized = false;
    s.Headless = false;
    s.PumpCarry = 0;
}

bool Audio::IsInitialized() {
    return S().Initialized;
}
bool Audio::IsHeadless() {
    return S().Initialized && S().Headless;
}

std::shared_ptr<AudioClip> Audio::LoadClip(const std::string& name) {
    auto& s = S();
    HookIntoWorld();
    if (auto found = s.Clips.find(name); found != s.Clips.end()) return found->second;
    std::shared_ptr<AudioClip> clip;
    auto path = DataPath::Combine("sounds/" + name + ".wav");
    if (!path) {
        Log::Warning(Format("Audio: \"{0}\" is not a usable sound name.", name));
    } else if (!Files::Exists(*path)) {
        Log::Warning(Format("Audio: sound \"{0}\" not found at {1}.", name, path->string()));
    } else {
        try {
            std::string error;
            clip = AudioClip::FromWav(name, Files::ReadAllBytes(*path), &error);
            if (!clip)
                Log::Warning(
                    Format("Audio: sound \"{0}\" at {1} is unreadable: {2}", name, path->string(), error));
        } catch (const FileError& e) {
            Log::Warning(Format("Audio: sound \"{0}\": {1}", name, e.what()));
        }
    }
    // Failures are cached as nullptr too, so a missing sound is looked up and warned about once,
    // until a world reset or AddClip replaces the entry.
    s.Clips[name] = clip;
    return clip;
}

void Audio::AddClip(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    HookIntoWorld();
    S().Clips[clip->Name()] = std::move(clip);
}

const std::vector<AudioRecord>& Audio::Records() {
    return S().Records;
}
void Audio::ClearRecords() {
    S().Records.clear();
}

// Keeps records only while headless. At 4096 the oldest 1024 go in one batch, so the costly shift
// of the vector is rare.
void Audio::Record(AudioRecord record) {
    auto& s = S();
    if (!IsHeadless()) return;
    if (s.Records.size() >= MaximumRecords)
        s.Records.erase(s.Records.begin(), s.Records.begin() + MaximumRecords / 4);
    s.Records.push_back(std::move(record));
}

VoiceId Audio::StartVoice(std::shared_ptr<const AudioClip> clip, VoiceSettings settings) {
    if (!clip) return 0;
    // Must come before the lock: opening the device takes the mixer's own lock, and the device's
    // thread may hold that while waiting for our mutex in Mix.
    Initialize();
    auto& s = S();
    std::lock_guard lock(s.Mutex);
    Voice voice;
    voice.Id = s.NextId++;
    voice.Clip = std::move(clip);
    voice.Settings = settings;
    s.Voices.push_back(std::move(voice));
    return s.Voices.back().Id;
}

void Audio::ChangeVoice(VoiceId id, VoiceSettings settings) {
    auto& s = S();
    std::lock_guard lock(s.Mutex);
    if (Voice* v = FindVoice(s, id)) v->Settings = settings;
}

void Audio::StopVoice(VoiceId id) {
    auto& s = S();
    std::lock_guard lock(s.Mutex);
    std::erase_if(s.Voices, [id](const Voice& v) { return v.Id == id; });
}

void Audio::PauseVoice(VoiceId id, bool paused) {
    auto& s = S();
    std::lock_guard lock(s.Mutex);
    if (Voice* v = FindVoice(s, id)) v->Paused = paused;
}

// A paused voice is not playing but still alive; a finished one is neither, because Mix removes
// it.
bool Audio::IsVoicePlaying(VoiceId id) {
    auto& s = S();
    std::lock_guard lock(s.Mutex);
    const Voice* v = FindVoice(s, id);
    return v && !v->Paused;
}

bool Audio::IsVoiceAlive(VoiceId id) {
    auto& s = S();
    std::lock_guard lock(s.Mutex);
    return FindVoice(s, id) != nullptr;
}

float Audio::VoiceTime(VoiceId id) {
    auto& s = S();
    std::lock_guard lock(s.Mutex);
    const Voice* v = FindVoice(s, id);
    // Seconds into the clip, not time elapsed: at pitch 2 it runs twice as fast. A voice that is
    // gone gives 0.
    return v ? static_cast<float>(v->Position / v->Clip->SampleRate()) : 0.f;
}

size_t Audio::VoiceCount() {
    auto& s = S();
    std::lock_guard lock(s.Mutex);
    return s.Voices.size();
}

void Audio::Mix(float* stereo, int frames) {
    if (frames <= 0) return;
    std::fill(stereo, stereo + static_cast<size_t>(frames) * 2, 0.f);
    auto& s = S();
    std::lock_guard lock(s.Mutex);
    for (auto& v : s.Voices) {
        if (v.Paused) continue;
        const float* samples = v.Clip->Samples().data();
        const size_t length = v.Clip->Frames();
        // Clip frames to advance per output frame: a clip at half the output rate, at pitch 1,
        // steps 0.5. Pitch 0 holds the voice in place, so it never ends by itself.
        const double step =
            std::clamp(v.Settings.Pitch, 0.f, MaximumPitch) * v.Clip->SampleRate() / SampleRate;
        // Muting zeroes the gain but the position still advances, so unmuting resumes where the
        // sound would have been.
        const float gain = v.Settings.Mute ? 0.f : std::clamp(v.Settings.Volume, 0.f, 1.f);
        const bool loop = v.Settings.Loop;
        double position = v.Position;
        for (int i = 0; i < frames && position < static_cast<double>(length); ++i) {
            // Read between two recorded frames; past the end a loop continues from the start.
            const size_t at = static_cast<size_t>(position);
            const float t = static_cast<float>(position - static_cast<double>(at));
            size_t next = at + 1;
            // The last frame has no successor: a loop blends towards frame 0, a one-shot holds its
            // final value rather than reading past the samples.
            if (next >= length) next = loop ? 0 : at;
            const float left = samples[2 * at] + (samples[2 * next] - samples[2 * at]) * t;
            const float right = samples[2 * at + 1] + (samples[2 * next + 1] - samples[2 * at + 1]) * t;
            stereo[2 * i] += left * gain;
            stereo[2 * i + 1] += right * gain;
            position += step;
            // Keeps the overshoot so the loop stays in time: with 100 frames, 100.5 becomes 0.5.
            // fmod also copes with a step longer than the whole clip.
            if (loop && position >= static_cast<double>(length))
                position = std::fmod(position, static_cast<double>(length));
        }
        v.Position = position;
    }
    // Looping voices were wrapped below the length and stay. An empty clip is dropped at once, as
    // 0 >= 0.
    std::erase_if(s.Voices,
                  [](const Voice& v) { return v.Position >= static_cast<double>(v.Clip->Frames()); });
    // Limits the sum, not each voice: 0.8 and 0.7 add up to 1.5 and come out as 1.
    for (int i = 0; i < frames * 2; ++i)
        stereo[i] = std::clamp(stereo[i], -1.f, 1.f);
}

} // namespace Engine
