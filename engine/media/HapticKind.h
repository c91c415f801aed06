#pragma once
// The kinds of haptic feedback the game asks for, with the rumble each makes on a desktop pad:
// strengths of the low- and high-frequency motors (0..1) and how long they run.
#include "engine/core/EnumTable.h"

#include <array>
#include <cstdint>

namespace Engine {

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Vibrate
};

struct HapticRumble {
    float Low = 0;
    float High = 0;
    uint32_t Milliseconds = 0;
};

} // namespace Engine

template <> struct Engine::EnumInfo<Engine::HapticKind> {
    static constexpr std::string_view Name = "HapticKind";
    using K = Engine::HapticKind;
    // Feedback kinds are felt rather than heard: a selection is a barely-there tick, impacts grow
    // in strength, and the plain vibrate is the long buzz a phone gives.
    static constexpr std::array<Engine::EnumEntry<K, Engine::HapticRumble>, 8> Table{{
        {K::Selection, "Selection", {0.f, 0.25f, 20}},
        {K::Success, "Success", {0.3f, 0.6f, 60}},
        {K::Warning, "Warning", {0.5f, 0.5f, 80}},
        {K::Failure, "Failure", {0.8f, 0.4f, 120}},
        {K::LightImpact, "LightImpact", {0.2f, 0.2f, 30}},
        {K::MediumImpact, "MediumImpact", {0.45f, 0.45f, 40}},
        {K::HeavyImpact, "HeavyImpact", {0.8f, 0.8f, 50}},
        {K::Vibrate, "Vibrate", {1.f, 1.f, 400}},
    }};
};
