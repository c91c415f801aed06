#pragma once
// The particle effects of the board by name: what tiles, special items, explosions and boosters
// place through ParticleCreator. Each is an object template of its name; a name that is already
// registered (a packaged or a test's effect) is left as it is.
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class BoardParticles {
public:
    static constexpr std::string_view Explosion = "Explosion";
    static constexpr std::string_view PickupStar = "PickupStar";
    static constexpr std::string_view RainbowParticle = "RainbowParticle";
    static constexpr std::string_view RainbowDestruct = "RainbowDestruct";
    static constexpr std::string_view Destruct = "Destruct";
    static constexpr std::string_view FreezeDestruct = "FreezeDestruct";
    static constexpr std::string_view JailDestruct = "JailDestruct";
    static constexpr std::string_view VaultDestruct = "VaultDestruct";
    static constexpr std::string_view WideDestruct = "WideDestruct";
    static constexpr std::string_view SlidingDestruct = "SlidingDestruct";
    static constexpr std::string_view StoneDestruct = "StoneDestruct";
    static constexpr std::string_view WoodDestruct = "WoodDestruct";
    static constexpr std::string_view JellyDestruct = "JellyDestruct";
    static constexpr std::string_view Electricity = "Electricity";
    static constexpr std::string_view MagicHit = "MagicHit";
    static constexpr std::string_view Smash = "Smash";
    static constexpr std::string_view LightningLeft = "LightningLeft";
    static constexpr std::string_view LightningRight = "LightningRight";
    static constexpr std::string_view MagicPoof = "MagicPoof";

    // Registers the effects not registered yet.
    static void EnsureRegistered();
    // Every name above.
    static std::vector<std::string_view> Names();
};

} // namespace Vesk::Quillo
