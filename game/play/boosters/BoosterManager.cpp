/*
 * Takes a booster from the stock check through creation and execution to its release. _booster
 * owns the running one; on completion it moves to _finished, which is emptied at the next accepted
 * run or with the manager. The stock drops when Execute answers that the booster ran, whether its
 * effect ends at once or later.
 */
#include "game/play/boosters/BoosterManager.h"

#include "game/play/GameMode.h"
#include "game/play/boosters/Booster.h"
#include "game/play/boosters/BoosterData.h"
#include "game/play/boosters/BoosterFactory.h"

namespace Vesk::Quillo {

BoosterManager::~BoosterManager() {
    Destroy();
}

void BoosterManager::Initialize(GameMode* gameMode) {
    _gameMode = Engine::Ref<GameMode>(gameMode);
}

std::pair<int32_t, bool> BoosterManager::ExecuteBooster(std::type_index boosterClass) {
    const int32_t count = BoosterData::GetBoosterCount(boosterClass);
    GameMode* mode = _gameMode.Get();
    if (count <= 0 || Locked || _booster || !mode || !mode->Interactable()) {
        BoosterExecuted.Raise(BoosterExecutedEventArgs{boosterClass, count, false});
        return {count, false};
    }
    _finished.reset();
    _booster = BoosterFactory::Create(boosterClass, mode);
    Booster* booster = _booster.get();
    // Added before Execute, since an effect may complete inside that call.
    booster->Completed.Add([this](Booster* done) { Booster_Completed(done); });
    const bool executed = booster->Execute().IsExecuted();
    // From here the raw pointer is only compared, not followed: completion or a listener may have
    // taken the object out of _booster. A booster that did not run is released only if it is still
    // the current one.
    if (executed)
        BoosterData::AddBoosterCount(boosterClass, -1);
    else if (_booster.get() == booster)
        Destroy();
    // The count is read again so that the event and the result carry the stock after the run, for
    // example 2 after starting from 3.
    BoosterExecutedEventArgs args{boosterClass, BoosterData::GetBoosterCount(boosterClass), executed};
    BoosterExecuted.Raise(args);
    return {args.Count, args.IsExecuted};
}

std::pair<int32_t, bool> BoosterManager::FreeExecuteBooster(std::type_index boosterClass) {
    std::erase_if(_free, [](const std::unique_ptr<Booster>& booster) { return booster->IsCompleted(); });
    std::unique_ptr<Booster> booster = BoosterFactory::Create(boosterClass, _gameMode.Get());
    const bool executed = booster->Execute().IsExecuted();
    // Nobody tracks it; it is kept until its effect is over and let go on a later call.
    if (executed && !booster->IsCompleted()) _free.push_back(std::move(booster));
    return {0, executed};
}

// The caller owns the result. It is not tracked here, and its completion does not reach
// BoosterCompleted.
std::unique_ptr<Booster> BoosterManager::GetBooster(std::type_index boosterClass) const {
    return BoosterFactory::Create(boosterClass, _gameMode.Get());
}

void BoosterManager::Destroy() {
    for (std::unique_ptr<Booster>& free : _free)
        free->Destruct();
    _free.clear();
    if (!_booster) return;
    // Cleared first, so nothing that happens during the teardown is reported as a completion.
    _booster->Completed.Clear();
    _booster->Destruct();
    _booster.reset();
}

void BoosterManager::Booster_Completed(Booster* booster) {
    // Only the current booster may finish the run; a call from another one is ignored.
    if (booster != _booster.get()) return;
    BoosterCompleted.Raise(booster);
    if (booster != _booster.get()) return; // a listener released it already
    _booster->Completed.Clear();
    _booster->Destruct();
    // Completed is raised from inside the booster's own code: keep the object until that returns.
    _finished = std::move(_booster);
}

} // namespace Vesk::Quillo

namespace Vesk::Quillo {

GameMode* BoosterManager::GetGameMode() const {
    return _gameMode.Get();
}

} // namespace Vesk::Quillo
