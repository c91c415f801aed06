/*
 * Polls the probe each frame and compares the answer with that of the frame before, so a lost
 * connection is warned about once as a change and then by a timer that runs only while offline.
 */
#include "game/hud/screens/ConnectionManager.h"

#include "engine/core/Time.h"
#include "engine/system/SystemInfo.h"
#include "framework/IAlertService.h"
#include "framework/localization/LocalizationManager.h"
#include "game/hud/popups/HudTerms.h"

namespace Vesk::Quillo {

// An empty probe is replaced here, because calling an empty std::function throws.
ConnectionManager::ConnectionManager(Probe probe)
    : _probe(probe ? std::move(probe) : Probe([] { return Engine::SystemInfo::IsInternetReachable(); })) {}

bool ConnectionManager::IsConnect() const {
    return _probe();
}

void ConnectionManager::OnFirstFrame() {
    BaseBehaviour::OnFirstFrame();
    _isOldConnect = IsConnect();
}

void ConnectionManager::OnFrame() {
    BaseBehaviour::OnFrame();
    if (!_isOldConnect) {
        _counter += Engine::Time::DeltaTime();
        if (_counter >= _cooldown) {
            _counter = 0;
            Warn();
        }
    }
    const bool connect = IsConnect();
    if (connect != _isOldConnect) {
        _isOldConnect = connect;
        if (!connect) Warn();
        // Either change restarts the count, so the first repeat comes a full cooldown after the
        // loss.
        _counter = 0;
    }
}

void ConnectionManager::Warn() {
    AlertService().Show(Localization::LocalizationManager::Terms()[HudTerms::NoInternet], AlertType::Warning);
}

} // namespace Vesk::Quillo
