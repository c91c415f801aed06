#pragma once
// Kinds that level definitions and the configuration keep as numbers, declared here with their
// underlying type only. Each is defined, with its table of classes, in the room that owns those
// classes (shapes and blocks in game/board, game modes and boosters in game/play, popup rules in
// game/hud); the data room stores and copies the numbers without reaching up to them. A
// declaration here and its definition must agree on the underlying type, which the compiler checks
// wherever both are seen.
#include <cstdint>

namespace Vesk::Quillo {

enum class GridType : int32_t;
enum class BlockType : int32_t;
enum class ItemType : int32_t;
enum class BoosterType : int32_t;
enum class GameModeType : int32_t;
enum class ExplodeType : int32_t;
enum class CollectType : int32_t;
enum class LevelRewardType : int32_t;
enum class LevelPopupRuleType : int32_t;

} // namespace Vesk::Quillo
