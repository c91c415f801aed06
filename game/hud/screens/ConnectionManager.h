#pragma once
// Warns the player while the device has no internet connection: at once when the connection is
// lost, then every Cooldown seconds while it lasts (a device offline at start is first warned
// after one cooldown). Reachability is asked of a probe, the system's cheap look by default,
// which never contacts a host.
#include "engine/core/TypeName.h"
#include "framework/BaseBehaviour.h"

#include <functional>

namespace Vesk::Quillo {

class ConnectionManager : public BaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ConnectionManager")
    static constexpr float DefaultCooldown = 55;

    using Probe = std::function<bool()>;
    explicit ConnectionManager(Probe probe = {});

    bool IsConnect() const;
    float Cooldown() const { return _cooldown; }
    void SetCooldown(float seconds) { _cooldown = seconds; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Warn();

    Probe _probe;
    float _cooldown = DefaultCooldown;
    float _counter = 0;
    bool _isOldConnect = true;
};

} // namespace Vesk::Quillo
