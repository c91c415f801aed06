#pragma once
// A button of the booster bar with its stock badge. A press of its UI button (taken from its own
// object at creation, added there when the template has none) raises Click with the button.
//
//   BoosterButton<>    the bar's view of any booster button
//   BoosterButton<T>   the button of booster class T
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"
#include "game/hud/boosterbar/BoosterBadge.h"
#include "game/hud/boosterbar/IBoosterButton.h"

#include <cstdint>
#include <typeindex>
#include <typeinfo>

namespace Vesk::Quillo {

template <class T = void> class BoosterButton;

template <> class BoosterButton<void> : public UI::UIBaseBehaviour, public IBoosterButton {
public:
    Engine::Event<IBoosterButton*>& Click() override { return _click; }
    // The badge's count; 0 on a button without a badge.
    int32_t Count() const override;
    // A different count is stored in the badge, which redraws.
    void SetCount(int32_t count) override;
    std::type_index GetBoosterType() const override = 0;

    BoosterBadge* Badge() const { return _badge.Get(); }
    Engine::Button* UiButton() const { return _button.Get(); }

protected:
    explicit BoosterButton(BoosterBadge* badge) : _badge(badge) {}

    void OnCreated() override;
    void OnTeardown() override;
    // Raises Click with this button.
    virtual void OnClick();

private:
    Engine::Event<IBoosterButton*> _click;
    Engine::Ref<BoosterBadge> _badge;
    Engine::Ref<Engine::Button> _button;
    Engine::EventToken _buttonToken = 0;
};

template <class T> class BoosterButton : public BoosterButton<void> {
public:
    std::type_index GetBoosterType() const override { return typeid(T); }

protected:
    explicit BoosterButton(BoosterBadge* badge) : BoosterButton<void>(badge) {}
};

} // namespace Vesk::Quillo
