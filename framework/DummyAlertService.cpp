/*
 * Turns notices into info log lines; the sprite of the first overload is ignored.
 */
#include "framework/DummyAlertService.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Vesk {

void DummyAlertService::Show(const std::string& message, std::shared_ptr<Engine::Sprite>) {
    // The view is copied into a string first because a string_view cannot be joined to a string
    // with +.
    Engine::Log::Info(std::string(ShowLog) + message);
}

void DummyAlertService::Show(const std::string& message, AlertType type) {
    Engine::Log::Info(Engine::Format(ShowTypeLog, message, Engine::EnumName(type)));
}

void DummyAlertService::Destruct() {
    Engine::Log::Info(DestructLog);
}

} // namespace Vesk
