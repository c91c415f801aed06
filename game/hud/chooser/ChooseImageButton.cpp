/*
 * Links a row's button to its kind: the press runs OnExecute, and listeners then hear the result,
 * false included.
 */
#include "game/hud/chooser/ChooseImageButton.h"

#include "engine/core/GameObject.h"

#include <charconv>

namespace Vesk::Quillo {

void ChooseImageButton::Initialize(DataPtr data) {
    _data = std::move(data);
    // The data is stored first, so OnInitialize can already use Data().
    OnInitialize(_data);
}

std::optional<int32_t> ChooseImageButton::AmountAsInteger(const std::string& amount) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), value);
    // The whole text must be one number that fits: "12" gives 12, while "", "12a", "+5" and
    // "99999999999" give nothing.
    if (amount.empty() || error != std::errc() || end != amount.data() + amount.size()) return std::nullopt;
    return value;
}

void ChooseImageButton::OnCreated() {
    UIBaseBehaviour::OnCreated();
    _button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    if (Engine::Button* button = _button.Get()) _clickToken = button->Click.Add([this] { Button_Click(); });
}

void ChooseImageButton::OnTeardown() {
    // The click handler captured this, so it is removed while the button still exists.
    if (Engine::Button* button = _button.Get()) button->Click.Remove(_clickToken);
    _clickToken = 0;
    UIBaseBehaviour::OnTeardown();
}

void ChooseImageButton::Button_Click() {
    bool executed = OnExecute();
    Executed.Raise(this, executed);
}

} // namespace Vesk::Quillo
