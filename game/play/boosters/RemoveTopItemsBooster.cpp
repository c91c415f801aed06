/*
 * Collects the tiles below the warning cells, destroys them with a puff and lets the board fall at
 * the end of the frame. Targets only reads the board; OnExecute destroys, and Fall then updates
 * the board and reports completion.
 */
#include "game/play/boosters/RemoveTopItemsBooster.h"

#include "engine/core/GameObject.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/play/GameMode.h"

#include <algorithm>

namespace Vesk::Quillo {

std::vector<Item*> RemoveTopItemsBooster::Targets() const {
    std::vector<Item*> targets;
    GameMode* mode = GetGameMode();
    Creator* creator = mode ? mode->GetCreator() : nullptr;
    if (!creator) return targets;
    const ModifiedGrid& grid = creator->Grid();
    const int32_t rows = GameConfiguration::Instance().WarningRowCount();
    // The warning cell itself counts as the first row: from y 0 with three warning rows, the cells
    // at y 0, 1 and 2 are searched.
    for (Coord warning : grid.GetWarningCoords())
        for (int32_t y = warning.y; y < warning.y + rows; ++y) {
            const Coord cell(warning.x, y);
            if (!grid.IsValid(cell)) continue;
            Item* item = creator->FindItem(cell.x, cell.y);
            // A column broken by a hole has two warning cells whose ranges may overlap, and a wide
            // tile stands in several cells: each tile is taken once.
            if (item && std::find(targets.begin(), targets.end(), item) == targets.end())
                targets.push_back(item);
        }
    return targets;
}

BoosterResponse RemoveTopItemsBooster::OnExecute() {
    std::vector<Item*> targets = Targets();
    Audio().PlaySfx(Engine::ToUnderlying(AudioType::Poff));
    if (targets.empty()) {
        OnCompleted();
        return BoosterResponse(false);
    }
    GameMode* mode = GetGameMode();
    for (Item* item : targets) {
        ParticleCreator::Create(BoardParticles::MagicPoof, item->GetTransform().Position());
        mode->DestroyItem(item);
    }
    StartRoutine(Fall());
    return BoosterResponse(true);
}

Engine::Routine RemoveTopItemsBooster::Fall() {
    // The wait makes the fall and the completion come after OnExecute has returned its response.
    co_yield Engine::Wait::EndOfFrame();
    if (GameMode* mode = GetGameMode()) mode->UpdateItems();
    // Completion is reported even when the mode is gone by now.
    OnCompleted();
}

} // namespace Vesk::Quillo
