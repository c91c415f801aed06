#pragma once
// The base of the player's boosters. One booster object serves one use: it is made for the game
// mode in play, executed once, and released after it raised Completed (or right after it answered
// that it did not run).
//
// Its routines run on the shared routine host, not on the game mode, so the booster keeps their
// handles and stops them when it is released; the game mode is held weakly, and a routine that
// finds it torn down (a restart or the menu) ends the booster instead of reaching it.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/IDestructible.h"
#include "game/play/boosters/BoosterResponse.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vesk {
class AudioService;
class AlertService;
class VibrationService;
class IAudioService;
class IAlertService;
class IVibrationService;
} // namespace Vesk

namespace Vesk::Quillo {

class GameMode;

class Booster : public IDestructible {
public:
    Engine::Event<Booster*> Completed;

    explicit Booster(GameMode* gameMode);
    ~Booster() override;
    Booster(const Booster&) = delete;
    Booster& operator=(const Booster&) = delete;

    BoosterResponse Execute() { return OnExecute(); }
    // Raises Completed once; later calls do nothing.
    virtual void OnCompleted();
    // Stops its routines and releases its service wrappers.
    void Destruct() override;
    virtual bool IsAvailable() = 0;

    // The game mode it acts on; null once that was torn down.
    GameMode* GetGameMode() const;
    bool IsCompleted() const { return _completed; }

protected:
    virtual BoosterResponse OnExecute() = 0;

    IAudioService& Audio();
    IAlertService& Alert();
    IVibrationService& Vibration();

    // Starts a routine on the routine host; stopped when the booster is released.
    void StartRoutine(Engine::Routine routine);
    // Wraps work to run later (a game-mode callback, a tween's end) so that it does nothing once
    // the booster has been released.
    std::function<void()> WhileAlive(std::function<void()> work);
    // OnCompleted, wrapped as above: the callback handed to the game mode's operations.
    std::function<void()> CompletedCallback();

private:
    Engine::Ref<GameMode> _gameMode;
    std::unique_ptr<AudioService> _audio;
    std::unique_ptr<AlertService> _alert;
    std::unique_ptr<VibrationService> _vibration;
    std::vector<Engine::RoutineHandle> _routines;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _completed = false;
};

} // namespace Vesk::Quillo
