/*
 * Implements the ready, activation and release steps behind the engine callbacks, and makes each
 * service wrapper the first time its accessor is called.
 */
#include "framework/BaseBehaviour.h"

#include "engine/core/GameObject.h"
#include "framework/AlertService.h"
#include "framework/AudioService.h"
#include "framework/VibrationService.h"

namespace Vesk {

// Constructor and destructor are defined here because unique_ptr needs the wrapper types complete,
// and the header only forward-declares them.
BaseBehaviour::BaseBehaviour() = default;
BaseBehaviour::~BaseBehaviour() = default;

bool BaseBehaviour::IsActivated() const {
    return GetGameObject().ActiveSelf();
}

bool BaseBehaviour::Exists() const {
    return !IsDestroyed() && !GetGameObject().IsDestroyed();
}

void BaseBehaviour::Destruct() {
    if (!Exists()) return;
    Engine::Destroy(&GetGameObject());
    // The object lasts until the end of the frame, so listeners still receive a valid pointer.
    Destructed.Raise(this);
}

void BaseBehaviour::OnFirstFrame() {
    // Changes nothing in the base; overrides get to see the state the object starts in.
    OnActivated(IsActivated());
    OnReady();
}

void BaseBehaviour::OnReady() {
    _isReady = true;
    Ready.Raise();
}

void BaseBehaviour::OnActivated(bool activated) {
    // Only a real change gets through: Active(true) on an object whose own flag is already set
    // raises no event.
    if (!Exists() || activated == IsActivated()) return;
    GetGameObject().SetActive(activated);
    Activated.Raise(activated);
}

void BaseBehaviour::OnTeardown() {
    if (_audioService) {
        _audioService->Destruct();
        _audioService.reset();
    }
    if (_vibrationService) {
        _vibrationService->Destruct();
        _vibrationService.reset();
    }
    if (_alertService) {
        _alertService->Destruct();
        _alertService.reset();
    }
}

IAudioService& BaseBehaviour::AudioService() {
    // The Vesk:: prefix is needed because the plain name AudioService means this method inside the
    // class.
    if (!_audioService) _audioService = std::make_unique<Vesk::AudioService>();
    return *_audioService;
}

IAlertService& BaseBehaviour::AlertService() {
    if (!_alertService) _alertService = std::make_unique<Vesk::AlertService>();
    return *_alertService;
}

IVibrationService& BaseBehaviour::VibrationService() {
    if (!_vibrationService) _vibrationService = std::make_unique<Vesk::VibrationService>();
    return *_vibrationService;
}

} // namespace Vesk
