/*
 * Passes each notice to the service held at that moment; once Destruct has released it, notices
 * vanish unlogged.
 */
#include "framework/AlertService.h"

namespace Vesk {

void AlertService::Show(const std::string& message, std::shared_ptr<Engine::Sprite> sprite) {
    if (auto* s = _service.Get()) s->Show(message, std::move(sprite));
}

void AlertService::Show(const std::string& message, AlertType type) {
    if (auto* s = _service.Get()) s->Show(message, type);
}

} // namespace Vesk
