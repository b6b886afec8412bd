#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Component;

/// What a routine waits for. Any wait lasts at least until the next frame.
struct Wait {
    enum class Kind { GameTime, RealTime, Frames, Condition };

    Kind kind = Kind::Frames;
    double amount = 1;
    std::function<bool()> condition;
};

inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds, {}}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds, {}}; }
inline Wait Frames(int count) { return {Wait::Kind::Frames, double(count), {}}; }
inline Wait NextFrame() { return Frames(1); }
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// A coroutine that a component runs with `StartRoutine`. It can `co_await` a `Wait` or another routine.
///
/// Its parameters must outlive the waits: take strings by value and nodes and components as `Ref`s, and never write
/// one as a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    /// Runs on if the wait is over, and tells whether there is more to do.
    bool Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}

    std::coroutine_handle<promise_type> m_Handle;
};

struct Routine::promise_type {
    struct Pause {
        bool isOver;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(const Wait& next);
    Pause await_transform(Routine&& routine);
    bool IsWaitOver() const;

    Wait wait{Wait::Kind::Frames, 0, {}};
    double due = 0;
    long long waitingSinceFrame = -1;
    std::unique_ptr<Routine> inner;
    std::exception_ptr failure;
};

/// Names a running routine or a pending delayed call. Dropping the handle stops nothing.
class RoutineHandle {
public:
    struct Job;

    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Job> job) : m_Job(std::move(job)) {}

    /// Harmless when it has already ended.
    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<Job> m_Job;
};

/// The list of running routines and delayed calls. Components reach it through their own methods.
namespace Routines {

enum class WhileInactive { Ends, GoesOn };

RoutineHandle Start(Component& owner, Routine routine, WhileInactive whileInactive);
void Resume();

}  // namespace Routines
