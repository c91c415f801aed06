#pragma once
// The scripted first level. It plays by the usual rules, but when its board first takes input it
// walks the player through two drags: a hand shows which tile to drag where, the other tiles that
// could spoil the script are untouchable, and a drop anywhere else is undone. Then the level plays
// on as any other.
#include "game/play/GameMode.h"
#include "game/play/tutorial/ITutorialGameMode.h"
#include "game/play/tutorial/TutorialCommand.h"

#include <deque>
#include <memory>
#include <string_view>

namespace Vesk::Quillo {

class TutorialGameMode : public GameMode, public ITutorialGameMode {
public:
    static constexpr std::string_view ClassName = "TutorialGameMode";
    // The step at which the fixed board first takes input (its first settling rises three times).
    static constexpr int32_t ScriptStep = 3;
    static constexpr float SecondCommandDelay = 1.f;
    static constexpr float LastCompletedDelay = 1.f;

    TutorialGameMode();

    Engine::Event<>& TutorialExecuted() override { return _tutorialExecuted; }
    Engine::Event<>& TutorialCompleted() override { return _tutorialCompleted; }

    // The current scripted drag; null before the first and after the last.
    TutorialCommand* Current() const { return _tutorial.get(); }
    void End() override;

protected:
    void OnIntractableChanged(bool value) override;
    void OnDragDropped(Item* item, bool changed) override;
    Engine::Routine OnMatch() override;
    Engine::Routine OnNotMatch() override;
    Engine::Routine OnGameCompleted(bool succeed) override;

private:
    Engine::Routine NextTutorial();
    // Both act only while the command numbered command is still the current one.
    Engine::Routine ExecuteWithDelay(float delay, int32_t command);
    Engine::Routine Execute(int32_t command);
    // Starts a routine on the routine host; the tutorial's routines stop when the level ends.
    void StartTutorialRoutine(Engine::Routine routine);
    // Sets the dropped tile's whole block back into the cells it is keyed in.
    void UndoDrop(Item* item);

    Engine::Event<> _tutorialExecuted;
    Engine::Event<> _tutorialCompleted;
    std::deque<std::unique_ptr<TutorialCommand>> _tutorials;
    std::unique_ptr<TutorialCommand> _tutorial;
    bool _isTutorial1Intractable = false;
    // The current command's number (1, 2, ...) and that of the one whose move already moved the
    // script on.
    int32_t _command = 0;
    int32_t _scheduled = 0;
    std::vector<Engine::RoutineHandle> _tutorialRoutines;
};

} // namespace Vesk::Quillo
