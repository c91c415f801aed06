/*
 * Turns an index into a template name, instantiates it and moves the copy into place.
 */
#include "framework/ConfettiManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "framework/Confetti.h"

namespace Vesk {

Confetti* ConfettiManager::Play(int index, Engine::Vector3 position) {
    // With two templates, 0 and 1 pass while -1 and 2 give nullptr.
    if (index < 0 || static_cast<size_t>(index) >= _templates.size()) return nullptr;
    Confetti* confetti = Engine::Templates::Instantiate<Confetti>(_templates[static_cast<size_t>(index)]);
    if (confetti) confetti->GetTransform().SetPosition(position);
    return confetti;
}

} // namespace Vesk
