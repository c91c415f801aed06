#pragma once
// Starts and stops waiting routines for code that is not a scene component (static fronts,
// boosters, game modes) on one host component set at start-up; the last host set wins. Routines
// started here end with the host. A missing or destroyed host is reported in the error log as
// NotInitializedMessage and nothing runs (WaitForNextUpdate alone stays silent).
#include "engine/core/Routine.h"

#include <functional>
#include <string_view>

namespace Engine {
class Component;
}

namespace Vesk {

class CoroutineManager {
public:
    static constexpr std::string_view NotInitializedMessage = "Coroutine Manager is not initialized.";

    static bool IsInitialized();
    static void Initialize(Engine::Component* host);

    // Runs the routine's first step within the call; an invalid handle without a host.
    static Engine::RoutineHandle StartCoroutine(Engine::Routine routine);
    // A routine for the caller to start: when run it checks the host, waits delay seconds of game
    // time (when above zero), then starts routine on the host.
    static Engine::Routine StartCoroutine(Engine::Routine routine, float delay);
    static void StopCoroutine(const Engine::RoutineHandle& handle);
    static void StopAllCoroutines();

    // Calls back on the next frame; silent without a host.
    static void WaitForNextUpdate(std::function<void()> callback);
    // Calls back after frameToBeWaited ends of frame, the frame of the call counting as the first:
    // 1 is the end of this frame, 0 or less at once.
    static void WaitForFrame(std::function<void()> callback, int frameToBeWaited);
    static void WaitForNextFrame(std::function<void()> callback) { WaitForFrame(std::move(callback), 1); }

    // Forgets the host. Tests only; World::Reset does it too.
    static void ResetForTests();

private:
    static Engine::Component* Host();
};

} // namespace Vesk
