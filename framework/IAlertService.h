#pragma once
// Alert toasts for any component. The scene's Alert toast provides it; a component reaches it
// through its own AlertService wrapper, which falls back to a logging dummy in scenes without one.
#include "framework/AlertType.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Vesk {

class IAlertService {
public:
    virtual ~IAlertService() = default;
    // sprite may be empty: the toast then shows the message without an icon.
    virtual void Show(const std::string& message, std::shared_ptr<Engine::Sprite> sprite) = 0;
    virtual void Show(const std::string& message, AlertType type) = 0;
};

} // namespace Vesk
