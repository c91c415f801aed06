#pragma once
// The game's sound indexes: each member is a position in the audio settings' clip list, and its
// name is the name of the packaged sound ("sounds/<name>.wav") that the settings put there.
// Components play one with AudioService().Play(ToUnderlying(AudioType::Correct)).
//
// It sits beside the audio framework because the game's audio settings are built from it; the
// members belong to the game, hence the game's namespace.
#include "engine/core/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Vesk::Quillo {

enum class AudioType : int32_t {
    Correct = 0,
    Wrong = 1,
    Drop = 2,
    Fall = 3,
    Ice = 4,
    Poff = 5,
    Hammer = 6,
    Hide = 7,
    Smash = 8,
    Rocket = 9,
    Dynamite = 10,
    Blop = 11,
    Magic = 12,
    Dice = 13,
    Whistle = 14,
    Wooden = 15,
    Rainbow = 16,
    Jail = 17,
    Wood = 18,
    Vault = 19,
    Stone = 20,
    StoneDestruct = 21,
    JailDestruct = 22,
    DefaultDestruct = 23,
    Success = 24,
    Failure = 25,
    Earn = 26,
    DoorOpen = 27,
    Slide = 28,
    Electricity = 29,
    Jelly = 30,
    JellyDestruct = 31,
    JellyMove = 32,
    Notify = 33,
};

} // namespace Vesk::Quillo

template <> struct Engine::EnumInfo<Vesk::Quillo::AudioType> {
    static constexpr std::string_view Name = "AudioType";
    using A = Vesk::Quillo::AudioType;
    static constexpr std::array<Engine::EnumEntry<A>, 34> Table{{
        {A::Correct, "Correct"},
        {A::Wrong, "Wrong"},
        {A::Drop, "Drop"},
        {A::Fall, "Fall"},
        {A::Ice, "Ice"},
        {A::Poff, "Poff"},
        {A::Hammer, "Hammer"},
        {A::Hide, "Hide"},
        {A::Smash, "Smash"},
        {A::Rocket, "Rocket"},
        {A::Dynamite, "Dynamite"},
        {A::Blop, "Blop"},
        {A::Magic, "Magic"},
        {A::Dice, "Dice"},
        {A::Whistle, "Whistle"},
        {A::Wooden, "Wooden"},
        {A::Rainbow, "Rainbow"},
        {A::Jail, "Jail"},
        {A::Wood, "Wood"},
        {A::Vault, "Vault"},
        {A::Stone, "Stone"},
        {A::StoneDestruct, "StoneDestruct"},
        {A::JailDestruct, "JailDestruct"},
        {A::DefaultDestruct, "DefaultDestruct"},
        {A::Success, "Success"},
        {A::Failure, "Failure"},
        {A::Earn, "Earn"},
        {A::DoorOpen, "DoorOpen"},
        {A::Slide, "Slide"},
        {A::Electricity, "Electricity"},
        {A::Jelly, "Jelly"},
        {A::JellyDestruct, "JellyDestruct"},
        {A::JellyMove, "JellyMove"},
        {A::Notify, "Notify"},
    }};
};
