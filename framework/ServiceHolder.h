#pragma once
// What a service wrapper holds: the scene's provider of TService, looked up once when the wrapper
// is made, or its own TDummy when the scene has none. Providers are scene components that
// implement the service interface (AudioManager, Alert, VibrationManager); wrappers are plain
// objects, so a look-up never finds another wrapper.
//
// The provider is held weakly: the scene owns it, and a wrapper that outlives it goes quiet
// instead of reaching a destroyed component. Only the dummy belongs to the wrapper, so releasing
// a wrapper releases the dummy and never the scene's provider.
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <memory>

namespace Vesk {

template <class TService, class TDummy> class ServiceHolder {
public:
    ServiceHolder() {
        if (TService* provider = Engine::World::FindObjectOfType<TService>())
            _provider = Engine::Ref<TService>(provider);
        else
            _dummy = std::make_unique<TDummy>();
    }

    // The provider or the dummy; nothing once released or once the provider is destroyed.
    TService* Get() const { return _dummy ? static_cast<TService*>(_dummy.get()) : _provider.Get(); }
    bool HoldsDummy() const { return _dummy != nullptr; }

    void Release() {
        if (_dummy) _dummy->Destruct();
        _dummy.reset();
        _provider.Reset();
    }

private:
    Engine::Ref<TService> _provider;
    std::unique_ptr<TDummy> _dummy;
};

} // namespace Vesk
