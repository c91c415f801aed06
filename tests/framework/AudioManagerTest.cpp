/*
 * Checks how the audio manager turns clip indexes into sounds: which requests sound, with what
 * pitch, volume and mute state, and how long the sound objects live. A test fills a model with
 * silent clips, makes a manager over it and asks for sounds by index. It then looks at the result
 * from two sides, the log of actions kept by Audio and the AudioView children under the manager.
 * The view templates are registered in SetUp, before any manager exists, because the model refers
 * to them by name. Tests that run several cases reset both the world and the audio in between, so
 * that neither side carries anything over.
 */
#include "framework/media/AudioManager.h"
#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/media/Audio.h"
#include "engine/media/AudioClip.h"
#include "engine/system/Random.h"
#include "framework/media/AudioView.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Engine;
using Vesk::Media::AudioManager;
using Vesk::Media::AudioModel;
using Vesk::Media::AudioView;

namespace {

// Passed to Model() by tests that need sounds which repeat instead of running out.
constexpr const char* LoopingTemplate = "TestLoopingAudioView";

// The content is all zeros; what counts is the length, since it decides when a sound ends, and the
// name, by which Played() tells clips apart. The length is seconds times the sample rate, cut to a
// whole number of mono samples.
std::shared_ptr<AudioClip> Silence(const std::string& name, float seconds) {
    std::vector<float> mono(static_cast<size_t>(seconds * Audio::SampleRate), 0.f);
    return AudioClip::FromSamples(name, mono, 1, Audio::SampleRate);
}

// Clips "S0".."S4" of a second each, so nothing runs out during a test unless it waits.
std::shared_ptr<AudioModel> Model(std::string viewTemplate = std::string(AudioView::TemplateName)) {
    auto model = std::make_shared<AudioModel>();
    // The manager builds its sound objects from the template of this name, so the string alone
    // decides whether they are one-shots, loops or no views at all.
    model->AudioViewTemplate = std::move(viewTemplate);
    for (int i = 0; i < 5; ++i)
        model->AudioClips.push_back(Silence("S" + std::to_string(i), 1.f));
    return model;
}

// Lists the clips in the order they were started. Records of other actions are left out, so muting
// or stopping doesn't disturb the comparison.
std::vector<std::string> Played() {
    std::vector<std::string> clips;
    for (const auto& record : Audio::Records())
        if (record.Action == AudioAction::Play) clips.push_back(record.Clip);
    return clips;
}

class AudioManagerTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Audio::Initialize();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so nothing is
        // played on a real device.
        ASSERT_TRUE(Audio::IsHeadless()) << "tests run with SDL_AUDIODRIVER=dummy";
        AudioView::RegisterTemplate();
        // The second argument makes the view a looping one.
        Templates::Register(LoopingTemplate,
                            [](GameObject* parent) { return AudioView::Build(parent, true); });
        // A fixed seed gives the same pitches on every run, so the check for more than ten
        // different ones can't fail by chance.
        Random::SeedForTests(7);
    }
    // Templates and the scene build list are shared by the whole process and would otherwise leak
    // into later tests. The world is torn down last, in reverse order of SetUp.
    void TearDown() override {
        Templates::Unregister(LoopingTemplate);
        SceneManager::ClearBuildList();
        WorldFixture::TearDown();
    }

    // The model may be null. Any music it names has to be set beforehand, because the manager
    // creates it at this point, before a frame has run.
    AudioManager* Make(std::shared_ptr<AudioModel> model) {
        return GameObject::Create("Audio")->AddComponent<AudioManager>(std::move(model));
    }
    // The sound objects under the manager, music included.
    static std::vector<AudioView*> Views(AudioManager* manager) {
        std::vector<AudioView*> views;
        GameObject& root = manager->GetGameObject();
        // Children without an AudioView are skipped, so tests that must rule out stray objects
        // check ChildCount instead.
        for (size_t i = 0; i < root.ChildCount(); ++i)
            if (auto* view = root.Child(i)->GetComponent<AudioView>()) views.push_back(view);
        return views;
    }
    // The newest sound, since children stay in the order they were made, or null when there is
    // none.
    static AudioView* Last(AudioManager* manager) {
        auto views = Views(manager);
        return views.empty() ? nullptr : views.back();
    }
};

TEST_F(AudioManagerTest, ARepeatSoonerThanTheIntervalIsDropped) {
    struct Request {
        double after; // seconds of game time since the previous request
        int index;
        bool sfx = true;
    };
    // The wait is counted from the last request that sounded. With an interval of 0.05 and
    // requests at 0, 0.03 and 0.06 s, the second is dropped; the third comes only 0.03 s after it
    // but 0.06 s after the first, so it sounds.
    struct Case {
        const char* name;
        float interval;
        std::vector<Request> requests;
        std::vector<std::string> played;
    } cases[] = {
        {"two 0.02 s apart sound once", 0.05f, {{0, 3}, {0.02, 3}}, {"S3"}},
        {"a third 0.06 s after the first sounds again", 0.05f, {{0, 3}, {0.02, 3}, {0.04, 3}}, {"S3", "S3"}},
        {"a dropped request does not restart the wait", 0.05f, {{0, 3}, {0.03, 3}, {0.03, 3}}, {"S3", "S3"}},
        {"exactly the interval later sounds", 0.05f, {{0, 3}, {0.05, 3}}, {"S3", "S3"}},
        {"a burst in one frame sounds once", 0.05f, {{0, 2}, {0, 2}, {0, 2}}, {"S2"}},
        {"other indexes are not held back", 0.05f, {{0, 3}, {0, 4}, {0, 3}, {0, 1}}, {"S3", "S4", "S1"}},
        {"Play and PlaySfx share the wait", 0.05f, {{0, 1, false}, {0.01, 1, true}}, {"S1"}},
        {"the model's own interval", 0.5f, {{0, 0}, {0.3, 0}, {0.25, 0}}, {"S0", "S0"}},
    };
    for (const auto& c : cases) {
        World::Reset();
        Audio::Initialize();
        auto model = Model();
        model->Interval = c.interval;
        AudioManager* manager = Make(model);
        for (const auto& r : c.requests) {
            // Requests with zero delay stay in the same frame, which is what the burst case needs.
            if (r.after > 0) World::Step(r.after);
            if (r.sfx)
                manager->PlaySfx(r.index);
            else
                manager->Play(r.index);
        }
        EXPECT_EQ(Played(), c.played) << c.name;
        // A dropped request must not leave a silent object behind. The longest case takes 0.55 s
        // and the clips last 1 s, so no object has been removed yet when they are counted.
        EXPECT_EQ(Views(manager).size(), c.played.size()) << c.name << ": one sound object per sound";
    }
}

TEST_F(AudioManagerTest, EffectsTakeARandomPitchFromTheRangeAndPlayKeepsTheTemplates) {
    struct Case {
        const char* name;
        float low, high;
        bool sfx;
    } cases[] = {
        {"PlaySfx, default range", AudioModel::DefaultLowPitchRange, AudioModel::DefaultHighPitchRange, true},
        {"PlaySfx, a wide range", 0.5f, 2.f, true},
        {"PlaySfx, a single pitch", 1.2f, 1.2f, true},
        {"Play ignores the range", 0.5f, 0.6f, false},
    };
    for (const auto& c : cases) {
        World::Reset();
        Audio::Initialize();
        auto model = Model();
        model->LowPitchRange = c.low;
        model->HighPitchRange = c.high;
        AudioManager* manager = Make(model);
        std::set<float> pitches;
        // Going round five clips at 0.1 s steps brings the same index back only every 0.5 s, which
        // leaves room for the repeat wait. Forty sounds give enough draws to judge the spread.
        for (int i = 0; i < 40; ++i) {
            World::Step(0.1);
            c.sfx ? manager->PlaySfx(i % 5) : manager->Play(i % 5);
            ASSERT_NE(Last(manager), nullptr);
            pitches.insert(Last(manager)->Pitch());
            // The record keeps the pitch the sound was started with, so a pitch set only after the
            // start would show up here as a difference.
            EXPECT_EQ(Audio::Records().back().Pitch, Last(manager)->Pitch())
                << c.name << ": set before playing";
        }
        // Play must leave the pitch at the template's 1, so for it both bounds shrink to that
        // value.
        const float low = c.sfx ? c.low : 1.f, high = c.sfx ? c.high : 1.f;
        // The set is sorted: its first element is the lowest pitch and its last the highest.
        EXPECT_GE(*pitches.begin(), low) << c.name;
        EXPECT_LE(*pitches.rbegin(), high) << c.name;
        // The range from 1.2 to 1.2 can give only one pitch, and Play draws none, so neither is
        // asked for variety.
        if (c.low < c.high && c.sfx) {
            EXPECT_GT(pitches.size(), 10u) << c.name << ": drawn anew for each sound";
        }
    }
}

TEST_F(AudioManagerTest, TheVolumeFormsSetTheVolume) {
    AudioManager* manager = Make(Model());
    // No time passes between these calls, so each uses another index; a repeated one would be
    // dropped by the wait and Last would return the earlier sound.
    manager->Play(0, 0.4f);
    EXPECT_FLOAT_EQ(Last(manager)->Volume(), 0.4f);
    manager->PlaySfx(1, 0.25f);
    EXPECT_FLOAT_EQ(Last(manager)->Volume(), 0.25f);
    // The volumes given to earlier sounds must not carry over to this one.
    manager->Play(2);
    EXPECT_FLOAT_EQ(Last(manager)->Volume(), 1.f) << "the template's";
}

TEST_F(AudioManagerTest, MuteSfxMutesSoundsMadeAfterItButNotOneShotsAlreadyPlaying) {
    AudioManager* manager = Make(Model());
    manager->PlaySfx(0);
    // Kept so that the same sound can be checked after the flag changes, when Last may already
    // mean another.
    AudioView* before = Last(manager);
    manager->SetMuteSfx(true);
    EXPECT_TRUE(manager->MuteSfx());
    EXPECT_FALSE(before->Mute()) << "a one-shot already playing keeps sounding";
    manager->PlaySfx(1);
    EXPECT_TRUE(Last(manager)->Mute());
    EXPECT_TRUE(Audio::Records().back().Mute) << "muted before it starts";
    manager->SetMuteSfx(false);
    manager->PlaySfx(2);
    EXPECT_FALSE(Last(manager)->Mute());
}

TEST_F(AudioManagerTest, MuteSfxReachesLoopingSoundsAlreadyMade) {
    AudioManager* manager = Make(Model(LoopingTemplate));
    manager->PlaySfx(0);
    manager->PlaySfx(1);
    // Fatal on purpose: with an empty list the loops below would pass without checking anything.
    ASSERT_EQ(manager->Loops().size(), 2u);
    manager->SetMuteSfx(true);
    for (AudioView* loop : manager->Loops())
        EXPECT_TRUE(loop->Mute());
    manager->SetMuteSfx(false);
    for (AudioView* loop : manager->Loops())
        EXPECT_FALSE(loop->Mute());
}

TEST_F(AudioManagerTest, TheMusicLoopsUnderTheManagerAndMuteMasterSilencesOnlyIt) {
    auto model = Model();
    // Much shorter than the 0.5 s run at the end, so the music has to start over at least twice to
    // be still playing.
    model->MasterAudioClip = Silence("Tune", 0.2f);
    AudioManager* manager = Make(model);
    AudioView* master = manager->Master();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->GetGameObject().Name(), "Tune");
    EXPECT_EQ(master->GetGameObject().Parent(), &manager->GetGameObject());
    EXPECT_TRUE(master->Loop());
    EXPECT_TRUE(master->IsPlaying());
    EXPECT_TRUE(manager->Loops().empty()) << "the music is not one of the looping effects";

    manager->SetMuteMaster(true);
    EXPECT_TRUE(manager->MuteMaster());
    EXPECT_TRUE(master->Mute());
    manager->PlaySfx(0);
    EXPECT_FALSE(Last(manager)->Mute()) << "effects still sound";
    // The effects are muted while the music is unmuted, so the two flags are seen holding opposite
    // values.
    manager->SetMuteSfx(true);
    manager->SetMuteMaster(false);
    EXPECT_FALSE(master->Mute()) << "the effects' flag leaves the music alone";

    RunSeconds(0.5f);
    EXPECT_EQ(manager->Master(), master) << "the music outlasts its clip";
    EXPECT_TRUE(master->IsPlaying());
}

// The flag is read from the music's own view. Without one, setting it has nothing to act on and is
// not remembered.
TEST_F(AudioManagerTest, WithoutMusicMuteMasterReadsFalse) {
    AudioManager* manager = Make(Model());
    EXPECT_EQ(manager->Master(), nullptr);
    manager->SetMuteMaster(true);
    EXPECT_FALSE(manager->MuteMaster());
}

TEST_F(AudioManagerTest, ASoundObjectIsRemovedWhenItsSoundHasRunOutAndALoopStays) {
    auto model = Model();
    model->AudioClips[0] = Silence("Short", 0.1f);
    AudioManager* manager = Make(model);
    manager->Play(0);
    // A Ref turns false when its object is destroyed, where a plain pointer would dangle. The clip
    // lasts 0.1 s and the checks come at 0.05 s and 0.15 s.
    Ref<AudioView> shot(Last(manager));
    EXPECT_EQ(shot->GetGameObject().Name(), "Short");
    RunSeconds(0.05f);
    EXPECT_TRUE(shot);
    RunSeconds(0.1f);
    EXPECT_FALSE(shot) << "destroyed once its sound ended";

    auto looping = Model(LoopingTemplate);
    looping->AudioClips[0] = Silence("ShortLoop", 0.1f);
    // The reset ends the first manager, so the pointer is given a new one before it is used again.
    World::Reset();
    Audio::Initialize();
    manager = Make(looping);
    manager->Play(0);
    Ref<AudioView> loop(Last(manager));
    RunSeconds(0.5f);
    EXPECT_TRUE(loop);
    EXPECT_TRUE(loop->IsPlaying());
}

// Covers all the entry points: no sound object, no play record and no music, and none of the calls
// fails.
TEST_F(AudioManagerTest, WithoutAModelEveryRequestIsIgnored) {
    AudioManager* manager = Make(nullptr);
    manager->Play(0);
    manager->PlaySfx(1, 0.5f);
    manager->SetMuteMaster(true);
    EXPECT_EQ(manager->GetGameObject().ChildCount(), 0u);
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(manager->MuteMaster());
}

TEST_F(AudioManagerTest, AnIndexWithoutAClipMakesNothingAndIsReportedOnce) {
    auto model = Model();
    model->AudioClips[2] = nullptr; // a sound missing from the data folder
    AudioManager* manager = Make(model);
    Testing::LogCapture log;
    // Index 5 is one past the end, -1 is below the start and 2 is in range but holds no clip. The
    // warning comes once for each index, not once for each request, so five requests give three
    // lines.
    for (int index : {5, 5, -1, 2, 2}) {
        manager->PlaySfx(index);
        World::Step(0.1);
    }
    EXPECT_EQ(manager->GetGameObject().ChildCount(), 0u);
    EXPECT_EQ(log.Lines(LogLevel::Warning),
              (std::vector<std::string>{"AudioManager: no sound for index 5 (the list has 5).",
                                        "AudioManager: no sound for index -1 (the list has 5).",
                                        "AudioManager: no sound for index 2 (the list has 5)."}));
    // Earlier bad requests don't get in the way of a good one.
    manager->PlaySfx(4);
    EXPECT_EQ(Played(), std::vector<std::string>{"S4"});
}

TEST_F(AudioManagerTest, ATemplateWithoutAViewMakesNothing) {
    Templates::Register("TestBareObject",
                        [](GameObject* parent) { return GameObject::Create("Bare", parent); });
    auto model = Model("TestBareObject");
    model->MasterAudioClip = Silence("Tune", 1.f);
    // Has to start before Make, since the first of the two messages comes from the music, which is
    // created along with the manager. The second comes from Play.
    Testing::LogCapture log;
    AudioManager* manager = Make(model);
    manager->Play(0);
    // TearDown removes only the looping template, so this one is taken out here.
    Templates::Unregister("TestBareObject");
    EXPECT_EQ(manager->Master(), nullptr);
    // The bare object the template made has to be removed again, not left under the manager.
    EXPECT_EQ(manager->GetGameObject().ChildCount(), 0u);
    EXPECT_EQ(log.Count("the sound template \"TestBareObject\" does not make an AudioView."), 2u);
}

TEST_F(AudioManagerTest, ComponentsReachItThroughTheirAudioServiceAndItSurvivesASceneLoad) {
    // Holds no pointer to the manager; its AudioService finds the one in the world by itself.
    struct Player : Vesk::BaseBehaviour {
        void Sound() { AudioService().PlaySfx(3); }
    };
    AudioManager* manager = Make(Model());
    GameObject::Create("player")->AddComponent<Player>()->Sound();
    EXPECT_EQ(Played(), std::vector<std::string>{"S3"});

    int next = SceneManager::AddScene("Next", nullptr);
    // Taken before the load, so that afterwards it tells whether the manager was destroyed along
    // with the old scene.
    Ref<AudioManager> kept(manager);
    SceneManager::LoadSceneImmediate(next);
    EXPECT_TRUE(kept) << "kept across scene loads";
}

} // namespace
