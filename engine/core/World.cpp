/*
 * Runs the engine's frame over one shared state that holds the components, objects, routines,
 * systems and scenes. Step advances time, then calls component hooks, routines and systems phase
 * by phase; queued destruction and scene loads wait for the end of the frame, and the graveyard is
 * emptied last. Hooks may add, destroy or stop things while they run, so the loops that call them
 * walk copies of the lists. Objects are owned by their parent or scene; the world's own component
 * and object lists are weak.
 */
#include "engine/core/World.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Engine {

namespace {

struct SystemEntry {
    int token;
    FramePhase phase;
    int order;
    std::function<void()> run;
};

struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};

// The components of one queried type, in creation order. Each query first tests the components
// registered since the type's previous query (all of them at its first), so every component is
// tested at most once per type and adding one costs nothing. Destroyed members are dropped when a
// query meets them; being enabled or active is checked at every query.
struct TypeIndex {
    std::vector<std::weak_ptr<Component>> members;
    uint64_t syncedId = 0; // components with a smaller id have been tested
};

struct WorldState {
    // Shared by objects and components, so ids grow with creation order but have gaps within
    // either list.
    uint64_t nextId = 1;
    std::vector<std::weak_ptr<Component>> components; // creation order
    std::unordered_map<std::type_index, TypeIndex> typeIndexes;
    size_t deadComponents = 0;
    std::vector<std::weak_ptr<GameObject>> objects;
    std::vector<std::weak_ptr<GameObject>> pendingObjects;
    std::vector<std::weak_ptr<Component>> pendingComponents;
    std::vector<std::shared_ptr<void>> graveyard; // freed at the very end of the frame
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<SystemEntry> systems;
    int nextSystemToken = 1;
    std::vector<std::function<void()>> resetHooks;
    double fixedAccumulator = 0;
    int64_t fixedStepCount = 0;
    FramePhase phase = FramePhase::Input;
    double lastClock = 0;
    bool hasLastClock = false;
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> persistentScene;
    std::vector<SceneEntry> buildList;
    int pendingLoad = -1;

    WorldState() {
        activeScene = std::make_unique<Scene>();
        activeScene->_name = "Untitled";
        persistentScene = std::make_unique<Scene>();
        persistentScene->_name = "DontDestroyOnLoad";
    }
};

WorldState& S() {
    static WorldState state;
    return state;
}

// Strong references, so a component destroyed by another's hook stays readable for the rest of the
// loop. Components created during the loop are not in it and wait for the next snapshot.
std::vector<std::shared_ptr<Component>> SnapshotComponents() {
    auto& s = S();
    std::vector<std::shared_ptr<Component>> out;
    out.reserve(s.components.size());
    for (auto& w : s.components)
        if (auto c = w.lock())
            if (!c->IsDestroyed()) out.push_back(std::move(c));
    return out;
}

// Goes over the lists only when 64 components have died or a quarter of the list has: with 100
// listed, 10 dead wait and 25 do not. remove_if keeps the order, which LiveComponentsOfType needs
// for its backward search.
void CompactComponents() {
    auto& s = S();
    if (s.deadComponents < 64 && s.deadComponents * 4 < s.components.size()) return;
    s.components.erase(std::remove_if(s.components.begin(), s.components.end(),
                                      [](auto& w) {
                                          auto c = w.lock();
                                          return !c || c->IsDestroyed();
                                      }),
                       s.components.end());
    s.objects.erase(std::remove_if(s.objects.begin(), s.objects.end(),
                                   [](auto& w) {
                                       auto o = w.lock();
                                       return !o || o->IsDestroyed();
                                   }),
                    s.objects.end());
    s.deadComponents = 0;
}

// A system removed during the pass still runs in it, since the calls are copied first; one added
// waits for the next pass of its phase. A std::exception is logged and the next system runs.
void RunSystems(FramePhase phase) {
    auto& s = S();
    s.phase = phase;
    std::vector<std::function<void()>> runs;
    for (auto& e : s.systems)
        if (e.phase == phase) runs.push_back(e.run);
    for (auto& run : runs) {
        try {
            run();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in engine system: ") + e.what());
        }
    }
}

// ---- routines ----

void Finish(const std::shared_ptr<RoutineState>& r);

// Runs the coroutine up to its next yield and records what it waits for. StartRoutine calls it for
// the first stretch, RunRoutines when the wait is due, and Finish when an awaited routine ends.
void ResumeRoutine(const std::shared_ptr<RoutineState>& r) {
    if (r->done || r->running) return;
    if (r->stopRequested || !r->host) {
        Finish(r);
        return;
    }
    // While this is set, a stop request only marks the routine, because a coroutine frame must not
    // be destroyed while it executes; the check after the resume then finishes it.
    r->running = true;
    r->handle.resume();
    r->running = false;
    auto& promise = r->handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in routine: ") + e.what());
        } catch (...) {
            Log::Error("Exception in routine.");
        }
        promise.error = nullptr;
        Finish(r);
        return;
    }
    if (r->handle.done() || r->stopRequested) {
        Finish(r);
        return;
    }
    auto& s = S();
    r->wait = std::move(promise.pending);
    promise.pending = Wait::NextFrame();
    r->current = promise.value;
    r->yieldFrame = Time::FrameCount();
    r->yieldPhase = static_cast<int>(s.phase);
    r->yieldFixedStep = s.fixedStepCount;
    // Seconds follow scaled game time and stand still at time scale 0; RealSeconds do not.
    // Yielding 0.5 seconds at game time 1.0 gives the deadline 1.5.
    if (r->wait.kind == Wait::Kind::Seconds) r->deadline = Time::GameTimeDouble() + r->wait.seconds;
    if (r->wait.kind == Wait::Kind::RealSeconds) r->deadline = Time::RealTimeDouble() + r->wait.seconds;
    // StartRoutine runs the child to its first yield before it returns, so the child may have
    // ended already. The parent's wait is replaced by one on the child, and r->child lets Finish
    // stop the child with its parent.
    if (promise.child) {
        auto child = std::move(promise.child);
        promise.child.reset();
        RoutineHandle h = World::StartRoutine(r->host.Get(), std::move(*child));
        r->child = h.State();
        r->wait = Wait::For(h);
    }
    // A routine that has already ended will notify nobody, so no waiter is added; Due then lets
    // this one go on in the next frame's Update.
    if (r->wait.kind == Wait::Kind::Routine && r->wait.routine && !r->wait.routine->done)
        r->wait.routine->waiters.push_back(r);
}

// Ends a routine once: stops its child, destroys its coroutine frame and resumes those waiting for
// it right away, in the current phase. The entry stays in the routine list until RunRoutines or
// Reset drops it.
void Finish(const std::shared_ptr<RoutineState>& r) {
    if (r->done) return;
    // Set before the child is finished: the child's waiters can include this routine, and the done
    // check there keeps it from being resumed while it is ending.
    r->done = true;
    if (r->child && !r->child->done) {
        r->child->stopRequested = true;
        // A child in the middle of executing is only marked; the ResumeRoutine call it is running
        // in finishes it.
        if (!r->child->running) Finish(r->child);
    }
    if (!r->running && r->handle) {
        r->handle.destroy();
        r->handle = nullptr;
    }
    auto waiters = std::move(r->waiters);
    r->waiters.clear();
    for (auto& w : waiters)
        if (auto waiter = w.lock())
            if (!waiter->done && waiter->wait.kind == Wait::Kind::Routine && waiter->wait.routine == r)
                ResumeRoutine(waiter);
}

// The frame test keeps a routine that yielded earlier in this frame, for instance from Start, from
// resuming in the same Update. A missing condition or routine counts as met. The condition of an
// Until wait is called only once phase and frame fit.
bool Due(const RoutineState& r, FramePhase phase) {
    const double eps = 1e-9;
    int64_t frame = Time::FrameCount();
    switch (r.wait.kind) {
    case Wait::Kind::NextFrame: return phase == FramePhase::Update && frame > r.yieldFrame;
    case Wait::Kind::Seconds:
        return phase == FramePhase::Update && frame > r.yieldFrame && Time::GameTimeDouble() + eps >= r.deadline;
    case Wait::Kind::RealSeconds:
        return phase == FramePhase::Update && frame > r.yieldFrame && Time::RealTimeDouble() + eps >= r.deadline;
    case Wait::Kind::Until:
        return phase == FramePhase::Update && frame > r.yieldFrame && (!r.wait.condition || r.wait.condition());
    case Wait::Kind::Routine:
        return phase == FramePhase::Update && frame > r.yieldFrame && (!r.wait.routine || r.wait.routine->done);
    // A yield from Update ends in the same frame's EndOfFrame; one made during EndOfFrame itself
    // waits for the next frame's.
    case Wait::Kind::EndOfFrame:
        return phase == FramePhase::EndOfFrame &&
               (frame > r.yieldFrame || r.yieldPhase != static_cast<int>(FramePhase::EndOfFrame));
    // Counts steps, not frames: a yield during step 5 goes on in step 6, even if both fall in one
    // frame.
    case Wait::Kind::FixedStep:
        return phase == FramePhase::FixedStep && S().fixedStepCount > r.yieldFixedStep;
    }
    return false;
}

void RunRoutines(FramePhase phase) {
    auto& s = S();
    s.phase = phase;
    // Routines started during the pass are not in the copy; StartRoutine has already run their
    // first stretch.
    auto snapshot = s.routines;
    for (auto& r : snapshot) {
        if (r->done) continue;
        if (!r->host || r->stopRequested) {
            Finish(r);
            continue;
        }
        if (Due(*r, phase)) ResumeRoutine(r);
    }
    s.routines.erase(std::remove_if(s.routines.begin(), s.routines.end(), [](auto& r) { return r->done; }),
                     s.routines.end());
}

// ---- life cycle ----

void Activate(GameObject* o, bool active);

void ActivateComponents(GameObject* o, bool active) {
    auto components = o->Components(); // copy: hooks may add components
    for (auto& c : components) {
        if (c->IsDestroyed()) continue;
        if (active) {
            if (!o->ActiveInHierarchy()) return;
            World::OnEnabledChanged(c.get());
        } else {
            World::OnEnabledChanged(c.get());
        }
    }
}

void Activate(GameObject* o, bool active) {
    if (o->IsDestroyed()) return;
    ActivateComponents(o, active);
    // The count is read anew each time, since hooks may add or remove children. A child switched
    // off itself is left out, because its state in the hierarchy did not change.
    for (size_t i = 0; i < o->ChildCount(); ++i) {
        GameObject* child = o->Child(i);
        if (child && child->ActiveSelf()) Activate(child, active);
    }
}

// Parents come before their children in out, an order DestroyNow relies on for its teardown.
void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectSubtree(o->Child(i), out);
}

void LoadPendingScene();

} // namespace

namespace Detail {
Scene* ActiveSceneForNewObjects() { return S().activeScene.get(); }
} // namespace Detail

double RealClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A std::exception is logged with the hook's and the object's name, so the remaining components
// still get their calls. Callers set _awoken, _enabledCalled or _started beforehand, so an Awake,
// OnEnable or Start that throws is not simply repeated.
void World::Invoke(Component* c, void (Component::*hook)(), const char* name) {
    try {
        (c->*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + name + " of " + c->GetGameObject().Name() + ": " + e.what());
    }
}

// The object must already be owned by a shared_ptr: otherwise weak_from_this gives an empty
// pointer and ObjectCount would miss the object.
void World::Register(GameObject* object) {
    auto& s = S();
    object->_id = s.nextId++;
    s.objects.push_back(object->weak_from_this());
}

void World::Register(Component* component) {
    auto& s = S();
    component->_id = s.nextId++;
    s.components.push_back(component->weak_from_this());
}

// Brings a component's OnEnable/OnDisable state in line with its enabled flag and its object.
void World::OnEnabledChanged(Component* c) {
    if (c->_destroyed) return;
    bool shouldRun = c->_enabled && c->_owner && c->_owner->ActiveInHierarchy();
    if (shouldRun) {
        if (!c->_awoken) {
            c->_awoken = true;
            Invoke(c, &Component::Awake, "Awake");
        }
        // Awake may have disabled, destroyed or deactivated the component, so the conditions are
        // checked again before OnEnable.
        if (!c->_enabledCalled && c->_enabled && !c->_destroyed && c->_owner->ActiveInHierarchy()) {
            // Set before the hook, so that a component disabling itself in OnEnable can get its
            // OnDisable from the nested call.
            c->_enabledCalled = true;
            Invoke(c, &Component::OnEnable, "OnEnable");
        }
    } else {
        // Awake also runs for a disabled component once its object is active.
        if (!c->_awoken && c->_owner && c->_owner->ActiveInHierarchy()) {
            c->_awoken = true;
            Invoke(c, &Component::Awake, "Awake");
        }
        if (c->_enabledCalled) {
            c->_enabledCalled = false;
            Invoke(c, &Component::OnDisable, "OnDisable");
        }
    }
}

void World::OnActiveChanged(GameObject* object, bool wasActive) {
    bool now = object->ActiveInHierarchy();
    if (now == wasActive) return;
    Activate(object, now);
}

void World::RequestDestroy(GameObject* object) {
    if (object->_destroyed || object->_destroyPending) return;
    object->_destroyPending = true;
    S().pendingObjects.push_back(object->weak_from_this());
}

void World::RequestDestroy(Component* component) {
    if (component->_destroyed || component->_destroyPending) return;
    component->_destroyPending = true;
    S().pendingComponents.push_back(component->weak_from_this());
}

void World::DestroyNow(Component* c) {
    if (c->_destroyed) return;
    // The hooks below may drop other references to the component; this one keeps it alive to the
    // end of the function.
    auto keep = c->shared_from_this();
    if (c->_enabledCalled) {
        c->_enabledCalled = false;
        Invoke(c, &Component::OnDisable, "OnDisable");
    }
    if (c->_awoken) Invoke(c, &Component::OnDestroy, "OnDestroy");
    // Marked first, so StartRoutine refuses this host while its routines are being stopped.
    c->_destroyed = true;
    StopRoutines(c);
    S().deadComponents++;
    if (GameObject* o = c->_owner) {
        auto& list = o->_components;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it != list.end()) {
            S().graveyard.push_back(*it);
            list.erase(it);
        }
    }
}

void World::DestroyNow(GameObject* object) {
    if (object->_destroyed) return;
    auto& s = S();
    auto keep = object->shared_from_this();
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // Disable first (the whole tree), then tear down, parents before children.
    for (GameObject* o : subtree) {
        for (auto& c : std::vector<std::shared_ptr<Component>>(o->_components)) {
            if (c->_destroyed || !c->_enabledCalled) continue;
            c->_enabledCalled = false;
            Invoke(c.get(), &Component::OnDisable, "OnDisable");
        }
    }
    for (GameObject* o : subtree) {
        if (o->_destroyed) continue;
        for (auto& c : std::vector<std::shared_ptr<Component>>(o->_components)) {
            if (c->_destroyed) continue;
            if (c->_awoken) Invoke(c.get(), &Component::OnDestroy, "OnDestroy");
            c->_destroyed = true;
            StopRoutines(c.get());
            s.deadComponents++;
        }
        o->_destroyed = true;
    }
    // Detach from the parent or the scene; memory goes at the end of the frame.
    std::vector<std::shared_ptr<GameObject>>* list = nullptr;
    if (object->_parent) list = &object->_parent->_children;
    else if (object->_scene) list = &object->_scene->_roots;
    // Only the top object is taken out of a list; its descendants stay attached to it and are held
    // through it.
    if (list) {
        auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == object; });
        if (it != list->end()) {
            s.graveyard.push_back(*it);
            list->erase(it);
        }
    }
    s.graveyard.push_back(keep);
}

// Works for roots only: an object not found among its scene's roots is left where it is.
// LoadPendingScene destroys the roots of the active scene alone, which is what carries a moved
// object over.
void World::MakePersistent(GameObject* root) {
    auto& s = S();
    Scene* from = root->_scene;
    if (!from || from == s.persistentScene.get()) return;
    auto& roots = from->_roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& c) { return c.get() == root; });
    if (it == roots.end()) return;
    auto self = *it;
    roots.erase(it);
    s.persistentScene->_roots.push_back(self);
    root->_scene = s.persistentScene.get();
}

std::vector<Component*> World::LiveComponents(bool includeInactive) {
    std::vector<Component*> out;
    for (auto& w : S().components) {
        auto c = w.lock();
        if (!c || c->_destroyed || c->_destroyPending) continue;
        if (!c->_owner || c->_owner->_destroyed) continue;
        if (!includeInactive && !c->IsActiveAndEnabled()) continue;
        out.push_back(c.get());
    }
    return out;
}

std::vector<Component*> World::LiveComponentsOfType(const std::type_info& type, TypeTest test,
                                                    bool includeInactive, size_t first) {
    auto& s = S();
    TypeIndex& index = s.typeIndexes[std::type_index(type)];
    // The list is in creation order, so the untested components stand after the last live one
    // tested before (dead entries in between cannot be read and need no test).
    size_t from = s.components.size();
    // Walks back from the newest entry to one already tested. With syncedId 40 and live ids 12,
    // 38, 41 and 45, it stops at 38, and only 41 and 45 are tested below.
    for (; from > 0; --from) {
        auto c = s.components[from - 1].lock();
        if (c && c->_id < index.syncedId) break;
    }
    for (size_t i = from; i < s.components.size(); ++i) {
        auto c = s.components[i].lock();
        if (c && !c->_destroyed && c->_id >= index.syncedId && test(c.get())) index.members.push_back(c);
    }
    // This is the next id to be given out, so what is registered up to now counts as tested.
    index.syncedId = s.nextId;
    std::vector<Component*> out;
    size_t dead = 0;
    for (auto& w : index.members) {
        auto c = w.lock();
        if (!c || c->_destroyed) {
            ++dead;
            continue;
        }
        if (c->_destroyPending || !c->_owner || c->_owner->_destroyed) continue;
        if (!includeInactive && !c->IsActiveAndEnabled()) continue;
        out.push_back(c.get());
        if (first != 0 && out.size() == first) break;
    }
    if (dead > 0)
        std::erase_if(index.members, [](auto& w) {
            auto c = w.lock();
            return !c || c->_destroyed;
        });
    return out;
}

size_t World::ObjectCount() {
    size_t n = 0;
    for (auto& w : S().objects)
        if (auto o = w.lock())
            if (!o->_destroyed) ++n;
    return n;
}

size_t World::ComponentCount() { return LiveComponents(true).size(); }

int World::AddSystem(FramePhase phase, std::function<void()> system, int order) {
    auto& s = S();
    int token = s.nextSystemToken++;
    s.systems.push_back({token, phase, order, std::move(system)});
    // Stable, so systems of equal order run as they were added: orders 0, 10, 0 run as first,
    // third, second.
    std::stable_sort(s.systems.begin(), s.systems.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return token;
}

void World::RemoveSystem(int token) {
    auto& s = S();
    s.systems.erase(std::remove_if(s.systems.begin(), s.systems.end(), [&](auto& e) { return e.token == token; }),
                    s.systems.end());
}

void World::AddResetHook(std::function<void()> hook) { S().resetHooks.push_back(std::move(hook)); }

// Takes over the coroutine and runs it to its first yield before returning, so the handle may
// belong to a routine that has already ended. A null or destroyed host, or an invalid routine,
// gives an empty handle.
RoutineHandle World::StartRoutine(Component* host, Routine routine) {
    if (!host || host->_destroyed || !routine.IsValid()) return {};
    auto r = std::make_shared<RoutineState>();
    r->handle = routine.Release();
    r->handle.promise().state = r.get();
    r->host = Ref<Component>(host);
    r->hostKey = host;
    // Listed before the first stretch, so StopRoutines can reach the routine if its host is
    // destroyed during it.
    S().routines.push_back(r);
    ResumeRoutine(r);
    return RoutineHandle(r);
}

void World::StopRoutine(const RoutineHandle& handle) {
    auto r = handle.State();
    if (!r || r->done) return;
    r->stopRequested = true;
    if (!r->running) Finish(r);
}

// Hosts are compared by address, so this also works for one already marked destroyed, as
// DestroyNow needs.
void World::StopRoutines(Component* host) {
    auto snapshot = S().routines;
    for (auto& r : snapshot) {
        if (r->hostKey != host || r->done) continue;
        r->stopRequested = true;
        if (!r->running) Finish(r);
    }
}

size_t World::RunningRoutineCount() {
    size_t n = 0;
    for (auto& r : S().routines)
        if (!r->done) ++n;
    return n;
}

// The first call after start-up or Reset has no earlier reading and steps by 0. A clock that went
// backwards also steps by 0.
void World::StepWithClock(IClock& clock) {
    auto& s = S();
    double now = clock.Now();
    double delta = s.hasLastClock ? now - s.lastClock : 0.0;
    s.lastClock = now;
    s.hasLastClock = true;
    Step(delta < 0 ? 0 : delta);
}

void World::Step(double deltaSeconds) {
    auto& s = S();
    Time::_frameCount++;
    // Real time takes the whole delta, game time at most a third of a second: after a 2 second
    // stall, real time grows by 2 and game time by about 0.33 at scale 1.
    Time::_realTime += deltaSeconds;
    float unscaled = static_cast<float>(std::min<double>(deltaSeconds, Time::MaximumDeltaTime));
    Time::_unscaledDeltaTime = unscaled;
    Time::_deltaTime = unscaled * Time::_timeScale;
    Time::_gameTime += static_cast<double>(unscaled) * Time::_timeScale;

    s.phase = FramePhase::Input;
    MainThread::Drain();
    RunSystems(FramePhase::Input);

    s.fixedAccumulator += Time::_deltaTime;
    const double fixedStep = Time::_fixedDeltaTime;
    // Runs as many whole steps as fit: with a step of 0.02 and 0.05 gathered, two steps run and
    // about 0.01 stays for the next frame. The tolerance lets through a sum that falls just short,
    // which can leave the rest slightly negative, hence the clamp below.
    while (s.fixedAccumulator + 1e-7 >= fixedStep) {
        s.fixedAccumulator -= fixedStep;
        s.fixedStepCount++;
        s.phase = FramePhase::FixedStep;
        Time::_inFixedStep = true;
        for (auto& c : SnapshotComponents())
            if (c->_started && c->IsActiveAndEnabled()) Invoke(c.get(), &Component::FixedUpdate, "FixedUpdate");
        RunSystems(FramePhase::FixedStep);
        RunRoutines(FramePhase::FixedStep);
        Time::_inFixedStep = false;
    }
    if (s.fixedAccumulator < 0) s.fixedAccumulator = 0;

    s.phase = FramePhase::Update;
    // First frame of every component that is ready for it; starts may create more components.
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        for (auto& c : SnapshotComponents()) {
            if (c->_started || !c->_awoken || !c->IsActiveAndEnabled()) continue;
            c->_started = true;
            any = true;
            Invoke(c.get(), &Component::Start, "Start");
        }
        // A component created and awoken in one round starts in the next and can still get Update
        // in this frame. After 16 rounds the rest wait for the next frame.
        if (!any) break;
    }
    for (auto& c : SnapshotComponents())
        if (c->_started && c->IsActiveAndEnabled()) Invoke(c.get(), &Component::Update, "Update");
    RunRoutines(FramePhase::Update);
    RunSystems(FramePhase::Update);

    s.phase = FramePhase::LateUpdate;
    for (auto& c : SnapshotComponents())
        if (c->_started && c->IsActiveAndEnabled()) Invoke(c.get(), &Component::LateUpdate, "LateUpdate");
    RunSystems(FramePhase::LateUpdate);

    RunSystems(FramePhase::Render);

    s.phase = FramePhase::EndOfFrame;
    RunRoutines(FramePhase::EndOfFrame);
    RunSystems(FramePhase::EndOfFrame);

    // Deferred destruction, including what the destruction hooks ask for in turn.
    for (int round = 0; round < 16 && (!s.pendingObjects.empty() || !s.pendingComponents.empty()); ++round) {
        // Moved out, so requests made by the hooks below gather in fresh lists for the next round.
        // What is left after 16 rounds stays queued for the next frame.
        auto objects = std::move(s.pendingObjects);
        s.pendingObjects.clear();
        auto components = std::move(s.pendingComponents);
        s.pendingComponents.clear();
        for (auto& w : components)
            if (auto c = w.lock()) DestroyNow(c.get());
        for (auto& w : objects)
            if (auto o = w.lock()) DestroyNow(o.get());
    }
    // The load comes first, so what it destroys is counted for the compaction and released by the
    // clear in the same frame.
    LoadPendingScene();
    CompactComponents();
    s.graveyard.clear();
}

// Systems, reset hooks and the build list stay, and ids go on counting from where they were.
void World::Reset() {
    auto& s = S();
    // Tear down everything, kept objects included.
    for (int round = 0; round < 8; ++round) {
        // Taken anew in each round, because OnDestroy hooks may create new roots.
        std::vector<std::shared_ptr<GameObject>> roots = s.activeScene->_roots;
        roots.insert(roots.end(), s.persistentScene->_roots.begin(), s.persistentScene->_roots.end());
        if (roots.empty()) break;
        for (auto& r : roots) DestroyNow(r.get());
    }
    for (auto& r : std::vector<std::shared_ptr<RoutineState>>(s.routines)) {
        r->stopRequested = true;
        if (!r->running) Finish(r);
    }
    s.routines.clear();
    s.pendingObjects.clear();
    s.pendingComponents.clear();
    s.graveyard.clear();
    s.components.clear();
    s.typeIndexes.clear();
    s.objects.clear();
    s.deadComponents = 0;
    s.fixedAccumulator = 0;
    s.fixedStepCount = 0;
    s.hasLastClock = false;
    s.pendingLoad = -1;
    s.activeScene = std::make_unique<Scene>();
    s.activeScene->_name = "Untitled";
    s.persistentScene = std::make_unique<Scene>();
    s.persistentScene->_name = "DontDestroyOnLoad";
    MainThread::Clear();
    Time::_gameTime = 0;
    Time::_deltaTime = 0;
    Time::_unscaledDeltaTime = 0;
    Time::_realTime = 0;
    Time::_frameCount = 0;
    Time::_timeScale = 1;
    Time::_fixedDeltaTime = 0.02f;
    // Last, so the hooks find new scenes and time at 0. Copied, since a hook may add others.
    for (auto& hook : std::vector<std::function<void()>>(s.resetHooks)) hook();
}

// ---- scenes ----

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : _roots)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

int SceneManager::AddScene(std::string name, Builder builder) {
    auto& s = S();
    s.buildList.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(s.buildList.size()) - 1;
}

int SceneManager::SceneCount() { return static_cast<int>(S().buildList.size()); }
Scene* SceneManager::ActiveScene() { return S().activeScene.get(); }

bool SceneManager::LoadScene(int buildIndex) {
    auto& s = S();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(s.buildList.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list.");
        return false;
    }
    s.pendingLoad = buildIndex;
    return true;
}

// With duplicate names, the scene added first is the one loaded.
bool SceneManager::LoadScene(const std::string& name) {
    auto& s = S();
    for (size_t i = 0; i < s.buildList.size(); ++i)
        if (s.buildList[i].name == name) return LoadScene(static_cast<int>(i));
    Log::Error("Scene '" + name + "' is not in the build list.");
    return false;
}

// Runs the load inside the call. The destroyed objects stay in the graveyard until the end of a
// Step or a Reset clears it.
bool SceneManager::LoadSceneImmediate(int buildIndex) {
    if (!LoadScene(buildIndex)) return false;
    LoadPendingScene();
    return true;
}

void SceneManager::ClearBuildList() {
    S().buildList.clear();
    S().pendingLoad = -1;
}

namespace {
void LoadPendingScene() {
    auto& s = S();
    if (s.pendingLoad < 0) return;
    int index = s.pendingLoad;
    // Cleared before the hooks and the builder run, so a load they request is kept for a later end
    // of frame instead of being wiped here.
    s.pendingLoad = -1;
    for (auto& r : std::vector<std::shared_ptr<GameObject>>(s.activeScene->_roots)) World::DestroyNow(r.get());
    auto old = std::move(s.activeScene);
    // Objects destroyed above may still point to the old scene, so it goes to the graveyard with
    // them.
    s.graveyard.push_back(std::shared_ptr<Scene>(std::move(old)));
    s.activeScene = std::make_unique<Scene>();
    s.activeScene->_name = s.buildList[index].name;
    s.activeScene->_buildIndex = index;
    // Copied, since the builder may add scenes and so move the list's storage while it runs. The
    // new active scene is set up first because ActiveSceneForNewObjects hands it out from here on.
    auto builder = s.buildList[index].builder;
    if (builder) builder();
}
} // namespace

} // namespace Engine
