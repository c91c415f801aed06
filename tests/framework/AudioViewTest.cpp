/*
 * Checks when a view reports that its sound has run out, and what it reads as when it has no audio
 * source. The tests play clips of generated silence, move game time forward by hand and read a
 * counter that the views' completion event raises. Views made through the fixture's helper share
 * that one counter.
 */
#include "framework/media/AudioView.h"
#include "engine/Engine.h"
#include "engine/media/Audio.h"
#include "engine/media/AudioClip.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Vesk::Media::AudioView;

namespace {

std::shared_ptr<AudioClip> Silence(float seconds) {
    std::vector<float> mono(static_cast<size_t>(seconds * Audio::SampleRate), 0.f);
    return AudioClip::FromSamples("Blip", mono, 1, Audio::SampleRate);
}

class AudioViewTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Audio::Initialize();
    }
    AudioView* Make(float seconds, bool loop = false) {
        auto* view = AudioView::Build(nullptr, loop)->GetComponent<AudioView>();
        view->SetAudioClip(Silence(seconds));
        view->Completed.Add([this] { ++completed; });
        return view;
    }
    int completed = 0;
};

TEST_F(AudioViewTest, CompletesOnceWhenASoundThatDoesNotLoopRunsOut) {
    AudioView* view = Make(0.2f);
    EXPECT_FLOAT_EQ(view->Length(), 0.2f);
    view->Play();
    EXPECT_TRUE(view->IsPlaying());
    RunSeconds(0.1f);
    EXPECT_EQ(completed, 0);
    // 0.1 s and 0.2 s make 0.3 s, which is past the end of the 0.2 s clip.
    RunSeconds(0.2f);
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_EQ(completed, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(completed, 1);
}

TEST_F(AudioViewTest, StopPauseAndLoopingNeverComplete) {
    struct Case {
        const char* name;
        bool loop;
        void (*after)(AudioView&);
    } cases[] = {
        {"stopped", false, [](AudioView& v) { v.Stop(); }},
        {"paused", false, [](AudioView& v) { v.Pause(); }},
        {"looping", true, [](AudioView&) {}},
    };
    for (const auto& c : cases) {
        // Views of earlier cases stay in the world and share the counter, so it restarts here.
        completed = 0;
        AudioView* view = Make(0.1f, c.loop);
        view->Play();
        c.after(*view);
        // Three times the clip's length, so the looping view has passed its end more than once.
        RunSeconds(0.3f);
        EXPECT_EQ(completed, 0) << c.name;
        EXPECT_EQ(view->IsPlaying(), c.loop) << c.name;
    }
}

TEST_F(AudioViewTest, WithoutASourceItReadsAsSilence) {
    auto* view = GameObject::Create("bare")->AddComponent<AudioView>();
    view->SetAudioClip(Silence(1.f));
    // With no source the setting isn't kept, so Mute() still reads false below.
    view->SetMute(true);
    EXPECT_EQ(view->Source(), nullptr);
    EXPECT_FLOAT_EQ(view->Length(), 0.f);
    EXPECT_FALSE(view->Mute());
}

} // namespace
