#pragma once
// The button of a set that comes with VIP: it offers the VIP plans (closing on a tap outside);
// a player who is VIP already gets nothing from it.
#include "engine/core/TypeName.h"
#include "game/hud/chooser/ChooseImageButton.h"

namespace Vesk::Quillo {

class VIPChooseImageButton : public ChooseImageButton {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.VIPChooseImageButton")

protected:
    void OnInitialize(const DataPtr&) override {}
    bool OnExecute() override;
};

} // namespace Vesk::Quillo
