#pragma once
// Places one of its authored confetti effects at a point. The templates are engine templates by
// name whose root carries a Confetti; the game plays indexes 1 and 2 when a level ends.
#include "engine/core/Math.h"
#include "engine/core/TypeName.h"
#include "framework/SingletonBehaviour.h"

#include <string>
#include <vector>

namespace Vesk {

class Confetti;

class ConfettiManager : public SingletonBehaviour<ConfettiManager> {
public:
    QUILLO_TYPE_NAME("Vesk.ConfettiManager")

    ConfettiManager() = default;

    const std::vector<std::string>& Templates() const { return _templates; }
    void SetTemplates(std::vector<std::string> templates) { _templates = std::move(templates); }

    // A copy of template index at the world position, in the scene; nothing (nullptr) for an index
    // outside the list or a template that makes no Confetti.
    Confetti* Play(int index, Engine::Vector3 position);

private:
    std::vector<std::string> _templates;
};

} // namespace Vesk
