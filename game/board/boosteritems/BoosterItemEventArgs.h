#pragma once
// What a special item tells the game mode when it goes off and when its effect is over.
namespace Vesk::Quillo {

struct BoosterItemEventArgs {
    float Duration = 0; // seconds the effect lasts
};

} // namespace Vesk::Quillo
