#pragma once
// What a tip speaks through: a bubble with a text that points at a world position and tells when
// the player tapped it away.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>

namespace Vesk::Quillo {

class ITutorialOverlay {
public:
    virtual ~ITutorialOverlay() = default;

    virtual Engine::Event<>& Click() = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // Puts the bubble's pivot (where its arrow meets it) at the world x of position.
    virtual void SetPivotX(Engine::Vector3 position) = 0;
    // Points the arrow at position and springs the bubble open there.
    virtual void UpdateView(Engine::Vector3 position) = 0;
};

} // namespace Vesk::Quillo
