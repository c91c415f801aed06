/*
 * Links a UI button's press to the Click event and passes the count through to the badge, keeping
 * no count of its own. The press is subscribed at creation and released by its token at teardown.
 */
#include "game/hud/boosterbar/BoosterButton.h"

#include "engine/core/GameObject.h"

namespace Vesk::Quillo {

int32_t BoosterButton<void>::Count() const {
    const BoosterBadge* badge = _badge.Get();
    return badge ? badge->Count() : 0;
}

void BoosterButton<void>::SetCount(int32_t count) {
    BoosterBadge* badge = _badge.Get();
    if (badge && badge->Count() != count) badge->SetCount(count);
}

void BoosterButton<void>::OnCreated() {
    UI::UIBaseBehaviour::OnCreated();
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) button = GetGameObject().AddComponent<Engine::Button>();
    _button = Engine::Ref<Engine::Button>(button);
    _buttonToken = button->Click.Add([this] { OnClick(); });
}

void BoosterButton<void>::OnTeardown() {
    // The UI button may be gone before this component, so the reference is checked first.
    if (Engine::Button* button = _button.Get()) button->Click.Remove(_buttonToken);
    _buttonToken = 0;
    UI::UIBaseBehaviour::OnTeardown();
}

void BoosterButton<void>::OnClick() {
    _click.Raise(this);
}

} // namespace Vesk::Quillo
