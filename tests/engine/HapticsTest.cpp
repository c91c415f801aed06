/*
 * Plays haptic kinds in a headless run, where Play returns false for want of a device but still
 * logs and records the request. The record is shared static state, which a world reset clears.
 */
#include "engine/media/Haptics.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::HapticKind;
using Engine::HapticRecord;
using Engine::Haptics;

class HapticsTest : public Testing::WorldFixture {};

TEST_F(HapticsTest, RecordsEveryKindAndLogsWithoutADevice) {
    // The comparison below covers the whole record, so it has to start empty.
    Haptics::ClearRecords();
    Testing::LogCapture log;
    const HapticKind kinds[] = {HapticKind::Selection,   HapticKind::Success,     HapticKind::Warning,
                                HapticKind::Failure,     HapticKind::LightImpact, HapticKind::MediumImpact,
                                HapticKind::HeavyImpact, HapticKind::Vibrate};
    std::vector<HapticRecord> expected;
    for (HapticKind kind : kinds) {
        EXPECT_FALSE(Haptics::Play(kind)) << "no pad in a headless run";
        expected.push_back({kind, false});
        EXPECT_TRUE(log.Contains("Haptics: " + Engine::EnumName(kind) + " (no device to rumble)."));
    }
    EXPECT_EQ(Haptics::Records(), expected);
    // Walks the enum's own table instead of the array above, so a kind added there is also checked
    // for a duration and some strength.
    for (const auto& entry : Engine::EnumInfo<HapticKind>::Table) {
        EXPECT_GT(entry.Info.Milliseconds, 0u) << entry.Name;
        EXPECT_GT(entry.Info.Low + entry.Info.High, 0.f) << entry.Name;
    }
}

TEST_F(HapticsTest, WorldResetForgetsTheRecord) {
    Haptics::Play(HapticKind::Success);
    Engine::World::Reset();
    EXPECT_TRUE(Haptics::Records().empty());
}

} // namespace
