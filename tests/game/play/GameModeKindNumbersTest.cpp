// The data room checks the game mode of level files against its own range of numbers; the modes
// this room plays must be exactly those numbers (the table is not constexpr, so this is a test
// rather than the static_assert the board's kinds carry).
#include "game/data/progress/KindNumbers.h"
#include "game/play/GameModeType.h"

#include <gtest/gtest.h>

namespace {

using namespace Vesk::Quillo;

TEST(GameModeKindNumbers, EveryModeAndNoOtherPassesTheDataRoomsCheck) {
    EXPECT_TRUE(TableIsRange(Engine::EnumInfo<GameModeType>::Table, KindNumbers<GameModeType>::Range));
}

} // namespace
