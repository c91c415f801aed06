// The data room checks the kinds of level files and the configuration against its own ranges of
// numbers; the kinds whose tables are not constexpr are checked against those ranges here (the
// board's kinds carry a static_assert instead).
#include "game/data/progress/KindNumbers.h"
#include "game/data/rewards/LevelRewardType.h"
#include "game/play/GameModeType.h"
#include "game/play/boosters/BoosterType.h"

#include <gtest/gtest.h>

namespace {

using namespace Vesk::Quillo;

TEST(KindNumbers, EveryGameModeAndNoOtherPassesTheDataRoomsCheck) {
    EXPECT_TRUE(TableIsRange(Engine::EnumInfo<GameModeType>::Table, KindNumbers<GameModeType>::Range));
}

TEST(KindNumbers, EveryBoosterAndNoOtherPassesTheDataRoomsCheck) {
    EXPECT_TRUE(TableIsRange(Engine::EnumInfo<BoosterType>::Table, KindNumbers<BoosterType>::Range));
}

TEST(KindNumbers, EveryLevelRewardAndNoOtherPassesTheDataRoomsCheck) {
    EXPECT_TRUE(TableIsRange(Engine::EnumInfo<LevelRewardType>::Table, KindNumbers<LevelRewardType>::Range));
}

} // namespace
