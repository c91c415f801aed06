#pragma once
// Waiting routines as C++20 coroutines. A routine is a function returning Routine that yields
// waits:
//
//   Routine Blink(SpriteRenderer* sprite) {
//       co_yield Wait::Seconds(0.5f);   // game time
//       co_yield nullptr;               // the next frame
//       co_yield Wait::Until([&] { return ready; });
//       co_yield Other();               // runs another routine and waits for it to end
//       co_yield 42;                    // any other value: becomes the routine's result, waits a frame
//   }
//
// A component starts one with StartCoroutine; it runs to its first wait inside that call and
// stops with its host. The last value yielded is the routine's result (RoutineHandle::Current).
//
// Write routines as member or free functions: their parameters are copied into the routine's
// frame. A capturing lambda that is a routine keeps only a pointer to its closure, so the closure
// must outlive the routine.
#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

class RoutineState;
class Routine;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool IsValid() const { return _state != nullptr; }
    bool IsRunning() const;
    bool IsDone() const { return _state && !IsRunning(); }
    const std::any& Current() const; // the last value yielded (empty for waits)
    template <class T> T CurrentAs(T fallback = T{}) const {
        const std::any& v = Current();
        if (auto* p = std::any_cast<T>(&v)) return *p;
        return fallback;
    }
    bool operator==(const RoutineHandle& o) const { return _state == o._state; }
    const std::shared_ptr<RoutineState>& State() const { return _state; }

private:
    std::shared_ptr<RoutineState> _state;
};

struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, Routine };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> routine;

    static Wait NextFrame() { return {}; }
    static Wait Seconds(float s) { return {Kind::Seconds, s, {}, {}}; }
    static Wait RealSeconds(float s) { return {Kind::RealSeconds, s, {}, {}}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0, {}, {}}; }
    static Wait FixedStep() { return {Kind::FixedStep, 0, {}, {}}; }
    static Wait Until(std::function<bool()> c) { return {Kind::Until, 0, std::move(c), {}}; }
    static Wait While(std::function<bool()> c) {
        return {Kind::Until, 0, [c = std::move(c)] { return !c(); }, {}};
    }
    static Wait For(const RoutineHandle& h) { return {Kind::Routine, 0, {}, h.State()}; }
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        // What the last suspension asked for; read by the scheduler after each resume.
        Wait pending;
        std::any value;
        std::shared_ptr<Routine> child; // a routine yielded to be run as a step
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(Wait wait) {
            pending = std::move(wait);
            value.reset();
            return {};
        }
        std::suspend_always yield_value(std::nullptr_t) { return yield_value(Wait::NextFrame()); }
        std::suspend_always yield_value(const RoutineHandle& handle) { return yield_value(Wait::For(handle)); }
        std::suspend_always yield_value(Routine&& routine);
        template <class T>
            requires(!std::is_same_v<std::decay_t<T>, Wait> && !std::is_same_v<std::decay_t<T>, Routine> &&
                     !std::is_same_v<std::decay_t<T>, RoutineHandle> && !std::is_same_v<std::decay_t<T>, std::nullptr_t>)
        std::suspend_always yield_value(T&& result) {
            pending = Wait::NextFrame();
            value = std::forward<T>(result);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }
    Handle Release() {
        Handle h = _handle;
        _handle = nullptr;
        return h;
    }

private:
    Handle _handle;
};

// A routine that does nothing and ends at once.
Routine EmptyRoutine();

} // namespace Engine
