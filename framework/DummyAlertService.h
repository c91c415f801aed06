#pragma once
// Stands in for the scene's alert toast where there is none: logs each notice instead of showing it.
#include "framework/IAlertService.h"
#include "framework/IDestructible.h"

#include <string_view>

namespace Vesk {

class DummyAlertService final : public IAlertService, public IDestructible {
public:
    // The message is appended as it is, never used as a pattern.
    static constexpr std::string_view ShowLog = "Dummy Alert Show. Message: ";
    static constexpr std::string_view ShowTypeLog = "Dummy Alert Show. Message: {0} - Type: {1}";
    static constexpr std::string_view DestructLog = "Dummy Alert Destruct";

    void Show(const std::string& message, std::shared_ptr<Engine::Sprite> sprite) override;
    void Show(const std::string& message, AlertType type) override;
    void Destruct() override;
};

} // namespace Vesk
