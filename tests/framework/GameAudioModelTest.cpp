/*
 * Checks the audio settings model, first with its plain defaults and then as filled for the game.
 * The numeric value of each AudioType member is the index of its clip in the model, so the enum's
 * numbering, the clip list and the sound files have to agree.
 */
#include "framework/media/GameAudioModel.h"
#include "engine/core/Templates.h"
#include "engine/media/Audio.h"
#include "engine/media/AudioClip.h"
#include "framework/media/AudioModel.h"
#include "framework/media/AudioType.h"
#include "framework/media/AudioView.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>

using Vesk::Media::AudioModel;
using Vesk::Quillo::AudioType;
using Vesk::Quillo::GameAudioModel;

namespace {

class GameAudioModelTest : public Testing::WorldFixture {};

TEST_F(GameAudioModelTest, ANewModelHasTheDefaultRangeAndIntervalAndNothingAuthored) {
    const AudioModel model;
    // Written as numbers here, while the game's model is compared with the named constants, so a
    // changed constant is noticed in this test.
    EXPECT_FLOAT_EQ(model.LowPitchRange, 0.95f);
    EXPECT_FLOAT_EQ(model.HighPitchRange, 1.05f);
    EXPECT_FLOAT_EQ(model.Interval, 0.05f);
    EXPECT_TRUE(model.AudioViewTemplate.empty());
    EXPECT_TRUE(model.AudioClips.empty());
    EXPECT_EQ(model.MasterAudioClip, nullptr);
}

TEST_F(GameAudioModelTest, AudioTypeNumbersTheThirtyFourSoundsInOrder) {
    struct Case {
        AudioType member;
        int value;
        const char* name;
    } cases[] = {
        {AudioType::Correct, 0, "Correct"},
        {AudioType::Fall, 3, "Fall"},
        {AudioType::Blop, 11, "Blop"},
        {AudioType::Wooden, 15, "Wooden"},
        {AudioType::Wood, 18, "Wood"},
        {AudioType::DefaultDestruct, 23, "DefaultDestruct"},
        {AudioType::Electricity, 29, "Electricity"},
        {AudioType::Notify, 33, "Notify"},
    };
    // With 34 members numbered from 0 the last is 33, matching Notify below. A member inserted in
    // the middle would shift the later numbers and with them the clips they select.
    EXPECT_EQ(Engine::EnumInfo<AudioType>::Table.size(), 34u);
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::ToUnderlying(c.member), c.value) << c.name;
        EXPECT_EQ(Engine::EnumName(c.member), c.name);
    }
}

TEST_F(GameAudioModelTest, TheGamesModelHoldsEveryPackagedSoundAtItsIndexAndTheMusic) {
    // Capturing starts before the model is created, so warnings raised while the clips load are
    // included in the final check.
    Testing::LogCapture log;
    auto model = GameAudioModel::Create();
    ASSERT_NE(model, nullptr);
    EXPECT_FLOAT_EQ(model->LowPitchRange, AudioModel::DefaultLowPitchRange);
    EXPECT_FLOAT_EQ(model->HighPitchRange, AudioModel::DefaultHighPitchRange);
    EXPECT_FLOAT_EQ(model->Interval, AudioModel::DefaultInterval);
    EXPECT_EQ(model->AudioViewTemplate, Vesk::Media::AudioView::TemplateName);
    EXPECT_TRUE(Engine::Templates::Has(model->AudioViewTemplate));

    const auto& table = Engine::EnumInfo<AudioType>::Table;
    // Has to stop the test on a mismatch, because the loop indexes the clip list by enum value.
    ASSERT_EQ(model->AudioClips.size(), table.size());
    for (const auto& entry : table) {
        // The index comes from the member's value and not from its place in the table, and the
        // name check below proves that the right clip is there.
        const auto& clip = model->AudioClips[static_cast<size_t>(Engine::ToUnderlying(entry.Value))];
        ASSERT_NE(clip, nullptr) << "data/sounds/" << entry.Name << ".wav";
        EXPECT_EQ(clip->Name(), entry.Name);
        EXPECT_GT(clip->Length(), 0.f) << entry.Name;
        EXPECT_LT(clip->Length(), 3.f) << entry.Name << " is an effect";
    }
    ASSERT_NE(model->MasterAudioClip, nullptr) << "data/sounds/Music.wav";
    EXPECT_EQ(model->MasterAudioClip->Name(), GameAudioModel::MusicClipName);
    // Longer than any effect may be, as those must stay under 3 s.
    EXPECT_GT(model->MasterAudioClip->Length(), 5.f);
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Warning).empty());
}

} // namespace
