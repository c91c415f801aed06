#pragma once
// The names the game loads assets by: its picture sets in the order of their enum, and its
// sounds in the order of their indexes. The generator checks the committed lists against them,
// so a set or sound can neither go missing nor be misspelt.
#include <array>
#include <string_view>

namespace Vesk::Quillo::Art {

inline constexpr std::array<std::string_view, 26> AssetNames = {
    "Communication", "Landmarks", "Numbers", "School",          "Foods",     "Seasons",
    "Celebrations",  "Hobbies",   "Sealife", "Transportations", "Beverages", "Candies",
    "Letters",       "Sweets",    "Fruits",  "Dashboards",      "Emojis",    "Pixels",
    "Kitchen",       "FastFood",  "Xmas",    "Clothes",         "Music",     "XmasIllustrations",
    "Balls",         "Stars"};

inline constexpr std::array<std::string_view, 34> AudioTypes = {
    "Correct", "Wrong",         "Drop",      "Fall",          "Ice",          "Poff",
    "Hammer",  "Hide",          "Smash",     "Rocket",        "Dynamite",     "Blop",
    "Magic",   "Dice",          "Whistle",   "Wooden",        "Rainbow",      "Jail",
    "Wood",    "Vault",         "Stone",     "StoneDestruct", "JailDestruct", "DefaultDestruct",
    "Success", "Failure",       "Earn",      "DoorOpen",      "Slide",        "Electricity",
    "Jelly",   "JellyDestruct", "JellyMove", "Notify"};

} // namespace Vesk::Quillo::Art
