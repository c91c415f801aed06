/*
 * Ends a booster at most once and cuts off whatever it left pending. Routines are kept as handles
 * and callbacks watch the shared _alive flag through a weak pointer, so a release stops the first
 * and mutes the second. The service wrappers are made on first use and torn down by Destruct.
 */
#include "game/play/boosters/Booster.h"

#include "framework/AlertService.h"
#include "framework/AudioService.h"
#include "framework/CoroutineManager.h"
#include "framework/VibrationService.h"
#include "game/play/GameMode.h"

namespace Vesk::Quillo {

Booster::Booster(GameMode* gameMode) : _gameMode(gameMode) {}

Booster::~Booster() {
    *_alive = false;
    for (Engine::RoutineHandle& handle : _routines)
        if (handle.IsRunning()) CoroutineManager::StopCoroutine(handle);
}

void Booster::OnCompleted() {
    if (_completed) return;
    // Set before the event is raised, so a listener that leads back here does not raise Completed
    // a second time.
    _completed = true;
    Completed.Raise(this);
}

void Booster::Destruct() {
    *_alive = false;
    for (Engine::RoutineHandle& handle : _routines)
        if (handle.IsRunning()) CoroutineManager::StopCoroutine(handle);
    _routines.clear();
    if (_audio) _audio->Destruct();
    if (_alert) _alert->Destruct();
    if (_vibration) _vibration->Destruct();
    _audio.reset();
    _alert.reset();
    _vibration.reset();
}

IAudioService& Booster::Audio() {
    if (!_audio) _audio = std::make_unique<AudioService>();
    return *_audio;
}

IAlertService& Booster::Alert() {
    if (!_alert) _alert = std::make_unique<AlertService>();
    return *_alert;
}

IVibrationService& Booster::Vibration() {
    if (!_vibration) _vibration = std::make_unique<VibrationService>();
    return *_vibration;
}

void Booster::StartRoutine(Engine::Routine routine) {
    // Handles of ended routines are dropped at each start, so the list does not grow with them.
    std::erase_if(_routines, [](const Engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    Engine::RoutineHandle handle = CoroutineManager::StartCoroutine(std::move(routine));
    // A routine that is already over when the start returns leaves no handle worth keeping.
    if (handle.IsRunning()) _routines.push_back(handle);
}

std::function<void()> Booster::WhileAlive(std::function<void()> work) {
    std::weak_ptr<bool> alive = _alive;
    return [alive, work = std::move(work)] {
        // Two cases are covered: the lock fails once the object is gone, and the flag is false
        // when the booster was destructed but is still held, as a finished one is by
        // BoosterManager.
        auto live = alive.lock();
        if (live && *live && work) work();
    };
}

std::function<void()> Booster::CompletedCallback() {
    return WhileAlive([this] { OnCompleted(); });
}

} // namespace Vesk::Quillo

namespace Vesk::Quillo {

GameMode* Booster::GetGameMode() const {
    return _gameMode.Get();
}

} // namespace Vesk::Quillo
