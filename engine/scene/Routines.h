#pragma once
// Routines: steps that wait and resume, written as C++20 coroutines that
// return Routine. A routine belongs to a component, runs at once up to its
// first wait, may be stopped by name (also from inside itself), and ends when
// its component is disabled or destroyed.
//
//     Routine SessionManager::LoadingScene(SceneNames scene) {
//         ...
//         co_await WaitSeconds(fadeInOutTime);
//         ...
//     }
//     StartRoutine("LoadingScene", LoadingScene(scene));
//
// The awaitables are trivially destructible classes with constructors: g++ 12
// destroys aggregate temporaries with destructors twice inside co_await.

#include "engine/scene/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace Tolvo::Engine {

class Component;

/// What a suspended routine waits for.
struct WaitState {
    enum class Kind { None, Seconds, Frame, EndOfFrame, Entry, Stopped };
    Kind kind = Kind::None;
    double until = 0;           // game time, for Seconds
    long frame = 0;             // the frame it suspended in, for Frame
    std::uint64_t entryId = 0;  // a waited-for animation entry
    bool (*entryDone)(std::uint64_t) = nullptr;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

private:
    Handle handle;
};

/// Waits a number of seconds on the game clock.
class WaitSeconds {
public:
    explicit WaitSeconds(double seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}

private:
    double seconds;
};

/// Waits until the next frame's routine step.
class WaitFrame {
public:
    WaitFrame() {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the current frame has been drawn.
class WaitEndOfFrame {
public:
    WaitEndOfFrame() {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until something identified by a number is done, as told by a
/// plain function (used by the skeleton's track entries).
class WaitUntilDone {
public:
    WaitUntilDone(std::uint64_t id, bool (*isDone)(std::uint64_t)) : id(id), isDone(isDone) {}
    bool await_ready() const noexcept { return isDone(id); }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}

private:
    std::uint64_t id;
    bool (*isDone)(std::uint64_t);
};

/// The scheduler of every routine in the game.
class Routines {
public:
    /// Starts a routine owned by a component under a name; it runs at once up
    /// to its first wait.
    static void Start(Component& owner, std::string_view name, Routine routine);
    /// Stops every routine of that name on the component.
    static void Stop(Component& owner, std::string_view name);
    static void StopAll(Component& owner);
    static bool IsRunning(const Component& owner, std::string_view name);

    /// Resumes routines whose waits are over (the frame's routine step).
    static void ResumeDue();
    /// Resumes routines waiting for the end of the frame.
    static void ResumeEndOfFrame();
    /// Drops every routine (the end of the run, or a test's reset).
    static void Clear();
    static int Count();
};

/// Calls of a component's handlers by name after a delay.
class DelayedCalls {
public:
    static void Add(Component& owner, std::string_view handler, double delaySeconds);
    static void Cancel(Component& owner, std::string_view handler);
    static void CancelAll(Component& owner);
    static bool IsPending(const Component& owner, std::string_view handler);
    static void RunDue();
    static void Clear();
};

}  // namespace Tolvo::Engine
