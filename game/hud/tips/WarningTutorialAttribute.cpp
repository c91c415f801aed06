/*
 * OnExecute first checks that the targets are usable, then records the cells and their order,
 * lifts them and opens the bubble on a flashing one. RestoreTargets works from that record alone,
 * so the record has to be made before the first light is lifted. Failures inside the try block
 * lead to EndUnshown.
 */
#include "game/hud/tips/WarningTutorialAttribute.h"

#include "engine/core/GameObject.h"
#include "game/hud/tips/WarningTutorialOverlay.h"
#include "game/play/WarningCell.h"

#include <stdexcept>
#include <vector>

namespace Vesk::Quillo {

int32_t WarningTutorialAttribute::CellOrder(const WarningCell& cell) {
    const Engine::SpriteRenderer* lamp = cell.LampRenderer();
    // A cell without a lamp answers with the standard order, so there is still a value to restore.
    return lamp ? lamp->SortingOrder() : WarningCell::LampOrder;
}

void WarningTutorialAttribute::SetCellOrder(WarningCell& cell, int32_t order) {
    if (Engine::SpriteRenderer* lamp = cell.LampRenderer()) lamp->SetSortingOrder(order);
    if (Engine::SpriteRenderer* light = cell.LightRenderer())
        light->SetSortingOrder(order + (WarningCell::LightOrder - WarningCell::LampOrder));
}

void WarningTutorialAttribute::OnExecute(const TipTarget& data) {
    const TipCells* cells = std::get_if<TipCells>(&data);
    // A target of another kind or an empty list ends here, which lets the code below take the
    // front light.
    if (!cells || cells->empty()) {
        OnExecuted(false);
        return;
    }
    try {
        // This pass only collects, so a light that is gone throws before any order has changed.
        std::vector<WarningCell*> lights;
        for (const auto& [coord, light] : *cells) {
            WarningCell* live = light.Get();
            // The lights of a level that has ended: nothing left to point at.
            if (!live) throw std::runtime_error("the warning lights are gone");
            lights.push_back(live);
        }
        _cells = *cells;
        // One order is kept for the whole group, which relies on the lights sharing it.
        _order = CellOrder(*lights.front());
        for (WarningCell* light : lights)
            SetCellOrder(*light, TipOrder);
        WarningCell* flashing = nullptr;
        for (WarningCell* light : lights)
            if (light->IsPlaying()) {
                flashing = light;
                break;
            }
        if (!flashing) throw std::runtime_error("no light flashes");
        CreateTutorialOverlay<WarningTutorialOverlay>(PlayCanvas(), flashing->GetTransform().Position(),
                                                      LocalizedText());
        if (!Overlay()) throw std::runtime_error("no overlay");
    } catch (const std::exception&) {
        // Ending unshown must not leave the lights drawn over everything for the rest of the level.
        EndUnshown();
    }
}

void WarningTutorialAttribute::OnOverlayClick() {
    EndShown();
}

void WarningTutorialAttribute::RestoreTargets() {
    for (const auto& [coord, light] : _cells)
        if (WarningCell* live = light.Get()) SetCellOrder(*live, _order);
    // With the record emptied, a second call changes nothing.
    _cells.clear();
}

} // namespace Vesk::Quillo
