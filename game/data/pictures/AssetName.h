/*
 * Gives each picture set a fixed number and, through the engine's enum table, the text that
 * ChooseImageAssets writes as a key and parses back.
 */
#pragma once
// The game's picture sets. The member names are also the folders of their pictures and the keys of
// the player's picture-set record.
#include "engine/core/EnumTable.h"

#include <array>
#include <cstdint>

namespace Vesk::Quillo {

// These numbers are not set indexes. A set index is a position in the authored list, so code
// holding one must not cast it to this type.
enum class AssetName : int32_t {
    // Stands for no set: Fresh passes over an authored set with this name, and reading the
    // player's record drops such a key.
    None = -1,
    Communication = 0,
    Landmarks = 1,
    Numbers = 2,
    School = 3,
    Foods = 4,
    Seasons = 5,
    Celebrations = 6,
    Hobbies = 7,
    Sealife = 8,
    Transportations = 9,
    Beverages = 10,
    Candies = 11,
    Letters = 12,
    Sweets = 13,
    Fruits = 14,
    Dashboards = 15,
    Emojis = 16,
    Pixels = 17,
    Kitchen = 18,
    FastFood = 19,
    Xmas = 20,
    Clothes = 21,
    Music = 22,
    XmasIllustrations = 23,
    Balls = 24,
    Stars = 25
};

} // namespace Vesk::Quillo

template <> struct Engine::EnumInfo<Vesk::Quillo::AssetName> {
    using E = Vesk::Quillo::AssetName;
    static constexpr std::string_view Name = "AssetName";
    // 27 rows are None plus the 26 sets numbered 0 to 25. A new member needs its own row and a
    // higher count.
    static constexpr std::array<Engine::EnumEntry<E>, 27> Table{{
        {E::None, "None"},
        {E::Communication, "Communication"},
        {E::Landmarks, "Landmarks"},
        {E::Numbers, "Numbers"},
        {E::School, "School"},
        {E::Foods, "Foods"},
        {E::Seasons, "Seasons"},
        {E::Celebrations, "Celebrations"},
        {E::Hobbies, "Hobbies"},
        {E::Sealife, "Sealife"},
        {E::Transportations, "Transportations"},
        {E::Beverages, "Beverages"},
        {E::Candies, "Candies"},
        {E::Letters, "Letters"},
        {E::Sweets, "Sweets"},
        {E::Fruits, "Fruits"},
        {E::Dashboards, "Dashboards"},
        {E::Emojis, "Emojis"},
        {E::Pixels, "Pixels"},
        {E::Kitchen, "Kitchen"},
        {E::FastFood, "FastFood"},
        {E::Xmas, "Xmas"},
        {E::Clothes, "Clothes"},
        {E::Music, "Music"},
        {E::XmasIllustrations, "XmasIllustrations"},
        {E::Balls, "Balls"},
        {E::Stars, "Stars"},
    }};
};
