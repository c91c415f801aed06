#pragma once
// What the picture, jail and vault tiles play when they die or lose their ice: a named particle
// effect at the tile (tinted, for the picture tiles' "Destruct"), the removal of the collider so a
// dying tile takes no more presses, and the door's open and closed looks.
//
// The effects are packaged under their names; a name nobody packaged yet gets the tile effect
// drawn here, so a board never dies silently.
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Quillo {

class TileEffects {
public:
    static constexpr std::string_view Destruct = "Destruct";
    static constexpr std::string_view FreezeDestruct = "FreezeDestruct";
    static constexpr std::string_view JailDestruct = "JailDestruct";
    static constexpr std::string_view VaultDestruct = "VaultDestruct";

    // The door animation's parameter and states.
    static constexpr std::string_view IsOpen = "isOpen";
    static constexpr std::string_view DoorClosed = "Closed";
    static constexpr std::string_view DoorOpen = "Open";

    // The effect at a world position, removed once its particles are gone; with a colour, its
    // particles start in it. Null for a name that is not packaged.
    static Engine::ParticleSystem* CreateParticle(std::string_view name, Engine::Vector3 position,
                                                  std::optional<Engine::Color> color = std::nullopt);
    // Registers the tile effects that are not packaged yet.
    static void EnsureRegistered();

    // No more input for the item: its collider is switched off now and removed at the end of the
    // frame, with the object (the pointer may be inside a handler of this very collider).
    static void RemoveCollider(Engine::GameObject& object);

    // Effects with the audio manager's random pitch, and sounds played as recorded.
    static void PlaySfx(IAudioService& audio, AudioType sound);
    static void Play(IAudioService& audio, AudioType sound);

    // The door: closed until "isOpen" is set, open while it is; each state shows its sprite.
    static std::shared_ptr<const Engine::AnimatorController> DoorController(const std::string& closedSprite,
                                                                            const std::string& openSprite);
};

} // namespace Vesk::Quillo
