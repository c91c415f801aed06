/*
 * Plays generated tones through AudioSource and checks them in three ways: by the list of actions
 * the mixer records, by the playing state as time passes, and by the mixed samples themselves. The
 * fixture starts the audio system on the dummy driver and makes one speaker. Time moves either by
 * running frames or by pulling samples straight from the mixer with Hear. A second fixture adds a
 * temporary data folder for tests that load clips from files.
 */
#include "engine/media/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataPath.h"
#include "engine/media/Audio.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using Engine::Audio;
using Engine::AudioAction;
using Engine::AudioRecord;
using Engine::AudioSource;

constexpr float Pi = 3.14159265358979f;

// Makes a mono tone at the mixer's own rate with a peak of 0.5. The volume tests count on that
// peak: at volume 0.5 they expect to hear 0.25.
std::shared_ptr<Engine::AudioClip> Sine(const std::string& name, float seconds, float hertz = 441.f) {
    std::vector<float> mono(static_cast<size_t>(seconds * Audio::SampleRate));
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5f * std::sin(2 * Pi * hertz * static_cast<float>(i) / Audio::SampleRate);
    return Engine::AudioClip::FromSamples(name, mono, 1, Audio::SampleRate);
}

// Pulls the next stretch of sound from the mixer. The result holds left and right samples in turn,
// hence two floats for each frame.
std::vector<float> Hear(int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    Audio::Mix(out.data(), frames);
    return out;
}

// Frequency of the left channel from its rising zero crossings.
float Frequency(const std::vector<float>& stereo) {
    // Works on whole periods between the first and last crossing, so a cut-off period at either
    // end doesn't spoil the result. Crossings at frames 100, 200 and 300 are two periods in 200
    // frames, which gives the sample rate divided by 100.
    int crossings = 0;
    size_t first = 0, last = 0;
    for (size_t i = 2; i < stereo.size(); i += 2) {
        if (stereo[i - 2] < 0 && stereo[i] >= 0) {
            if (crossings == 0) first = i / 2;
            last = i / 2;
            ++crossings;
        }
    }
    // One crossing marks no full period, and first and last would be equal, making the division
    // below one by zero.
    if (crossings < 2) return 0;
    return static_cast<float>(crossings - 1) * Audio::SampleRate / static_cast<float>(last - first);
}

float Peak(const std::vector<float>& stereo) {
    float peak = 0;
    for (float v : stereo)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

class AudioSourceTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Audio::Initialize();
        // Stops the test before anything plays if a real sound device was opened.
        ASSERT_TRUE(Audio::IsHeadless()) << "tests run with SDL_AUDIODRIVER=dummy";
        source = Engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, RecordsWhatPlayedWithItsSettings) {
    source->SetClip(Sine("Correct", 1.f));
    source->SetVolume(0.5f);
    source->SetPitch(1.05f);
    source->SetLoop(true);
    source->Play();
    source->Pause();
    source->UnPause();
    source->SetMute(true);
    // The one-shot's own volume is multiplied by the source's, 0.5 times 0.5, so the record says
    // 0.25. It takes over the source's pitch and mute but not its loop.
    source->PlayOneShot(Sine("Blop", 0.2f), 0.5f);
    source->Stop();
    source->Stop(); // nothing left to stop: not recorded

    // Changes of clip, volume, pitch, loop or mute leave no record of their own; they show up in
    // the next action, which is why mute is true only in the last two.
    const std::vector<AudioRecord> expected{
        {AudioAction::Play, "Correct", 0.5f, 1.05f, true, false},
        {AudioAction::Pause, "Correct", 0.5f, 1.05f, true, false},
        {AudioAction::UnPause, "Correct", 0.5f, 1.05f, true, false},
        {AudioAction::PlayOneShot, "Blop", 0.25f, 1.05f, false, true},
        {AudioAction::Stop, "Correct", 0.5f, 1.05f, true, true},
    };
    EXPECT_EQ(Audio::Records(), expected);
    // The one-shot was still in play, so this shows that Stop ends it together with the clip.
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayStopPauseDriveIsPlaying) {
    source->SetClip(Sine("Long", 2.f));
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.5f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    const float pausedAt = source->Time();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(source->Time(), pausedAt) << "a paused sound does not advance";
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
    EXPECT_FLOAT_EQ(source->Time(), 0.f);
}

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthDividedByPitch) {
    // The clip lasts 0.5 s, so the ends are due at 0.5 s, 0.25 s and 1 s. Each case looks 0.05 s
    // before and after, which leaves room for the length of a frame.
    struct Case {
        float pitch;
        bool loop;
        float stillPlayingAt, stoppedBy;
    } cases[] = {
        {1.f, false, 0.45f, 0.55f},
        {2.f, false, 0.2f, 0.3f},
        {0.5f, false, 0.95f, 1.05f},
    };
    for (const auto& c : cases) {
        // Clears the world between cases, so the speaker made by the fixture must not be used
        // here; each case makes its own.
        Engine::World::Reset();
        Audio::Initialize();
        auto* s = Engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->SetClip(Sine("Half", 0.5f));
        s->SetPitch(c.pitch);
        s->Play();
        RunSeconds(c.stillPlayingAt);
        EXPECT_TRUE(s->IsPlaying()) << "pitch " << c.pitch;
        // Both times in the table count from Play, so only the difference is still to run.
        RunSeconds(c.stoppedBy - c.stillPlayingAt);
        EXPECT_FALSE(s->IsPlaying()) << "pitch " << c.pitch;
    }
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingUntilStopped) {
    source->SetClip(Sine("Music", 0.25f));
    source->SetLoop(true);
    source->Play();
    RunSeconds(1.f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->Time(), 0.25f) << "the position wraps round the clip";
    source->SetLoop(false);
    // Less than one pass of 0.25 s can be left when the loop is turned off, so 0.3 s is enough to
    // reach the end.
    RunSeconds(0.3f);
    EXPECT_FALSE(source->IsPlaying()) << "turning the loop off lets the clip run out";
}

TEST_F(AudioSourceTest, PitchIsHeardAsFrequency) {
    source->SetClip(Sine("Tone", 1.f, 441.f));
    for (float pitch : {0.95f, 1.f, 1.05f}) {
        source->SetPitch(pitch);
        source->Play();
        // Play starts the clip again for each pitch, and a quarter of a second holds about a
        // hundred periods. The expected tones, about 419, 441 and 463 Hz, lie much further apart
        // than the tolerance of 2.
        const float heard = Frequency(Hear(Audio::SampleRate / 4));
        EXPECT_NEAR(heard, 441.f * pitch, 2.f) << "pitch " << pitch;
    }
}

TEST_F(AudioSourceTest, VolumeAndMuteScaleWhatIsHeardWhilePlaying) {
    source->SetClip(Sine("Tone", 1.f));
    source->Play();
    EXPECT_NEAR(Peak(Hear(2048)), 0.5f, 0.01f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(Peak(Hear(2048)), 0.25f, 0.01f);
    source->SetMute(true);
    // Compared exactly, as muting must give true silence and not just a faint sound.
    EXPECT_EQ(Peak(Hear(2048)), 0.f);
    EXPECT_TRUE(source->IsPlaying()) << "a muted sound still runs";
    source->SetMute(false);
    // Back to the volume set before muting, so mute doesn't overwrite it.
    EXPECT_NEAR(Peak(Hear(2048)), 0.25f, 0.01f);
    source->SetVolume(3.f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.f);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndEndWithTheSource) {
    source->SetClip(Sine("Music", 1.f));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Sine("Blop", 0.1f));
    source->PlayOneShot(Sine("Blop", 0.1f));
    // One voice for the looping clip and one for each one-shot: the same sound started twice
    // overlaps instead of starting over.
    EXPECT_EQ(Audio::VoiceCount(), 3u);
    RunSeconds(0.2f);
    EXPECT_EQ(Audio::VoiceCount(), 1u) << "one-shots end on their own";
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(Sine("Blop", 0.1f));
    // Both the looping clip and a fresh one-shot are in play here, and both must go with the
    // object. The source pointer is no longer valid after this line.
    Engine::DestroyImmediate(&source->GetGameObject());
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, DisabledSourceOrMissingClipPlaysNothing) {
    Testing::LogCapture log;
    // No clip is set yet, so this does nothing. The call after SetEnabled(false) has a clip, which
    // leaves the disabled state as its only reason to stay silent.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(Sine("Tone", 1.f));
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains("is disabled and cannot play"));
    source->SetEnabled(true);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->GetGameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying()) << "hiding the object silences it";
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

// A WAV file as the sound generator writes them: 16-bit mono PCM.
void WriteWav(const std::filesystem::path& path, int rate, int frames) {
    std::vector<int16_t> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<size_t>(i)] = static_cast<int16_t>(8000 * std::sin(2 * Pi * 440.f * i / rate));
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::filesystem::create_directories(path.parent_path());
    std::ofstream o(path, std::ios::binary);
    // Two bytes for each frame, as there is one channel of 16 bits.
    const uint32_t data = static_cast<uint32_t>(frames * 2);
    o.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file, so it is the remaining 36 bytes of
    // the 44-byte header plus the samples.
    u32(o, 36 + data);
    o.write("WAVEfmt ", 8);
    // The format block is 16 bytes: PCM, one channel, sample rate, bytes per second, bytes per
    // frame and bits per sample. The order and widths are fixed by the format, so these writes
    // can't be rearranged.
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, static_cast<uint32_t>(rate));
    u32(o, static_cast<uint32_t>(rate * 2));
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, data);
    o.write(reinterpret_cast<const char*>(samples.data()), data);
}

class AudioClipFiles : public AudioSourceTest {
protected:
    void SetUp() override {
        AudioSourceTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("quillo-audio-" + std::to_string(::getpid()));
        // Process ids come round again, so a folder left by an earlier run is cleared before use.
        std::filesystem::remove_all(folder);
        Engine::DataPath::SetDataDir(folder);
    }
    void TearDown() override {
        // The data folder setting goes first, so nothing points to the folder when it is deleted.
        Engine::DataPath::ResetForTests();
        std::filesystem::remove_all(folder);
        AudioSourceTest::TearDown();
    }
    std::filesystem::path folder;
};

TEST_F(AudioClipFiles, LoadsByNameFromTheSoundsFolderAtItsTrueLength) {
    // 5512 frames at 22050 a second are just under 0.25 s. Taking the samples over without
    // resampling would give a different length whenever the mixer runs at another rate.
    WriteWav(folder / "sounds" / "Drop.wav", 22050, 5512);
    auto clip = Audio::LoadClip("Drop");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Drop");
    EXPECT_NEAR(clip->Length(), 0.25f, 0.002f) << "resampled to the mixer's rate without changing length";
    // The same clip object must come back, not an equal copy.
    EXPECT_EQ(Audio::LoadClip("Drop"), clip) << "decoded once";
}

TEST_F(AudioClipFiles, MissingOrBadFilesWarnOnceAndGiveNoClip) {
    Testing::LogCapture log;
    std::filesystem::create_directories(folder / "sounds");
    std::ofstream(folder / "sounds" / "Broken.wav") << "not a wave";
    struct Case {
        const char* name;
        const char* warning;
    } cases[] = {
        {"Nowhere", "not found"},
        {"Broken", "unreadable"},
        {"../../etc/passwd", "not a usable sound name"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Audio::LoadClip(c.name), nullptr) << c.name;
        // The second load of the same name must fail as well, but without adding to the count of
        // warnings checked next.
        EXPECT_EQ(Audio::LoadClip(c.name), nullptr) << c.name;
        EXPECT_EQ(log.Count(c.warning), 1u) << c.name;
    }
}

} // namespace
