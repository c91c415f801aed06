#pragma once
// One star of the rate dialog's row. Its button raises Click with the star; Selected shows the
// filled look, which is the star's child objects (active while selected).
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

namespace Vesk::UI {

class RatingItemView : public UIBaseBehaviour {
public:
    Engine::Event<RatingItemView*> Click;

    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    Engine::Button* Button() const { return _button.Get(); }

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    Engine::Ref<Engine::Button> _button;
    Engine::EventToken _clickToken = 0;
    bool _selected = false;
};

} // namespace Vesk::UI
