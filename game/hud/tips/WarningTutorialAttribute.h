#pragma once
// The tip of the warning lights: every light is lifted over the tip's overlay and a bubble points
// at the first flashing one; a tap puts the lights back and records the tip. When no light
// flashes by the time it runs, it ends unshown with the lights back at their order.
#include "game/hud/tips/TutorialAttribute.h"

#include <cstdint>

namespace Vesk::Quillo {

class WarningCell;

class WarningTutorialAttribute : public TutorialAttribute {
public:
    static constexpr int32_t TipOrder = 102;

    WarningTutorialAttribute(std::string_view type, std::string_view localizationKey)
        : TutorialAttribute(type, localizationKey) {}

    const TipCells& Cells() const { return _cells; }

    // A light's sorting order is its lamp's; the glow keeps drawing just above the lamp.
    static int32_t CellOrder(const WarningCell& cell);
    static void SetCellOrder(WarningCell& cell, int32_t order);

protected:
    void OnExecute(const TipTarget& data) override;
    void OnOverlayClick() override;

    void RestoreTargets() override;

private:
    TipCells _cells;
    int32_t _order = 0;
};

} // namespace Vesk::Quillo
