#pragma once
// The button of a set for sale: it opens the shop (not closed by a tap outside) with the player's
// sections, at its picture-set section.
#include "engine/core/TypeName.h"
#include "game/hud/chooser/ChooseImageButton.h"

namespace Vesk::Quillo {

class ShopPopupView;

class ShopChooseImageButton : public ChooseImageButton {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ShopChooseImageButton")

protected:
    void OnInitialize(const DataPtr&) override {}
    bool OnExecute() override;

private:
    static void OpenPictureSetSection(ShopPopupView& shop);
};

} // namespace Vesk::Quillo
