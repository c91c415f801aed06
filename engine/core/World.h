#pragma once
// The running game world: every live object and component, the frame loop's phases, the
// routines, the deferred destruction and the scene list. One per process.
//
// One frame (Step):
//   time advances by the clock's delta
//   posted work runs; FramePhase::Input systems run (pointer events reach colliders)
//   fixed steps while the accumulator allows: FixedUpdate, FramePhase::FixedStep systems
//     (physics), routines waiting for a fixed step
//   Start of components on their first frame, then Update
//   routines waiting a frame, seconds or a condition resume; FramePhase::Update systems (tweens)
//   LateUpdate, FramePhase::LateUpdate systems (particles, layout)
//   FramePhase::Render systems draw
//   routines waiting for the end of the frame resume; pending destructions and scene loads happen
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

enum class FramePhase { Input, FixedStep, Update, LateUpdate, Render, EndOfFrame };

// Where frame deltas come from: the real clock in the game, a fixed step in tests.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() = 0; // seconds, monotonic
};

class RealClock : public IClock {
public:
    double Now() override;
};

class FixedClock : public IClock {
public:
    explicit FixedClock(double step = 1.0 / 60.0) : _step(step) {}
    double Now() override { return _now; }
    void Advance() { _now += _step; }
    double StepSize() const { return _step; }

private:
    double _step;
    double _now = 0;
};

class World {
public:
    // Advances one frame by delta seconds of real time.
    static void Step(double deltaSeconds);
    // Advances one frame by what the clock says has passed since the last frame.
    static void StepWithClock(IClock& clock);

    // Systems that the engine's own modules (input, physics, tweens, rendering) hook into a phase.
    static int AddSystem(FramePhase phase, std::function<void()> system, int order = 0);
    static void RemoveSystem(int token);

    // Every live component of type T (or implementing interface T), in creation order. The world
    // keeps, from the first query for a type on, the list of components of that type (new ones
    // join it as they are added), so a query costs the matches, not every component in the world.
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);

    static size_t ObjectCount();
    static size_t ComponentCount();

    // Destroys everything (kept objects too), stops routines, clears systems' per-world state
    // through the reset hooks and restarts time at zero. For tests and the end of the program.
    static void Reset();
    // Modules with process-wide state register a reset so that Reset leaves no trace.
    static void AddResetHook(std::function<void()> hook);

    // Routines (Component::StartCoroutine is the usual entry).
    static RoutineHandle StartRoutine(Component* host, Routine routine);
    static void StopRoutine(const RoutineHandle& handle);
    static void StopRoutines(Component* host);
    static size_t RunningRoutineCount();

    // Internals used by GameObject and Component.
    static void Register(GameObject* object);
    static void Register(Component* component);
    static void RequestDestroy(GameObject* object);
    static void RequestDestroy(Component* component);
    static void DestroyNow(GameObject* object);
    static void DestroyNow(Component* component);
    static void OnActiveChanged(GameObject* object, bool wasActive);
    static void OnEnabledChanged(Component* component);
    static void Invoke(Component* component, void (Component::*hook)(), const char* name);
    static void MakePersistent(GameObject* root);

private:
    using TypeTest = bool (*)(const Component*);
    template <class T> static bool IsOfType(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }

    static std::vector<Component*> LiveComponents(bool includeInactive);
    // The live components that pass test (the test of type), in creation order; at most first of
    // them when first is not zero.
    static std::vector<Component*> LiveComponentsOfType(const std::type_info& type, TypeTest test,
                                                        bool includeInactive, size_t first = 0);
};

template <class T> std::vector<T*> World::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Component* c : LiveComponentsOfType(typeid(T), &IsOfType<T>, includeInactive))
        out.push_back(dynamic_cast<T*>(c));
    return out;
}

template <class T> T* World::FindObjectOfType(bool includeInactive) {
    const std::vector<Component*> found = LiveComponentsOfType(typeid(T), &IsOfType<T>, includeInactive, 1);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

} // namespace Engine
