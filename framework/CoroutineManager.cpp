/*
 * Runs routines for non-component code on the one component held in g_host. Each call looks the
 * host up afresh, so Initialize must come first and a host destroyed later is noticed at the next
 * call.
 */
#include "framework/CoroutineManager.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Vesk {

namespace {

// A Ref reads as null once its component is destroyed, which is what IsInitialized relies on.
Engine::Ref<Engine::Component> g_host;

void EnsureResetHook() {
    // The static initialiser runs once, so repeated Initialize calls add only one reset hook.
    static const bool registered = [] {
        Engine::World::AddResetHook([] { CoroutineManager::ResetForTests(); });
        return true;
    }();
    (void)registered;
}

void LogNotInitialized() {
    Engine::Log::Error(CoroutineManager::NotInitializedMessage);
}

Engine::Routine DelayedStart(Engine::Routine routine, float delay) {
    if (!CoroutineManager::IsInitialized()) {
        LogNotInitialized();
        co_return;
    }
    if (delay > 0) co_yield Engine::Wait::Seconds(delay);
    // Looks the host up again, since it may have gone during the delay. The new handle is dropped,
    // so the caller cannot stop the inner routine through it.
    CoroutineManager::StartCoroutine(std::move(routine));
}

Engine::Routine NextUpdateThen(std::function<void()> callback) {
    co_yield nullptr;
    if (callback) callback();
}

Engine::Routine EndsOfFrameThen(std::function<void()> callback, int frames) {
    // With frames = 2 it yields twice and calls back at the end of the next frame; with 0 the loop
    // is skipped and the callback runs inside StartCoroutine.
    for (int i = 0; i < frames; ++i)
        co_yield Engine::Wait::EndOfFrame();
    if (callback) callback();
}

} // namespace

Engine::Component* CoroutineManager::Host() {
    return g_host.Get();
}

bool CoroutineManager::IsInitialized() {
    return Host() != nullptr;
}

void CoroutineManager::Initialize(Engine::Component* host) {
    EnsureResetHook();
    // Replaces the previous host without stopping its routines; the stop methods then address the
    // new host only.
    g_host = Engine::Ref<Engine::Component>(host);
}

Engine::RoutineHandle CoroutineManager::StartCoroutine(Engine::Routine routine) {
    Engine::Component* host = Host();
    if (!host) {
        LogNotInitialized();
        return {};
    }
    return host->StartCoroutine(std::move(routine));
}

Engine::Routine CoroutineManager::StartCoroutine(Engine::Routine routine, float delay) {
    return DelayedStart(std::move(routine), delay);
}

void CoroutineManager::StopCoroutine(const Engine::RoutineHandle& handle) {
    Engine::Component* host = Host();
    if (!host) {
        LogNotInitialized();
        return;
    }
    host->StopCoroutine(handle);
}

void CoroutineManager::StopAllCoroutines() {
    Engine::Component* host = Host();
    if (!host) {
        LogNotInitialized();
        return;
    }
    // Stops everything running on the host, including routines the host component started for
    // itself.
    host->StopAllCoroutines();
}

void CoroutineManager::WaitForNextUpdate(std::function<void()> callback) {
    Engine::Component* host = Host();
    if (!host) return;
    host->StartCoroutine(NextUpdateThen(std::move(callback)));
}

void CoroutineManager::WaitForFrame(std::function<void()> callback, int frameToBeWaited) {
    Engine::Component* host = Host();
    if (!host) {
        LogNotInitialized();
        return;
    }
    host->StartCoroutine(EndsOfFrameThen(std::move(callback), frameToBeWaited));
}

void CoroutineManager::ResetForTests() {
    g_host.Reset();
}

} // namespace Vesk
