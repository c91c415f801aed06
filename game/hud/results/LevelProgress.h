#pragma once
// A bar that shows a share of a level through the fill of its border image.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Image.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

namespace Vesk::Quillo {

class LevelProgress : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.LevelProgress")

    explicit LevelProgress(Engine::Image* border = nullptr) : _border(border) {}

    void FillAmount(float amount) {
        if (Engine::Image* border = _border.Get()) border->SetFillAmount(amount);
    }

private:
    Engine::Ref<Engine::Image> _border;
};

} // namespace Vesk::Quillo
