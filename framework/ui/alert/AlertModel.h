#pragma once
// The authored settings of the alert toast: the icon of each AlertType, how long a shown toast
// stays (0: until it is tapped) and where it shows. A new model has the defaults below and no icons.
#include "engine/core/Math.h"
#include "framework/AlertType.h"

#include <array>
#include <memory>
#include <utility>

namespace Engine {
class Sprite;
}

namespace Vesk::UI {

class AlertModel {
public:
    static constexpr float DefaultStandbyTime = 5;
    static constexpr Engine::Vector2 DefaultPosition{0, -180};

    std::shared_ptr<Engine::Sprite> WarningSprite;
    std::shared_ptr<Engine::Sprite> ErrorSprite;
    std::shared_ptr<Engine::Sprite> InfoSprite;
    std::shared_ptr<Engine::Sprite> SuccessSprite;
    // Seconds of game time.
    float StandbyTime = DefaultStandbyTime;
    // The anchored position of the shown toast.
    Engine::Vector2 Position = DefaultPosition;

    // The icon of type; nothing for a value outside the four.
    std::shared_ptr<Engine::Sprite> SpriteFor(AlertType type) const {
        using IconField = std::shared_ptr<Engine::Sprite> AlertModel::*;
        static constexpr std::array<std::pair<AlertType, IconField>, 4> icons{{
            {AlertType::Warning, &AlertModel::WarningSprite},
            {AlertType::Error, &AlertModel::ErrorSprite},
            {AlertType::Info, &AlertModel::InfoSprite},
            {AlertType::Success, &AlertModel::SuccessSprite},
        }};
        for (const auto& [member, field] : icons)
            if (member == type) return this->*field;
        return nullptr;
    }
};

} // namespace Vesk::UI
