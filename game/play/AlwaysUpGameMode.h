#pragma once
// Every move costs a step, matched or not; a level won or lost right after a move ends at once,
// without the completing phase.
#include "game/play/GameMode.h"

#include <string_view>

namespace Vesk::Quillo {

class AlwaysUpGameMode : public GameMode {
public:
    static constexpr std::string_view ClassName = "AlwaysUpGameMode";

protected:
    Engine::Routine OnDropped() override;
    Engine::Routine OnMatch() override;
    Engine::Routine OnNotMatch() override;
    Engine::Routine OnGameCompleted(bool succeed) override;
};

} // namespace Vesk::Quillo
