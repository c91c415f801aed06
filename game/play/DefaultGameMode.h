#pragma once
// The usual rules: a move that matched nothing costs a step.
#include "game/play/GameMode.h"

#include <string_view>

namespace Vesk::Quillo {

class DefaultGameMode : public GameMode {
public:
    static constexpr std::string_view ClassName = "DefaultGameMode";

protected:
    Engine::Routine OnMatch() override;
    Engine::Routine OnNotMatch() override;
    Engine::Routine OnGameCompleted(bool succeed) override;
};

} // namespace Vesk::Quillo
