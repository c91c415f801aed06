#pragma once
// Shows an explosion of the level's kind (ExplodeItemType) at each place where tiles died: its
// packaged template when there is one, else an empty object with the kind on it. Each explosion
// removes itself once its particles have stopped. A plain object owned by the level.
#include "engine/core/Math.h"
#include "game/board/effects/BaseExplode.h"
#include "game/board/effects/ComponentClass.h"
#include "game/board/effects/Explode.h"
#include "game/board/effects/ExplodeType.h"

#include <vector>

namespace Vesk::Quillo {

class ExplodeManager {
public:
    ComponentClass<BaseExplode> ExplodeItemType = ComponentClassOf<Vesk::Quillo::Explode, BaseExplode>();

    ExplodeManager();

    // The level's kind; throws "ExplodeType not found." for a value that names none.
    void SetExplodeType(ExplodeType type);
    // One explosion at each world position; the explosions made.
    std::vector<BaseExplode*> Explode(const std::vector<Engine::Vector3>& positions);
};

} // namespace Vesk::Quillo
