/*
 * Holds the chest's key count and decides when a press opens it. SetKeyCount and AddKey both lead
 * to Redraw, which sets the fill and starts the shake once the count reaches the configured total.
 * A press needs that same total and a call to Arm beforehand.
 */
#include "game/hud/results/TreasureButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/widgets/Image.h"
#include "game/data/progress/GameConfiguration.h"

namespace Vesk::Quillo {

namespace {

int32_t TotalNumberOfKeys() {
    return GameConfiguration::Instance().TotalNumberOfKeys();
}

} // namespace

void TreasureButton::OnCreated() {
    UI::UIBaseBehaviour::OnCreated();
    _button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    if (Engine::Button* button = _button.Get()) _clickToken = button->Click.Add([this] { Button_Click(); });
}

void TreasureButton::OnTeardown() {
    // The shake loops without end, so it has to be stopped here.
    _sequence.Kill(false);
    UI::UIBaseBehaviour::OnTeardown();
}

void TreasureButton::SetKeyCount(int32_t keyCount) {
    if (keyCount == _keyCount) return;
    _keyCount = keyCount;
    Redraw();
}

void TreasureButton::AddKey() {
    ++_keyCount;
    Redraw();
}

void TreasureButton::Redraw() {
    const int32_t total = TotalNumberOfKeys();
    // Two keys of five fill 0.4 of the image; a total of 0 or less shows a full chest.
    if (auto* image = GetComponent<Engine::Image>())
        image->SetFillAmount(total > 0 ? static_cast<float>(_keyCount) / static_cast<float>(total) : 1.f);
    if (_keyCount >= total) StartShake();
}

// The shake turns the chest's holder, so the button's own tilt and press feedback stay its own.
void TreasureButton::StartShake() {
    Engine::GameObject* holder = GetGameObject().Parent();
    if (!holder) return;
    // Ends an earlier shake first, so that _restAngle is read from a holder at rest and not in
    // mid-swing.
    StopShake();
    _restAngle = holder->GetTransform().LocalRotationZ();
    auto shake = [holder](float degrees) {
        return Engine::Tween::ShakeRotation(holder, ShakeSeconds, Engine::Vector3(0, 0, degrees),
                                            ShakeVibrato, ShakeRandomness, true);
    };
    _sequence = Engine::Sequence::Create()
                    .Append(shake(-ShakeDegrees))
                    .Append(shake(ShakeDegrees))
                    .Append(shake(-ShakeDegrees))
                    .AppendInterval(ShakeRestSeconds)
                    .Append(shake(ShakeDegrees))
                    .SetLoops(-1, Engine::LoopType::Restart);
}

// A shake killed mid-swing would leave the chest tilted: the holder goes back to its rest angle.
void TreasureButton::StopShake() {
    // With no shake running the holder is left alone, since _restAngle may not have been read yet.
    if (!_sequence.IsActive()) return;
    _sequence.Kill(false);
    _sequence = Engine::Sequence();
    if (Engine::GameObject* holder = GetGameObject().Parent())
        holder->GetTransform().SetLocalRotationZ(_restAngle);
}

void TreasureButton::Button_Click() {
    if (!_armed || _keyCount < TotalNumberOfKeys()) return;
    StopShake();
    GetTransform().SetLocalRotationZ(0);
    // Reset before Click is raised, so a handler finds the count at 0 and may set a new one.
    SetKeyCount(0);
    Click.Raise();
}

} // namespace Vesk::Quillo
