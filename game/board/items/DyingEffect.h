#pragma once
// The small effects the block and obstacle kinds play when they lose a layer or die: a named
// particle effect at the cell, the crack shake of a cell that loses a layer, and the collider that
// goes first so a dying cell takes no more presses.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Vesk::Quillo {

class DyingEffect {
public:
    static constexpr float ShakeDuration = 0.3f;
    static constexpr float ShakeStrength = 30;
    static constexpr int ShakeVibrato = 30;
    static constexpr float ShakeRandomness = 90;

    // The packaged particle effect of that name at a world position; nothing for an unknown name.
    static void Particles(const std::string& name, Engine::Vector3 position);
    // Kills the running shake, then shakes the object's rotation (fading out) and sets it back to
    // none when the shake ends.
    static void Shake(Engine::GameObject& object, Engine::Tween& tween);
    // Removes the item's collider at once.
    static void DestroyCollider(Engine::GameObject& object);
};

} // namespace Vesk::Quillo
