#pragma once
// A component's way to the alert toast: forwards to the Alert found when it was made, or to a
// logging dummy in scenes without one.
#include "framework/DummyAlertService.h"
#include "framework/IAlertService.h"
#include "framework/IDestructible.h"
#include "framework/ServiceHolder.h"

namespace Vesk {

class AlertService final : public IAlertService, public IDestructible {
public:
    AlertService() = default; // looks the provider up

    void Show(const std::string& message, std::shared_ptr<Engine::Sprite> sprite) override;
    void Show(const std::string& message, AlertType type) override;
    // Releases the dummy (the provider belongs to the scene) and forgets both.
    void Destruct() override { _service.Release(); }
    bool UsesDummy() const { return _service.HoldsDummy(); }

private:
    ServiceHolder<IAlertService, DummyAlertService> _service;
};

} // namespace Vesk
