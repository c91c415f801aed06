#pragma once
// The one-time bubble over the treasure chest that tells what keys are for. Its object is made
// inactive; when the success popup shows it, it grows to full size (through its scale tweener
// when it has one) and its button closes it for good.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

namespace Vesk::Quillo {

class SuccessInfoPopup : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SuccessInfoPopup")

    explicit SuccessInfoPopup(Engine::Button* button) : _button(button) {}

    Engine::Button* Button() const { return _button.Get(); }

protected:
    void OnCreated() override;

private:
    void Button_Click();

    Engine::Ref<Engine::Button> _button;
    Engine::EventToken _clickToken = 0;
};

} // namespace Vesk::Quillo
