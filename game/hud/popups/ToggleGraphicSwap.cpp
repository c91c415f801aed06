/*
 * Keeps a toggle's target graphic enabled exactly while the toggle is off, refreshed on each value
 * change and each enabling.
 */
#include "game/hud/popups/ToggleGraphicSwap.h"

#include "engine/core/GameObject.h"

namespace Vesk::Quillo {

Engine::Toggle* ToggleGraphicSwap::Toggle() {
    // Looked up on first use and kept, so callers need not wait for OnCreated.
    if (!_toggle) _toggle = Engine::Ref<Engine::Toggle>(GetComponent<Engine::Toggle>());
    return _toggle.Get();
}

void ToggleGraphicSwap::OnCreated() {
    BaseBehaviour::OnCreated();
    if (Engine::Toggle* toggle = Toggle()) _token = toggle->ValueChanged.Add([this](bool) { Apply(); });
}

void ToggleGraphicSwap::OnEnabled() {
    BaseBehaviour::OnEnabled();
    Apply();
}

void ToggleGraphicSwap::OnTeardown() {
    // Uses the kept reference, so teardown starts no new lookup.
    if (Engine::Toggle* toggle = _toggle.Get()) toggle->ValueChanged.Remove(_token);
    BaseBehaviour::OnTeardown();
}

void ToggleGraphicSwap::Apply() {
    Engine::Toggle* toggle = Toggle();
    if (!toggle) return;
    if (Engine::Graphic* target = toggle->TargetGraphic()) target->SetEnabled(!toggle->IsOn());
}

} // namespace Vesk::Quillo
