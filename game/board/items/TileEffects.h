#pragma once
// The small effects the tile, block and obstacle kinds play when they are hit or die: the crack
// shake of a cell that loses a layer, the collider that goes first so a dying cell takes no more
// presses, the sounds, and the door's open and closed looks. Their particle effects are placed
// through ParticleCreator.
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vesk::Quillo {

class TileEffects {
public:
    static constexpr float ShakeDuration = 0.3f;
    static constexpr float ShakeStrength = 30;
    static constexpr int ShakeVibrato = 30;
    static constexpr float ShakeRandomness = 90;

    // The door animation's parameter and states.
    static constexpr std::string_view IsOpen = "isOpen";
    static constexpr std::string_view DoorClosed = "Closed";
    static constexpr std::string_view DoorOpen = "Open";

    enum class ColliderRemoval {
        // Switched off now and removed at the end of the frame, with the object: for a tile that
        // may die inside a handler of this very collider (a press, a click).
        EndOfFrame,
        // Removed at once.
        Now,
    };

    // No more pointer input for the item.
    static void RemoveCollider(Engine::GameObject& object, ColliderRemoval when);

    // Kills the running shake, then shakes the object's rotation (fading out) and sets it back to
    // none when the shake ends.
    static void Shake(Engine::GameObject& object, Engine::Tween& tween);

    // Effects with the audio manager's random pitch, and sounds played as recorded.
    static void PlaySfx(IAudioService& audio, AudioType sound);
    static void Play(IAudioService& audio, AudioType sound);

    // The door: closed until "isOpen" is set, open while it is; each state shows its sprite.
    static std::shared_ptr<const Engine::AnimatorController> DoorController(const std::string& closedSprite,
                                                                            const std::string& openSprite);
};

} // namespace Vesk::Quillo
