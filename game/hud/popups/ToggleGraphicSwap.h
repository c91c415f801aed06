#pragma once
// Shows one of a switch's two pictures at a time: the toggle's target graphic while it is off,
// its check graphic (which the toggle itself shows while on) while it is on.
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/BaseBehaviour.h"

namespace Vesk::Quillo {

class ToggleGraphicSwap : public BaseBehaviour {
public:
    Engine::Toggle* Toggle();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnTeardown() override;

private:
    void Apply();

    Engine::Ref<Engine::Toggle> _toggle;
    Engine::EventToken _token = 0;
};

} // namespace Vesk::Quillo
